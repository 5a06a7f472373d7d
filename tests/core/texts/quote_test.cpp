// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/quote.h"

#include <gtest/gtest.h>

#include <string>

namespace heron {
namespace {

const std::string fsi = "\u2068", pdi = "\u2069";

// A quote keeps the text as it is unless it can turn the words around it:
// then it is isolated, and what would open, close or override an embedding
// shows by its name, as does what shows nothing.
TEST(SafeQuote, IsolatesOnlyWhatCanReorderAndShowsWhatIsInvisible) {
  const struct {
    std::string text, quoted;
  } cases[] = {
      {"abc", "abc"},
      {"0x", "0x"},
      {"2 3", "2 3"},
      {"\u00BD", "\u00BD"},                              // ½
      {"\u06F3", "\u06F3"},                              // an Extended Arabic-Indic digit: EN
      {"\uFFFD", "\uFFFD"},                              // a lone surrogate, as a browser passes it
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // one in UTF-8's bytes
      {"\u0663", fsi + "\u0663" + pdi},                  // ٣, an Arabic number
      {"\u05E9\u05DC\u05D5\u05DD", fsi + "\u05E9\u05DC\u05D5\u05DD" + pdi},  // Hebrew
      {"\u0645\u0631\u062D\u0628\u0627 12", fsi + "\u0645\u0631\u062D\u0628\u0627 12" + pdi},
      {"\uFB50", fsi + "\uFB50" + pdi},                  // an Arabic presentation form
      {"\U00010900", fsi + "\U00010900" + pdi},          // Phoenician
      {"\u202Eabc", fsi + "<U+202E>abc" + pdi},
      {"\u20672", fsi + "<U+2067>2" + pdi},
      {"\u200F2", fsi + "<U+200F>2" + pdi},
      {"\u061C", fsi + "<U+061C>" + pdi},
      {"\u2069\u202Eabc", fsi + "<U+2069><U+202E>abc" + pdi},
      {"\u2069\u2069\u2069\u202Eabc", fsi + "<U+2069><U+2069><U+2069><U+202E>abc" + pdi},
      {"\uFEFF2", "<U+FEFF>2"},
      {"2\u200B", "2<U+200B>"},
      {"2\u00AD", "2<U+00AD>"},
      {"\u00852", "<U+0085>2"},
      {"\u034F2", "<U+034F>2"},
      {"\u20602", "<U+2060>2"},
      {"1\u20282", "1<U+2028>2"},
      {"2\U000E0041", "2<U+E0041>"},
      {std::string("1\0" "2\n3\t4\x7F", 8), "1 2 3\t4<U+007F>"},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeQuote(c.text), c.quoted) << c.text;
}

// In an error box the quoted field text of a refusal alone.
TEST(WithSafeQuote, MakesTheQuoteOfARefusalOnly) {
  const struct {
    std::string message, made;
  } cases[] = {
      {"'abc' ist kein gültiger Gleitkommawert.", "'abc' ist kein gültiger Gleitkommawert."},
      {"'\u202Eabc' ist kein gültiger Integerwert.",
       "'" + fsi + "<U+202E>abc" + pdi + "' ist kein gültiger Integerwert."},
      {"'\u05D0' ist kein gültiger Gleitkommawert.",
       "'" + fsi + "\u05D0" + pdi + "' ist kein gültiger Gleitkommawert."},
      // The quote's own apostrophes and blanks stay inside it.
      {"'a' b' ist kein gültiger Integerwert.", "'a' b' ist kein gültiger Integerwert."},
      {"'' ist kein gültiger Integerwert.", "'' ist kein gültiger Integerwert."},
      // A NUL and a line break show as blanks, as in a field; a tab stays.
      {std::string("'2") + '\0' + "3\n4\t5' ist kein gültiger Gleitkommawert.",
       "'2 3 4\t5' ist kein gültiger Gleitkommawert."},
      {"Gleitkommaüberlauf.", "Gleitkommaüberlauf."},
      {"'", "'"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithSafeQuote(c.message), c.made) << c.message;
}

}  // namespace
}  // namespace heron
