// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "core/pictures.h"

namespace heron {

// A PNG file of the picture: 8-bit RGBA, not interlaced.
std::string EncodePng(const Picture& picture);

// A Windows icon file with one image a picture, each stored as PNG.
std::string EncodeIco(std::span<const Picture> pictures);

}  // namespace heron
