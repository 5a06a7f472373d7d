// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon for the desktop's icon themes, as
// DIR/SIZExSIZE/apps/heron.png for every size the program draws, and with
// --ico FILE as one Windows icon file of the sizes Explorer shows.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/window/pictures.h"
#include "tools/icon_files.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) std::fprintf(stderr, "heron-write-icons: cannot write %s\n", path.string().c_str());
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--ico") {
    std::vector<heron::Picture> pictures;
    for (int size : {16, 32, 48, 256}) pictures.push_back(heron::ApplicationIconPicture(size));
    return WriteFile(argv[2], heron::EncodeIco(pictures)) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: heron-write-icons DIR\n       heron-write-icons --ico FILE\n");
    return 2;
  }
  for (int size : heron::kApplicationIconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    if (!WriteFile(std::filesystem::path(argv[1]) / folder / "apps" / "heron.png",
                   heron::EncodePng(heron::ApplicationIconPicture(size)))) {
      return 1;
    }
  }
  return 0;
}
