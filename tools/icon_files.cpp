// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/icon_files.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "tools/deflate.h"

namespace heron {
namespace {

void AppendBigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// The CRC-32 of PNG's chunks (and of zlib), as the PNG standard gives it.
std::uint32_t Crc32(std::string_view bytes) {
  static constexpr std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes)
    crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void AppendChunk(std::string& out, const char (&type)[5], const std::string& data) {
  AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  AppendBigEndian32(out, Crc32(body));
}

}  // namespace

std::string EncodePng(const Picture& picture) {
  std::string header;
  AppendBigEndian32(header, static_cast<std::uint32_t>(picture.width));
  AppendBigEndian32(header, static_cast<std::uint32_t>(picture.height));
  header +=
      std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

  // Each row starts with its filter type, 0 (none).
  const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
  std::string raw;
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back('\0');
    raw.append(reinterpret_cast<const char*>(picture.rgba.data()) + y * row, row);
  }
  const std::string compressed = Deflated(raw);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", compressed);
  AppendChunk(png, "IEND", "");
  return png;
}

namespace {

// An icon image in the classic form: a 32-bit BGRA bitmap, rows from the
// bottom, twice as high as the picture for its (empty) AND mask.
std::string EncodeIconBitmap(const Picture& picture) {
  std::string bitmap;
  AppendLittleEndian(bitmap, 40, 4);  // BITMAPINFOHEADER
  AppendLittleEndian(bitmap, static_cast<std::uint32_t>(picture.width), 4);
  AppendLittleEndian(bitmap, static_cast<std::uint32_t>(picture.height * 2), 4);
  AppendLittleEndian(bitmap, 1, 2);   // planes
  AppendLittleEndian(bitmap, 32, 2);  // bits a pixel
  AppendLittleEndian(bitmap, 0, 4);   // no compression
  const std::size_t mask_row = static_cast<std::size_t>((picture.width + 31) / 32 * 4);
  const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height * 4 +
                           mask_row * static_cast<std::size_t>(picture.height);
  AppendLittleEndian(bitmap, static_cast<std::uint32_t>(size), 4);
  for (int i = 0; i < 4; ++i) AppendLittleEndian(bitmap, 0, 4);  // resolution, palette
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
      bitmap.push_back(static_cast<char>(p[2]));
      bitmap.push_back(static_cast<char>(p[1]));
      bitmap.push_back(static_cast<char>(p[0]));
      bitmap.push_back(static_cast<char>(p[3]));
    }
  }
  bitmap.append(mask_row * static_cast<std::size_t>(picture.height), '\0');  // alpha decides
  return bitmap;
}

}  // namespace

std::string EncodeIco(std::span<const Picture> pictures) {
  std::string ico;
  AppendLittleEndian(ico, 0, 2);  // reserved
  AppendLittleEndian(ico, 1, 2);  // an icon
  AppendLittleEndian(ico, static_cast<std::uint32_t>(pictures.size()), 2);
  std::string images;
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
  for (const Picture& picture : pictures) {
    // The large picture as PNG, as Explorer wants it; the small ones as
    // bitmaps, which Windows shows without decoding anything.
    const std::string image = picture.width >= 256 ? EncodePng(picture) : EncodeIconBitmap(picture);
    // 256 pixels are written as 0.
    ico.push_back(static_cast<char>(picture.width >= 256 ? 0 : picture.width));
    ico.push_back(static_cast<char>(picture.height >= 256 ? 0 : picture.height));
    AppendLittleEndian(ico, 0, 1);   // no palette
    AppendLittleEndian(ico, 0, 1);   // reserved
    AppendLittleEndian(ico, 1, 2);   // colour planes
    AppendLittleEndian(ico, 32, 2);  // bits a pixel
    AppendLittleEndian(ico, static_cast<std::uint32_t>(image.size()), 4);
    AppendLittleEndian(ico, offset, 4);
    offset += static_cast<std::uint32_t>(image.size());
    images += image;
  }
  return ico + images;
}

}  // namespace heron
