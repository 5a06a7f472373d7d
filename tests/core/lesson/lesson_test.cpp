// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/lesson/lesson_texts.h"
#include "tests/core/lesson/lesson_fixture.h"

namespace heron {
namespace {

using testing::LessonOf;
using testing::ReportOf;

// Every sentence of a lesson: those that a sentence may not hold speak a
// calculator's notation.
std::vector<std::string> SentencesOf(const Lesson& lesson) {
  std::vector<std::string> sentences{lesson.caption, lesson.rule,     lesson.stored,
                                     lesson.bound,   lesson.nesting,  lesson.nesting_compared,
                                     lesson.explanation, lesson.ended, lesson.start_compared};
  sentences.insert(sentences.end(), lesson.steps.begin(), lesson.steps.end());
  sentences.insert(sentences.end(), lesson.nesting_lines.begin(), lesson.nesting_lines.end());
  for (const LessonRow& row : lesson.rows) {
    sentences.push_back(row.heading);
    sentences.push_back(row.interval);
    sentences.insert(sentences.end(), row.steps.begin(), row.steps.end());
  }
  return sentences;
}

TEST(Lesson, ShowsEveryLoopWithTheSeparator) {
  const Lesson lesson = LessonOf("2", "10");
  ASSERT_EQ(lesson.rows.size(), 5U);
  EXPECT_EQ(lesson.rows[0].loop, 0);  // the start rectangle, 2 by 1
  EXPECT_EQ(lesson.rows[0].x, "2");
  EXPECT_EQ(lesson.rows[0].y, "1");
  EXPECT_EQ(lesson.rows[0].difference, "1");
  EXPECT_EQ(lesson.rows[0].digits, "1");
  EXPECT_EQ(lesson.rows[1].x, "1,5");
  EXPECT_EQ(lesson.rows[1].y, "1,3333333333333333");
  EXPECT_EQ(lesson.rows[3].difference, "4,2477996395895445E-6");  // the table's own form
  EXPECT_EQ(lesson.rows[4].digits, "12");
  EXPECT_EQ(lesson.left_out, "");
  EXPECT_EQ(lesson.bound,
            "Schranke: 0,4 : 10¹⁰ = 4,000000000000001 · 10⁻¹¹ (gerundet). Die Rechnung endet, "
            "sobald sich x und y um weniger als die Schranke unterscheiden.");
  EXPECT_EQ(lesson.steps, (std::vector<std::string>{
                              "Seite y mal 10¹⁰, plus 0,5 (gerundet): 14142135624,215",
                              "Die Stellen danach abgeschnitten: 14142135624",
                              "Durch 10¹⁰ geteilt (gerundet): 1,4142135624"}));
  EXPECT_EQ(lesson.explanation, "");
  EXPECT_EQ(LessonOf("0", "323").left_out, "… 73 Schleifen …");
  EXPECT_EQ(LessonOf("-2", "2").rows[1].digits, "–");
  EXPECT_EQ(LessonOf("1", "3").rows[0].digits, "alle");  // y is 1 itself
  EXPECT_EQ(LessonOf("2", "10", ".").rows[1].x, "1.5");
}

// The rule once, each loop headed by its number and worked out with its
// indices, where it was rounded, and the interval it gives.
TEST(Lesson, WorksEachLoopOutWithItsIndices) {
  const Lesson two = LessonOf("2", "10");
  EXPECT_EQ(two.rule,
            "Die Regel: xₙ₊₁ = (xₙ + yₙ) : 2 und yₙ₊₁ = a : xₙ₊₁, hier mit a = 2. Der Start: "
            "x₀ = a und y₀ = 1.");
  EXPECT_EQ(two.rows[0].heading, "Schleife 0, der Start");
  EXPECT_EQ(two.rows[0].steps, (std::vector<std::string>{"x₀ = a = 2 und y₀ = 1"}));
  EXPECT_EQ(two.rows[0].interval, "√2 liegt zwischen 1 und 2");
  EXPECT_EQ(two.rows[1].steps,
            (std::vector<std::string>{"x₁ = (x₀ + y₀) : 2 = (2 + 1) : 2 = 1,5",
                                      "y₁ = a : x₁ = 2 : 1,5 = 1,3333333333333333 (gerundet)"}));
  EXPECT_EQ(two.rows[3].heading, "Schleife 3");
  EXPECT_EQ(two.rows[3].steps[0],
            "x₃ = (x₂ + y₂) : 2 = (1,4166666666666665 + 1,411764705882353) : 2 = "
            "1,4142156862745097 (gerundet)");
  EXPECT_EQ(two.rows[1].interval, "√2 liegt zwischen 1,3333333333333333 und 1,5");
  const Lesson negative = LessonOf("-2", "1");
  EXPECT_EQ(negative.rows[1].steps[0], "x₁ = (x₀ + y₀) : 2 = (-2 + 1) : 2 = -0,5");
  EXPECT_EQ(negative.rows[1].steps[1], "y₁ = a : x₁ = -2 : (-0,5) = 4");
  EXPECT_EQ(negative.rows[1].interval,
            "Zu -2 gibt es kein Intervall: Eine negative Zahl hat keine reelle Wurzel.");
  EXPECT_EQ(LessonOf("1E300", "0").rows[0].steps[0], "x₀ = a = 10³⁰⁰ und y₀ = 1");
  EXPECT_EQ(LessonOf("0,0004", "5").rows[1].steps[1],
            "y₁ = a : x₁ = 0,0004 : 0,5002 = 0,0007996801279488206 (gerundet)");
}

// The fractions and the interval method on the number as typed: 0,09 is
// 9/100, whose root is 0,3; the panel says once what the computer stores
// instead, and the caption names the text typed.
TEST(Lesson, TeachesTheNumberTyped) {
  const Lesson nine = LessonOf("0,09", "10");
  EXPECT_EQ(nine.caption, "Rechenweg für 0,09 auf 10 Stellen");
  EXPECT_EQ(nine.stored,
            "Der Rechner speichert 0,09 nicht genau, sondern als 0,08999999999999999666933092…, "
            "um 3,3 · 10⁻¹⁸ weniger. Damit rechnet er; die Brüche und die Intervallschachtelung "
            "rechnen mit 0,09.");
  EXPECT_EQ(nine.rows[0].x_fraction, "9/100");
  EXPECT_EQ(nine.rows[1].x_fraction, "109/200");
  EXPECT_EQ(nine.nesting,
            "Intervallschachtelung: √0,09 = 0,3 genau. Dafür brauchte sie 1 Intervall und 3 "
            "Quadrate.");
  EXPECT_EQ(nine.nesting_lines, (std::vector<std::string>{"√0,09 = 0,3, denn 0,3² = 0,09"}));
  EXPECT_EQ(LessonOf("0,0001", "4").caption, "Rechenweg für 0,0001 auf 4 Stellen");
  EXPECT_EQ(LessonOf(" 1E-4 ", "1").caption, "Rechenweg für 1E-4 auf 1 Stelle");
  EXPECT_NE(LessonOf("1E-4", "4").stored.find("speichert 0,0001 nicht genau"), std::string::npos);
  EXPECT_EQ(LessonOf("99,99", "3").rows[1].x_fraction, "10099/200");
  EXPECT_EQ(LessonOf("0,5", "3").stored, "");  // a double exactly
  EXPECT_EQ(LessonOf("2", "10").stored, "");
  EXPECT_EQ(LessonOf("0,5", "3").rows[0].x_fraction, "1/2");
  EXPECT_EQ(LessonOf("1,44", "17").nesting,
            "Intervallschachtelung: √1,44 = 1,2 genau. Dafür brauchte sie 2 Intervalle und 4 "
            "Quadrate.");
}

// The rounding's steps mark what was rounded and end in the window's text.
TEST(Lesson, EndsTheRoundingInTheWindowsText) {
  const struct {
    const char *radicand, *places, *last;
  } cases[] = {
      {"12345", "2", "Durch 10² geteilt (gerundet): 111,11"},
      {"2", "2", "Durch 10² geteilt (gerundet): 1,41"},
      {"2,25", "1", "Durch 10 geteilt: 1,5"},
      {"1E15", "0", "Die Stellen danach abgeschnitten: 31622777"},
      {"1E30", "-2", "Die Stellen danach abgeschnitten: 1E15"},
      {"0,0001", "10", "Durch 10¹⁰ geteilt (gerundet): 0,01"},
  };
  for (const auto& c : cases) {
    const ComputeReport report = ReportOf(c.radicand, c.places);
    const Lesson lesson = heron::LessonOf(report);
    ASSERT_FALSE(lesson.steps.empty()) << c.radicand;
    EXPECT_EQ(lesson.steps.back(), c.last) << c.radicand << " at " << c.places;
    EXPECT_TRUE(lesson.steps.back().ends_with(
        ResultTextsOf(*report.outcome->result, report.separator).root))
        << c.radicand;
  }
  EXPECT_EQ(LessonOf("2,25", "1").steps.front(),
            "Seite y mal 10, plus 0,5 (gerundet): 15,452076677316295");
  EXPECT_EQ(LessonOf("9", "5").steps.front(), "Seite y mal 10⁵, plus 0,5: 300000,4998603016");
}

// Sentences in the school's notation: powers raised, never "E" or "^"; the
// last rounding step alone ends in the window's text, whatever its form.
bool WritesLikeACalculator(const std::string& sentence) {
  if (sentence.find('^') != std::string::npos) return true;
  auto digit = [&](std::size_t i) {
    return i < sentence.size() && sentence[i] >= '0' && sentence[i] <= '9';
  };
  for (std::size_t e = sentence.find('E'); e != std::string::npos; e = sentence.find('E', e + 1)) {
    const std::size_t after = e + 1 + (e + 1 < sentence.size() && sentence[e + 1] == '-');
    if (e > 0 && digit(e - 1) && digit(after)) return true;
  }
  return false;
}

TEST(Lesson, SpeaksTheSchoolsNotation) {
  for (const char* written : {"1E15", "3E-9", "10^5", "x 2E-3"}) {
    EXPECT_TRUE(WritesLikeACalculator(written)) << written;
  }
  for (const char* written : {"10¹⁵", "E-Mail", "3 E 9", "Ergebnis 2"}) {
    EXPECT_FALSE(WritesLikeACalculator(written)) << written;
  }
  for (const auto& [radicand, places] : std::vector<std::pair<const char*, const char*>>{
           {"2", "10"}, {"0,4", "10"}, {"1E15", "0"}, {"3E-9", "12"}, {"1E300", "0"},
           {"12345", "2"}, {"2", "16"}, {"1E30", "10"}, {"-2", "2"}, {"0,09", "10"},
           {"1E30", "-2"}, {"1", "309"}}) {
    Lesson lesson = LessonOf(radicand, places);
    if (!lesson.steps.empty()) lesson.steps.pop_back();
    lesson.caption.clear();  // the text typed
    for (const std::string& sentence : SentencesOf(lesson)) {
      EXPECT_FALSE(WritesLikeACalculator(sentence)) << radicand << ": " << sentence;
    }
  }
  EXPECT_EQ(texts::kLessonDigits, "richtige Ziffern");
}

// The interval method as nested intervals, each with its deciding squares;
// a long list gives its first intervals and its last.
TEST(Lesson, NestsIntervalsDigitByDigit) {
  const Lesson two = LessonOf("2", "10");
  EXPECT_EQ(two.nesting,
            "Intervallschachtelung: √2 liegt zwischen 1,4142135623 und 1,4142135624. Dafür brauchte "
            "sie 11 Intervalle und 43 Quadrate.");
  EXPECT_EQ(two.nesting_compared, "Das Heron-Verfahren brauchte 4 Schleifen.");
  ASSERT_EQ(two.nesting_lines.size(), 11U);
  EXPECT_EQ(two.nesting_lines[0], "1 < √2 < 2, denn 1² = 1 < 2 < 4 = 2²");
  EXPECT_EQ(two.nesting_lines[1], "1,4 < √2 < 1,5, denn 1,4² = 1,96 < 2 < 2,25 = 1,5²");
  EXPECT_EQ(LessonOf("2,25", "12").nesting_lines.back(), "√2,25 = 1,5, denn 1,5² = 2,25");
  EXPECT_EQ(LessonOf("1", "0").nesting_lines, (std::vector<std::string>{"√1 = 1, denn 1² = 1"}));
  const Lesson many = LessonOf("2", "100");
  ASSERT_EQ(many.nesting_lines.size(), 14U);
  EXPECT_EQ(many.nesting_lines[12], "… 88 weitere Intervalle …");
  EXPECT_TRUE(many.nesting_lines[13].starts_with("1,4142135623730950488016887242096980785696718753769"
                                                 "480731766797379907324784621070388503875343276415727"
                                                 " < √2 < "))
      << many.nesting_lines[13];
  EXPECT_NE(LessonOf("1E15", "0").nesting.find("8 Intervalle und 42 Quadrate"), std::string::npos);
  EXPECT_NE(LessonOf("2", "16").nesting_compared.find("kam zu keinem Ergebnis"), std::string::npos);
  EXPECT_EQ(LessonOf("-2", "2").nesting, "");
  EXPECT_EQ(LessonOf("1E-30", "2").nesting_lines,
            (std::vector<std::string>{"0 < √10⁻³⁰ < 0,01, denn 0² = 0 < 10⁻³⁰ < 0,0001 = 0,01²"}));
  EXPECT_EQ(LessonOf("2", "401").nesting,
            "Die Intervallschachtelung zeigt der Rechenweg für Zahlen mit bis zu 1000 Ziffern und "
            "bis 400 Stellen.");
}

// A refused text or a failed worker leaves the loops shown, under the
// caption of their own run; a run without loops shows none.
TEST(Lesson, AfterAComputeKeepsOnlyItsOwnRun) {
  const Lesson shown = LessonOf("3", "5");
  EXPECT_EQ(shown.caption, "Rechenweg für 3 auf 5 Stellen");
  EXPECT_EQ(LessonOf("2,5", "1").caption, "Rechenweg für 2,5 auf 1 Stelle");
  const Lesson refused = LessonAfter(shown, ReportOf("abc", "1", ","));
  EXPECT_EQ(refused.rows.size(), shown.rows.size());
  EXPECT_EQ(refused.caption, "Rechenweg für 3 auf 5 Stellen");
  EXPECT_EQ(refused.bound, shown.bound);
  EXPECT_FALSE(refused.result);
  EXPECT_NE(refused.explanation.find("„abc“"), std::string::npos) << refused.explanation;
  ComputeReport failed;  // a worker that failed: the inputs read, no outcome
  failed.inputs = {2, 10};
  const Lesson after = LessonAfter(refused, failed);
  EXPECT_EQ(after.caption, "Rechenweg für 3 auf 5 Stellen");
  EXPECT_EQ(after.explanation, "");
  const Lesson none = LessonAfter(after, ReportOf("-1", "2", ","));
  ASSERT_EQ(none.rows.size(), 1U);  // the start rectangle alone
  EXPECT_EQ(none.rows[0].x, "-1");
  EXPECT_EQ(none.caption, "Rechenweg für -1 auf 2 Stellen");
  EXPECT_NE(none.bound.find("0,004"), std::string::npos) << none.bound;
  EXPECT_NE(none.explanation.find("Mittelwert von -1"), std::string::npos);
  EXPECT_EQ(none.note, "Die Rechnung endete vor der ersten Schleife.");
  EXPECT_EQ(shown.note, "");
}

// Loop by loop nothing gives the end away before the last loop: not the
// rounding, not the count of loops, not the explanation; then the panel says
// the run has ended.
TEST(Lesson, StepByStepHidesTheEnd) {
  const Lesson full = LessonOf("2", "10");
  const Lesson first = LessonShown(full, 1, true);
  ASSERT_EQ(first.rows.size(), 1U);
  EXPECT_TRUE(first.steps.empty());
  EXPECT_EQ(first.nesting_compared, "");
  EXPECT_EQ(first.ended, "");
  EXPECT_EQ(first.nesting, full.nesting);
  EXPECT_EQ(LessonShown(full, 4, true).rows.size(), 4U);
  const Lesson last = LessonShown(full, 5, true);
  EXPECT_EQ(last.steps, full.steps);
  EXPECT_EQ(last.ended,
            "Die Rechnung ist zu Ende: In Schleife 4 unterscheiden sich x und y um weniger als die "
            "Schranke.");
  EXPECT_EQ(LessonShown(full, 5, false).ended, "");
  EXPECT_EQ(LessonShown(full, 1, false).rows.size(), 5U);
  const Lesson negative = LessonOf("-1E-10", "3");
  EXPECT_EQ(LessonShown(negative, 1, true).explanation, "");
  EXPECT_NE(LessonShown(negative, negative.rows.size(), true).explanation, "");
}

// A start value of the class's own: the loops from x₀ and y₀ = a : x₀ in
// the same precision model, and how many that start needed against the
// window's; what the field cannot read gets the panel's own message.
TEST(Lesson, StartsFromAValueOfItsOwn) {
  const ComputeReport two = ReportOf("2", "10");
  const Lesson three = heron::LessonOf(two, "3");
  EXPECT_EQ(three.rule,
            "Die Regel: xₙ₊₁ = (xₙ + yₙ) : 2 und yₙ₊₁ = a : xₙ₊₁, hier mit a = 2. Der Start: "
            "x₀ wie eingetragen und y₀ = a : x₀.");
  EXPECT_EQ(three.rows[0].x, "3");
  EXPECT_EQ(three.rows[0].y, "0,6666666666666666");
  EXPECT_EQ(three.rows[0].steps[0],
            "x₀ = 3 und y₀ = a : x₀ = 2 : 3 = 0,6666666666666666 (gerundet)");
  EXPECT_EQ(three.rows[0].y_fraction, "2/3");
  EXPECT_EQ(three.rows[1].x_fraction, "11/6");
  EXPECT_EQ(three.start_compared,
            "Vom Startwert x₀ = 3 aus brauchte das Verfahren 5 Schleifen, vom Start des Fensters "
            "aus, x₀ = a und y₀ = 1, 4 Schleifen.");
  EXPECT_EQ(three.steps.back(), "Durch 10¹⁰ geteilt (gerundet): 1,4142135624");
  EXPECT_EQ(heron::LessonOf(two, "1,5").rows[0].y, "1,3333333333333333");
  EXPECT_EQ(heron::LessonOf(two, "abc").start,
            "„abc“ liest der Rechner nicht als Startwert; er nimmt eine Zahl mit „,“ als "
            "Dezimaltrennzeichen, etwa 1 oder 1,5.");
  EXPECT_EQ(heron::LessonOf(two, "abc").rows[0].x, "2");  // the window's start
  EXPECT_EQ(heron::LessonOf(two, "0").start,
            "Mit x₀ = 0 gibt es kein y₀ = a : x₀: durch 0 lässt sich nicht teilen.");
  EXPECT_NE(heron::LessonOf(two, "1E-310").start.find("größer als die größte Zahl"),
            std::string::npos);
  // From -1 the sides come to -√2.
  EXPECT_TRUE(heron::LessonOf(two, "-1").rows.back().y.starts_with("-1,41421356237"));
  EXPECT_EQ(heron::LessonOf(two, " ").start_compared, "");
}

}  // namespace
}  // namespace heron
