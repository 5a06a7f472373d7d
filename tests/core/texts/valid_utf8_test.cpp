// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/valid_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace heron {
namespace {

// Each undecodable part becomes one U+FFFD, as the WHATWG decoder that
// browsers use decides the parts.
TEST(ValidUtf8, PutsU_FFFDInPlaceOfEachUndecodablePart) {
  const std::string r = "\uFFFD";
  const struct {
    std::string bytes, valid;
  } cases[] = {
      {"", ""},
      {"2,5 \u00E4\u20AC\U0001F600", "2,5 \u00E4\u20AC\U0001F600"},
      {"\xFF\xFE\xC0\xAF", r + r + r + r},
      {"a\x80z", "a" + r + "z"},
      {"\xE2\x82", r},                      // cut short at the end: one
      {"\xE2\x82z", r + "z"},               // and before another character
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
      {"\xE0\x9F\xBF", r + r + r},          // an overlong form
      {"\xF0\x9F\x98", r},
      {std::string("1\0"
                   "2",
                   3),
       std::string("1\0"
                   "2",
                   3)},
  };
  for (const auto& c : cases) EXPECT_EQ(ValidUtf8(c.bytes), c.valid) << c.bytes;
}

}  // namespace
}  // namespace heron
