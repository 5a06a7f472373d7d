// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the pictures the windows show at start, drawn now, as C++ the
// program links (see core/window/drawn_pictures.h).
//
//   heron-write-picture-table FILE
#include <cstdio>
#include <fstream>
#include <string>

#include "core/window/drawn_pictures.h"
#include "core/window/pictures.h"

namespace {

void WriteBytes(std::ofstream& out, const std::string& name, const heron::Picture& picture) {
  out << "constexpr std::uint8_t " << name << "[] = {";
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
    out << (i % 24 == 0 ? "\n    " : " ") << static_cast<int>(picture.rgba[i]) << ",";
  }
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: heron-write-picture-table FILE\n", stderr);
    return 2;
  }
  using heron::design::Glyph;
  std::ofstream out(argv[1]);
  out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
         "// Written by heron-write-picture-table from core/window/pictures.cpp; do not edit.\n"
         "#include \"core/window/drawn_pictures.h\"\n\n#include <cstdint>\n#include <iterator>\n\n"
         "namespace heron {\nnamespace {\n\n";
  const Glyph glyphs[] = {Glyph::kTick, Glyph::kCross, Glyph::kDoor};
  for (const Glyph glyph : glyphs) {
    for (const bool enabled : {true, false}) {
      WriteBytes(out, "kGlyph" + std::to_string(static_cast<int>(glyph)) + (enabled ? "On" : "Off"),
                 heron::GlyphPicture(glyph, enabled));
    }
  }
  WriteBytes(out, "kIcon", heron::ApplicationIconPicture(heron::kDrawnIconSize));
  out << "\nPicture Of(const std::uint8_t* begin, const std::uint8_t* end, int size) {\n"
         "  return {size, size, std::vector<std::uint8_t>(begin, end)};\n}\n\n"
         "}  // namespace\n\nPicture DrawnGlyph(design::Glyph glyph, bool enabled) {\n"
         "  switch (glyph) {\n";
  for (const Glyph glyph : glyphs) {
    const std::string name = "kGlyph" + std::to_string(static_cast<int>(glyph));
    out << "    case static_cast<design::Glyph>(" << static_cast<int>(glyph) << "):\n"
        << "      return enabled ? Of(std::begin(" << name << "On), std::end(" << name
        << "On), design::kGlyphSize)\n                     : Of(std::begin(" << name
        << "Off), std::end(" << name << "Off), design::kGlyphSize);\n";
  }
  out << "  }\n  return GlyphPicture(glyph, enabled);\n}\n\n"
         "Picture DrawnApplicationIcon() {\n"
         "  return Of(std::begin(kIcon), std::end(kIcon), kDrawnIconSize);\n}\n\n"
         "}  // namespace heron\n";
  return out.good() ? 0 : 1;
}
