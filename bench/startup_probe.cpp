// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a window program under the X server of DISPLAY and prints, once its
// first window is mapped and painted, the wall time since the start in
// milliseconds and the peak resident memory in kilobytes at that moment.
// Then ends it.
//
//   startup-probe PROGRAM [RRGGBB]
//
// "Painted" means that the pixel at the window's centre shows the program's
// own colour, the design's window green unless RRGGBB gives another: the
// grey a window shows once mapped, before it paints, does not count.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

long PeakRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: startup-probe PROGRAM [RRGGBB]\n");
    return 2;
  }
  const unsigned long colour = std::strtoul(argc == 3 ? argv[2] : "c0dcc0", nullptr, 16);
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "startup-probe: no X server\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }

  // The first top-level window that is mapped and not override-redirect.
  xcb_window_t window = 0;
  while (window == 0) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(connection),
                                                                     &std::free);
    if (!event) return 1;
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
      if (!map->override_redirect) window = map->window;
    }
  }
  auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  const auto x = static_cast<std::int16_t>(geometry->width / 2);
  const auto y = static_cast<std::int16_t>(geometry->height / 2);
  for (;;) {
    auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u), nullptr),
        &std::free);
    if (image) {
      const std::uint8_t* pixel = xcb_get_image_data(image.get());
      // A 24-bit pixel is blue, green, red in memory.
      const unsigned long seen = (static_cast<unsigned long>(pixel[2]) << 16) |
                                 (static_cast<unsigned long>(pixel[1]) << 8) | pixel[0];
      if (seen == colour) break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.3f %ld\n", ms, PeakRssKb(pid));
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(connection);
  return 0;
}
