// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/explanation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lesson/lesson_texts.h"
#include "core/texts/error_text.h"
#include "tests/core/lesson/lesson_fixture.h"

namespace heron {
namespace {

using testing::LessonOf;
using testing::ReportOf;

// Every message has its explanation, with the run's own numbers, and says
// what would help; parts that must not be there start with "!".
TEST(Explanation, ExplainsEveryMessage) {
  // The numbers follow from a bound of 0.4 · 10^-places. For 2 at 16 places it is 4 · 10⁻¹⁷, less
  // than the gap of 2.2 · 10⁻¹⁶ between neighbouring doubles; at 15 places it is 4 · 10⁻¹⁶ and
  // suffices. Rounding has a limit of its own at 2⁶³, about 9.2 · 10¹⁸: the root of 1E30 is 10¹⁵,
  // so 3 places give 10¹⁸ and fit, but 4 give 10¹⁹ and do not.
  const struct {
    const char* radicand;
    // Text as typed into the field, not a number, because unreadable entries are cases too.
    const char* places;
    // The decimal separator in force. It decides whether 1.5 or 1,5 is readable, and the
    // explanation writes its own numbers with it.
    const char* separator;
    std::vector<std::string> parts;
  } cases[] = {
      {"2",
       "16",
       ",",
       {"unter der Schranke 4 · 10⁻¹⁷", "benachbarte Zahlen 2,220446049250313 · 10⁻¹⁶",
        "Mit 15 Nachkommastellen oder weniger gelingt"}},
      {"1E300",
       "0",
       ",",
       {"Keine Zahl von Nachkommastellen hilft", "nie größer als 0,4", "kleineren Zahl",
        "!Mit weniger"}},
      {"1E100", "-3", ",", {"Keine Zahl von Nachkommastellen hilft", "kleineren Zahl"}},
      {"1E300", "5", ".", {"Weniger Nachkommastellen helfen hier nicht", "nie größer als 0.4"}},
      {"1E30",
       "10",
       ",",
       {"10¹⁰ malgenommen", "2⁶³ = 9223372036854775808", "Mit 3 Nachkommastellen oder weniger"}},
      {"1E308",
       "0",
       ",",
       {"2⁶³", "Keine Zahl von Nachkommastellen hilft", "die Seite y selbst", "kleineren Zahl",
        "zur Seite y 0,5 addiert; das gibt 10¹⁵⁴.", "!10⁰"}},
      {"1E308", "2", ",", {"2⁶³", "Weniger Nachkommastellen helfen hier nicht"}},
      {"0", "323", ",", {"0 durch 0", "!Mit 323"}},
      {"0", "400", ",", {"0 durch 0", "Nachkommastellen oder weniger gelingt"}},
      {"1", "309", ",", {"10³⁰⁹ malgenommen", "etwa 1,8 · 10³⁰⁸", "oder weniger gelingt"}},
      {"5E29", "3", ",", {"Mit 0 Nachkommastellen, also auf eine ganze Zahl"}},
      {"-1", "0", ",", {"Mittelwert von -1 und 1, also 0"}},
      {"-2", "2", ",", {"Zu -2 gibt es kein Rechteck", "keine reelle Wurzel", "!Nachkommastellen"}},
      {"-1E-10", "3", ",", {"keine Wurzel von -10⁻¹⁰", "keine reelle Wurzel", "Schranke 0,0004"}},
      {"1.5",
       "2",
       ",",
       {"„1.5“", "mit „,“ als Dezimaltrennzeichen", "1,5E3", "Plus oder Minus"}},
      {"1,5",
       "2",
       ".",
       {"„1,5“", "mit „.“ als Dezimaltrennzeichen", "1.5E3", "Leerzeichen davor"}},
      {"", "2", ",", {"Das Feld für die Zahl ist leer.", "!„“"}},
      // A quote that would turn the words after it around, or that shows
      // nothing, as the box quotes it.
      {"\u2069\u202Eabc", "2", ",", {"steht „\u2068<U+2069><U+202E>abc\u2069“, und das"}},
      {"\uFEFF2", "2", ",", {"steht „<U+FEFF>2“, und das"}},
      {"2", "\u05D0", ",", {"steht „\u2068\u05D0\u2069“."}},
      {"2",
       "2,5",
       ",",
       {"Nachkommastellen steht „2,5“", "ganze Zahl", "Plus oder Minus"}},
      {"2", "", ",", {"Das Feld für die Nachkommastellen ist leer.", "!„“"}},
      {"1E400", "2", ",", {"größer als die größte", "1,7976931348623157 · 10³⁰⁸"}},
      {"-1E309",
       "2",
       ",",
       {"kleiner als die kleinste", "etwa -1,8 · 10³⁰⁸", "-1,7976931348623157 · 10³⁰⁸"}},
      {"1E5000", "2", ",", {"zu groß", "10⁴⁹³³", "!Dezimaltrennzeichen"}},
      {"-2E4932", "2", ",", {"zu klein", "-10⁴⁹³³"}},
      {"1E-5000", "2", ",", {"Exponenten nur bis 4999"}},
      {"1E5000x", "2", ",", {"Dezimaltrennzeichen"}},
  };
  // The lesson is built once for a case, and its parts are then looked up in any order; their
  // sequence in the text is not checked.
  for (const auto& c : cases) {
    const Lesson lesson = LessonOf(c.radicand, c.places, c.separator);
    for (const std::string& part : c.parts) {
      // The mark is cut off before the search, so a part that really began with "!" could not be
      // expected here.
      const bool absent = part.starts_with('!');
      // One comparison serves both kinds: "not found" has to equal "must be absent".
      EXPECT_EQ(lesson.explanation.find(absent ? part.substr(1) : part) == std::string::npos,
                absent)
          << c.radicand << " at " << c.places << ", " << part << ": " << lesson.explanation;
    }
  }
  // A run that succeeds in the ordinary way has nothing to explain.
  EXPECT_EQ(LessonOf("2", "10").explanation, "");
  // A negative number can still give a result: near 10⁻⁵ the steps already lie within the bound of
  // 0.0004. The heading then asks about a result, whereas -1 ends in an error and gets the other
  // heading.
  EXPECT_EQ(LessonOf("-1E-10", "3").heading, texts::kLessonWhyResult);
  EXPECT_EQ(LessonOf("-1", "0").heading, texts::kLessonWhy);
}

// A field's text is quoted as its error box shows it: a megabyte pasted
// into the field is not laid out again in the explanation.
TEST(Explanation, QuotesALongFieldShortened) {
  // The closing x makes the text unreadable as a number, so the explanation has to quote it.
  const std::string pasted = std::string(1 << 20, '1') + "x";
  const std::string explanation = LessonOf(pasted, "2").explanation;
  // Compares with the shortening function itself, so the quote here and the one in the error box
  // cannot drift apart.
  EXPECT_NE(explanation.find("„" + ShortenedForBox(pasted) + "“"), std::string::npos);
  // Bytes, not characters; the pasted text alone has over a million.
  EXPECT_LT(explanation.size(), 1000U);
  // The field for the places is shortened too, which the ellipsis between its two ends shows.
  EXPECT_NE(LessonOf("2", std::string(500, '9') + "x").explanation.find(" … "), std::string::npos);
}

}  // namespace
}  // namespace heron
