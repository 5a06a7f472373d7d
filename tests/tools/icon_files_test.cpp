// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/icon_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace heron {
namespace {

// Checks the PNG and ICO encoders byte by byte on pictures from ApplicationIconPicture. The two
// integer readers decode fields at known offsets, most significant byte first for PNG and least
// significant first for ICO. RowsOf checks the PNG's chunks and checksum and inflates its rows,
// which the PNG test then compares with the picture's pixels.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The rows of an 8-bit RGBA PNG of one IDAT chunk, each after its filter byte.
std::string RowsOf(const std::string& png) {
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  // The signature takes 8 bytes; the IHDR chunk takes 13 of data and 12 of length, type and
  // checksum, so IDAT starts at byte 33.
  const std::size_t idat = 8 + 12 + 13;
  EXPECT_EQ(png.substr(idat + 4, 4), "IDAT");
  const std::uint32_t length = BigEndian32(png, idat);
  const std::uint32_t width = BigEndian32(png, 16);
  const std::uint32_t height = BigEndian32(png, 20);
  // One filter byte goes before the four bytes a pixel: 24 by 24 pixels give 97 * 24 = 2328 bytes.
  std::string rows((width * 4 + 1) * height, '\0');
  // uncompress reads the buffer's capacity from size and writes the inflated length back, so the
  // later comparison notices missing rows.
  uLongf size = rows.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                       reinterpret_cast<const Bytef*>(png.data() + idat + 8), length),
            Z_OK);
  EXPECT_EQ(size, rows.size());
  // A chunk's checksum covers its type and data but not its length field.
  const std::string body = png.substr(idat + 4, 4 + length);
  EXPECT_EQ(BigEndian32(png, idat + 8 + length),
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
  return rows;
}

TEST(IconFiles, APngHoldsThePicturesPixels) {
  const Picture picture = ApplicationIconPicture(24);
  const std::string png = EncodePng(picture);
  EXPECT_EQ(BigEndian32(png, 16), 24u);
  EXPECT_EQ(BigEndian32(png, 20), 24u);
  EXPECT_EQ(png.substr(24, 2), std::string("\x08\x06", 2));  // 8 bits, RGBA
  const std::string rows = RowsOf(png);
  for (int y = 0; y < 24; ++y) {
    ASSERT_EQ(rows[y * (24 * 4 + 1)], '\0');
    EXPECT_EQ(
        rows.substr(y * (24 * 4 + 1) + 1, 24 * 4),
        std::string(picture.rgba.begin() + y * 24 * 4, picture.rgba.begin() + (y + 1) * 24 * 4));
  }
  EXPECT_EQ(png, EncodePng(picture));  // the same bytes every time
}

TEST(IconFiles, AnIcoListsEachPictureAndPointsAtItsImage) {
  const std::vector<Picture> pictures = {ApplicationIconPicture(16), ApplicationIconPicture(256)};
  const std::string ico = EncodeIco(pictures);
  EXPECT_EQ(LittleEndian(ico, 0, 2), 0u);
  EXPECT_EQ(LittleEndian(ico, 2, 2), 1u);
  ASSERT_EQ(LittleEndian(ico, 4, 2), 2u);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // A 6-byte header comes before the 16-byte entries, so the two start at 6 and 22.
    const std::size_t entry = 6 + 16 * i;
    // The width has a single byte, so 256 is expected as 0 and 16 as itself.
    EXPECT_EQ(static_cast<unsigned char>(ico[entry]), pictures[i].width % 256);
    EXPECT_EQ(LittleEndian(ico, entry + 6, 2), 32u);
    const std::uint32_t size = LittleEndian(ico, entry + 8, 4);
    const std::uint32_t offset = LittleEndian(ico, entry + 12, 4);
    if (pictures[i].width == 256) {
      EXPECT_EQ(ico.substr(offset, size), EncodePng(pictures[i]));
      continue;
    }
    // A bitmap twice the height (for its mask), rows from the bottom, BGRA.
    EXPECT_EQ(LittleEndian(ico, offset, 4), 40u);
    EXPECT_EQ(LittleEndian(ico, offset + 4, 4), 16u);
    EXPECT_EQ(LittleEndian(ico, offset + 8, 4), 32u);
    // Header 40, pixels 1024 and mask 64 make 1128 bytes; a mask row needs 16 bits but is padded
    // to 4 bytes.
    EXPECT_EQ(size, 40u + 16 * 16 * 4 + 16 * 4);
    const Picture& p = pictures[i];
    const std::size_t top_left = offset + 40 + 15 * 16 * 4;  // the last row stored
    const std::uint8_t* rgba = &p.rgba[0];
    EXPECT_EQ(static_cast<unsigned char>(ico[top_left]), rgba[2]);
    EXPECT_EQ(static_cast<unsigned char>(ico[top_left + 2]), rgba[0]);
    EXPECT_EQ(static_cast<unsigned char>(ico[top_left + 3]), rgba[3]);
  }
}

}  // namespace
}  // namespace heron
