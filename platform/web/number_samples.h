// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The browser's number format as samples of its own writing, so that a page
// can have them read where the first use of the browser's Intl costs it
// nothing, in its worker, and hand them to the form.

#include <string>
#include <string_view>

#include "core/number_format.h"

namespace heron {

// The decimal separator that `language` (a BCP 47 tag; the browser's own
// where empty) writes in 1.5, a newline, and 1234567890 written with its
// grouping; in Latin digits. A worker is told the language of its page.
std::string BrowserNumberSamples(const std::string& language);

// The number format those samples show.
NumberFormat NumberFormatOfSamples(std::string_view samples);

}  // namespace heron
