// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a PNG file needs of compression: a zlib stream of the bytes at the
// best compression, from the zlib library, or where the tools run under
// node (the page's build), from node's own zlib.

#include <string>
#include <string_view>

namespace heron {

std::string Deflated(std::string_view bytes);

}  // namespace heron
