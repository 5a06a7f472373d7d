// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "core/window/pictures.h"

namespace heron {

// A PNG file of the picture: 8-bit RGBA, not interlaced.
std::string EncodePng(const Picture& picture);

// A Windows icon file with one image a picture: the 256-pixel one stored as
// PNG, the others as 32-bit bitmaps with their alpha.
std::string EncodeIco(std::span<const Picture> pictures);

}  // namespace heron
