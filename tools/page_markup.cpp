// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's markup from the design (see page_markup.h), with its
// pictures inline, and its places as a style sheet.

#include "tools/page_markup.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "core/texts/texts.h"
#include "core/window/pictures.h"
#include "tools/icon_files.h"

namespace heron::markup {
namespace {

// The ratios of device pixels to CSS pixels the pictures come drawn for.
constexpr int kRatios[] = {1, 2, 3, 4, 6};

std::string Base64(std::string_view bytes) {
  constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      text += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
    }
  }
  return text;
}

// The picture that `draw` gives for a number of device pixels, at each
// ratio, as a data: URL of its PNG; the smallest ratio's in the image, the
// others in sources from the largest down.
template <typename Draw>
std::string PictureImage(int size, std::string_view class_name, Draw draw) {
  std::string sources;
  std::string first;
  for (std::size_t i = std::size(kRatios); i-- > 0;) {
    const std::string url = "data:image/png;base64," + Base64(EncodePng(draw(size * kRatios[i])));
    if (i == 0) {
      first = url;
    } else {
      sources = sources + "<source media=\"(min-resolution: " + std::to_string(kRatios[i - 1]) +
                ".01dppx)\" srcset=\"" + url + "\">";
    }
  }
  return "<picture>" + sources + "<img class=\"" + std::string(class_name) +
         "\" alt=\"\" aria-hidden=\"true\" width=\"" + std::to_string(size) + "\" height=\"" +
         std::to_string(size) + "\" src=\"" + first + "\"></picture>";
}

void WriteLoadNotes(std::ostream& out) {
  out << "<p id=\"loading\" class=\"loading\" role=\"status\">" << Escaped(texts::kLoading)
      << "</p>\n"
      << "<section id=\"load-failed\" class=\"load-failed\" role=\"alert\" hidden>\n"
      << "<h1>" << Escaped(texts::kLoadFailed) << "</h1>\n";
  const std::pair<std::string_view, std::string_view> causes[] = {
      {"webassembly", texts::kLoadNoWebAssembly},
      {"file", texts::kLoadMissingFile},
      {"module", texts::kLoadModuleFailed},
      {"sandbox", texts::kLoadSandboxed},
  };
  for (const auto& [cause, words] : causes) {
    out << "<p data-cause=\"" << cause << "\" hidden>" << Escaped(words) << "</p>\n";
  }
  out << "<p>" << Escaped(texts::kLoadWhatToDo) << "</p>\n"
      << "<p class=\"details\" hidden>" << Escaped(texts::kLoadDetails) << "<code></code></p>\n"
      << "</section>\n";
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Px(int value) { return std::to_string(value) + "px"; }

std::string IconImage() {
  return PictureImage(16, "icon", [](int pixels) { return ApplicationIconPicture(pixels); });
}

std::string GlyphImage(design::Glyph glyph) {
  return PictureImage(design::kGlyphSize, "glyph",
                      [glyph](int pixels) { return GlyphPicture(glyph, true, pixels); });
}

}  // namespace heron::markup

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: heron-page-markup OUT.html OUT.css\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  std::ofstream style(argv[2]);
  heron::markup::WriteLoadNotes(out);
  heron::markup::WriteWindow(out, style);
  heron::markup::WriteLesson(out);
  return out && style ? 0 : 1;
}
