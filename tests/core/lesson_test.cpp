// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/texts/error_text.h"
#include "core/form/form.h"
#include "core/lesson/lesson_table.h"
#include "core/lesson/preset_link.h"
#include "core/numbers/shortest.h"
#include "core/texts/texts.h"
#include "core/run/traced_compute.h"
#include "math/bits.h"

namespace heron {
namespace {

// The browser's build writes the shortest texts through printf: they must be
// std::to_chars' own, also at powers of two, where the doubles below are
// closer together than those above.
TEST(ShortestText, ByPrintfAsToChars) {
#ifdef _WIN32
  // GTEST_SKIP returns from the test body, so a Windows build still compiles the comparisons below
  // but runs none of them.
  GTEST_SKIP() << "the C library's strtod there does not round exactly; the browser's does";
#endif
  // The seed is fixed and the generator's sequence is laid down by the standard, so each run tests
  // the same doubles and a failure can be repeated.
  std::mt19937_64 random(20261217);
  // Both zeros are listed because they differ only in the sign, which the text must keep. 5E-324
  // is the smallest subnormal double, while min() is the smallest normal one.
  std::vector<double> values = {0.0,
                                -0.0,
                                1,
                                0.1,
                                1.5,
                                100,
                                1E22,
                                1E23,
                                5E-324,
                                1E300,
                                123456789012345680.0,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(),
                                0.0001,
                                0.00001};
  // The range runs from the smallest subnormal, 2^-1074, to the largest finite power of two,
  // 2^1023, so ldexp yields neither zero nor infinity here.
  for (int exponent = -1074; exponent <= 1023; ++exponent)
    values.push_back(std::ldexp(1.0, exponent));
  for (int i = 0; i < 20000; ++i) {
    // With the sign bit cleared, bits >> 52 is just the eleven exponent bits. The value 0x7FF
    // there means infinity or NaN, which is left out. The sign comes back through the loop
    // counter: odd rounds give negative values.
    const auto bits = random() & ~(std::uint64_t{1} << 63);
    if ((bits >> 52) != 0x7FF) values.push_back(BitCast<double>(bits) * (i % 2 ? -1 : 1));
  }
  for (const double value : values) {
    // The texts are compared, not the numbers, so a longer text that reads back to the same double
    // still fails. The hexadecimal output names the failing double exactly.
    ASSERT_EQ(ShortestTextByPrintf(value), ShortestText(value)) << std::hexfloat << value;
  }
}

// The separator takes the place of the point only where there is one: 1.5E-7 becomes 1,5E-7, while
// 2E300 has no fraction and stays without it. Positive exponents carry no plus sign, and all 17
// digits of a long value are kept.
TEST(ShortestText, AsAPersonReadsIt) {
  EXPECT_EQ(ShortestDisplay(1.5E-7, ","), "1,5E-7");
  EXPECT_EQ(ShortestDisplay(2E300, ","), "2E300");
  EXPECT_EQ(ShortestDisplay(-0.5, ","), "-0,5");
  EXPECT_EQ(ShortestDisplay(1.4142135623730951, "."), "1.4142135623730951");
  EXPECT_EQ(ShortestDisplay(4E-11, ","), "4E-11");
}

// A compute of two field texts as the form reports it to its view, the run
// traced as the page's worker traces it.
class ReportingView : public FormView {
 public:
  std::string text(Field field) const override { return fields.text(field); }
  void setText(Field field, std::string_view text) override { fields.setText(field, text); }
  void requestClose() override {}
  void showError(const ErrorBox&) override {}
  void openProgress(std::string_view, std::string_view) override {}
  void updateProgress(std::string_view, std::string_view) override {}
  void closeProgress() override {}
  void showDefaultButton(design::Button) override {}
  void post(std::function<void()> task) override { task(); }
  void showReport(const ComputeReport& shown) override { report = shown; }

  FieldTexts fields;
  std::optional<ComputeReport> report;
};

struct TracedRun : RunWorker {
  explicit TracedRun(RunOutcome traced) : outcome(std::move(traced)) {}
  std::optional<RunOutcome> WaitFor(std::chrono::milliseconds) override { return outcome; }
  std::int32_t Loops() const override { return 0; }
  void Cancel() override {}
  RunOutcome outcome;
};

ComputeReport ReportOf(const std::string& radicand, const std::string& places,
                       const std::string& separator) {
  ReportingView view;
  Form form(
      view,
      [](const ComputeInputs& inputs, RunEvents) -> std::unique_ptr<RunWorker> {
        HeronOptions options;
        options.max_loops = 5000;
        return std::make_unique<TracedRun>(TraceCompute(inputs, options));
      },
      [separator] {
        return NumberFormat{separator, "", ""};
      });
  view.fields.setText(Field::Edit1, radicand);
  view.fields.setText(Field::Edit2, places);
  form.press(design::ButtonFor(design::Role::kCompute));
  EXPECT_TRUE(view.report) << radicand << " at " << places;
  return view.report.value_or(ComputeReport{});
}

Lesson LessonOf(const std::string& radicand, const std::string& places,
                const std::string& separator = ",") {
  return LessonOf(ReportOf(radicand, places, separator));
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
  EXPECT_EQ(lesson.rows[4].digits, "12");
  EXPECT_EQ(lesson.left_out, "");
  EXPECT_NE(lesson.bound.find("1E-11"), std::string::npos) << lesson.bound;
  ASSERT_EQ(lesson.steps.size(), 3U);
  EXPECT_EQ(lesson.steps[1], "Die Stellen danach abgeschnitten: 14142135624");
  EXPECT_EQ(lesson.steps[2], "Durch 10^10 geteilt: 1,4142135624");
  EXPECT_EQ(lesson.explanation, "");
  EXPECT_EQ(LessonOf("0", "323").left_out, "… 73 Schleifen …");
  EXPECT_EQ(LessonOf("-2", "2").rows[1].digits, "–");
}

// Each loop's arithmetic in the school's notation, where it was rounded, the
// interval it gives, and the exact fractions while they stay small.
TEST(Lesson, WorksEachLoopOut) {
  const Lesson two = LessonOf("2", "10");
  EXPECT_EQ(two.rows[0].steps, (std::vector<std::string>{"Start: x = 2, die Zahl selbst, und y = 1"}));
  EXPECT_EQ(two.rows[0].interval, "√2 liegt zwischen 1 und 2");
  EXPECT_EQ(two.rows[1].steps, (std::vector<std::string>{"x = (2 + 1) : 2 = 1,5",
                                                         "y = 2 : 1,5 = 1,3333333333333333 (gerundet)"}));
  EXPECT_EQ(two.rows[1].interval, "√2 liegt zwischen 1,3333333333333333 und 1,5");
  EXPECT_EQ(two.rows[2].steps[0], "x = (1,5 + 1,3333333333333333) : 2 = 1,4166666666666665 (gerundet)");
  std::vector<std::string> fractions;
  for (const LessonRow& row : two.rows) fractions.push_back(row.x_fraction + " " + row.y_fraction);
  // Rounded on the way, x of loops 2 and 3 is not its fraction's nearest double.
  EXPECT_EQ(fractions, (std::vector<std::string>{" ", "3/2 4/3", "≈ 17/12 24/17", "≈ 577/408 816/577",
                                                 "665857/470832 941664/665857"}));
  const Lesson negative = LessonOf("-2", "1");
  EXPECT_EQ(negative.rows[1].steps[0], "x = (-2 + 1) : 2 = -0,5");
  EXPECT_EQ(negative.rows[1].steps[1], "y = -2 : (-0,5) = 4");
  EXPECT_EQ(negative.rows[1].interval, "Zu -2 gibt es kein Intervall: Eine negative Zahl hat keine reelle Wurzel.");
  EXPECT_EQ(LessonOf("0,5", "3").rows[0].x_fraction, "1/2");
  EXPECT_EQ(LessonOf("0,1", "3").rows[1].x_fraction, "");
}

// The interval method beside Heron's, for the same radicand and places.
TEST(Lesson, SetsTheIntervalMethodBeside) {
  EXPECT_EQ(LessonOf("2", "10").nesting,
            "Intervallschachtelung: √2 liegt zwischen 1,4142135623 und 1,4142135624. Dafür braucht "
            "sie 11 Intervalle und 43 Quadrate; das Heron-Verfahren brauchte 4 Schleifen.");
  EXPECT_NE(LessonOf("1E300", "0").nesting.find("unter 4503599627370496"), std::string::npos);
  EXPECT_NE(LessonOf("2", "16").nesting.find("kam zu keinem Ergebnis"), std::string::npos);
  EXPECT_EQ(LessonOf("-2", "2").nesting, "");
}

// Every message has its explanation, with the run's own numbers, and says
// what would help; parts that must not be there start with "!".
TEST(Lesson, ExplainsEveryMessage) {
  const struct {
    const char* radicand;
    const char* places;
    const char* separator;
    std::vector<std::string> parts;
  } cases[] = {
      {"2",
       "16",
       ",",
       {"unter der Schranke 4E-17", "benachbarte Zahlen 2,220446049250313E-16",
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
       {"10^10 malgenommen", "2^63 = 9223372036854775808", "Mit 3 Nachkommastellen oder weniger"}},
      {"1E308",
       "0",
       ",",
       {"2^63", "Keine Zahl von Nachkommastellen hilft", "die Seite y selbst", "kleineren Zahl"}},
      {"1E308", "2", ",", {"2^63", "Weniger Nachkommastellen helfen hier nicht"}},
      {"0", "323", ",", {"0 durch 0", "!Mit 323"}},
      {"0", "400", ",", {"0 durch 0", "Nachkommastellen oder weniger gelingt"}},
      {"1", "309", ",", {"10^309 malgenommen", "etwa 1,8E308", "oder weniger gelingt"}},
      {"5E29", "3", ",", {"Mit 0 Nachkommastellen, also auf eine ganze Zahl"}},
      {"-1", "0", ",", {"Mittelwert von -1 und 1, also 0"}},
      {"-2", "2", ",", {"Zu -2 gibt es kein Rechteck", "keine reelle Wurzel", "!Nachkommastellen"}},
      {"-1E-10", "3", ",", {"keine Wurzel von -1E-10", "keine reelle Wurzel", "Schranke 4E-4"}},
      {"1.5",
       "2",
       ",",
       {"„\u20681.5\u2069“", "mit „,“ als Dezimaltrennzeichen", "1,5E3", "Plus oder Minus"}},
      {"1,5",
       "2",
       ".",
       {"„\u20681,5\u2069“", "mit „.“ als Dezimaltrennzeichen", "1.5E3", "Leerzeichen davor"}},
      {"", "2", ",", {"Das Feld für die Zahl ist leer.", "!„“"}},
      {"2",
       "2,5",
       ",",
       {"Nachkommastellen steht „\u20682,5\u2069“", "ganze Zahl", "Plus oder Minus"}},
      {"2", "", ",", {"Das Feld für die Nachkommastellen ist leer.", "!„“"}},
      {"1E400", "2", ",", {"größer als die größte", "1,7976931348623157E308"}},
      {"-1E309",
       "2",
       ",",
       {"kleiner als die kleinste", "etwa -1,8E308", "-1,7976931348623157E308"}},
      {"1E5000", "2", ",", {"zu groß", "1E4933", "!Dezimaltrennzeichen"}},
      {"-2E4932", "2", ",", {"zu klein", "-1E4933"}},
      {"1E-5000", "2", ",", {"Exponenten nur bis 4999"}},
      {"1E5000x", "2", ",", {"Dezimaltrennzeichen"}},
  };
  for (const auto& c : cases) {
    const Lesson lesson = LessonOf(c.radicand, c.places, c.separator);
    for (const std::string& part : c.parts) {
      const bool absent = part.starts_with('!');
      EXPECT_EQ(lesson.explanation.find(absent ? part.substr(1) : part) == std::string::npos,
                absent)
          << c.radicand << " at " << c.places << ", " << part << ": " << lesson.explanation;
    }
  }
  EXPECT_EQ(LessonOf("2", "10").explanation, "");
  EXPECT_EQ(LessonOf("-1E-10", "3").heading, texts::kLessonWhyResult);
  EXPECT_EQ(LessonOf("-1", "0").heading, texts::kLessonWhy);
}

// The most places that still end, found by halving, as counting down finds
// them.
TEST(Lesson, FindsTheMostPlacesThatEnd) {
  for (const double radicand : {2.0, 0.0, 1E30, 1E17, 12345.678, 5E-324, 1E-300, 1E300}) {
    for (const std::int32_t places : {0, 1, 16, 17, 40, 330, 500}) {
      std::optional<std::int32_t> counted;
      for (std::int32_t fewer = std::min(places, 401) - 1; fewer >= 0 && !counted; --fewer) {
        try {
          HeronRoot(radicand, fewer);
          counted = fewer;
        } catch (const HeronFault&) {
        }
      }
      EXPECT_EQ(FewerPlacesThatEnd(radicand, places), counted) << radicand << " at " << places;
    }
  }
  EXPECT_EQ(FewerPlacesThatEnd(-1E-10, 5), std::nullopt);
}

// A field's text is quoted as its error box shows it: a megabyte pasted
// into the field is not laid out again in the explanation.
TEST(Lesson, QuotesALongFieldShortened) {
  const std::string pasted = std::string(1 << 20, '1') + "x";
  const std::string explanation = LessonOf(pasted, "2").explanation;
  EXPECT_NE(explanation.find("„" + Isolated(ShortenedForBox(pasted)) + "“"), std::string::npos);
  EXPECT_LT(explanation.size(), 1000U);
  EXPECT_NE(LessonOf("2", std::string(500, '9') + "x").explanation.find(" … "), std::string::npos);
}

// Every loop's rectangle at once to one scale, on squared paper, with the
// hyperbola through their far corners; each loop's distance to the root.
TEST(Lesson, DrawsAllRectanglesAndTheDistances) {
  const Lesson two = LessonOf("2", "10");
  const RectanglesPlot& plot = two.rectangles;
  ASSERT_EQ(plot.rectangles.size(), 5U);
  EXPECT_DOUBLE_EQ(plot.rectangles[0].x, kPlotSide);  // 2 by 1, the longest side
  EXPECT_DOUBLE_EQ(plot.rectangles[0].y, kPlotSide / 2);
  EXPECT_DOUBLE_EQ(plot.rectangles[1].x, kPlotSide * 1.5 / 2);
  EXPECT_DOUBLE_EQ(plot.square, kPlotSide * std::sqrt(2.0) / 2);
  EXPECT_DOUBLE_EQ(plot.grid, kPlotSide / 2);  // squares of 1
  EXPECT_EQ(plot.grid_label, "1");
  for (const PlotPoint& corner : plot.hyperbola) {  // y = 2 : x, in the drawing's units
    EXPECT_NEAR(corner.x * corner.y, 2 * (kPlotSide / 2) * (kPlotSide / 2), 1E-9);
  }
  EXPECT_NE(plot.text.find("Hyperbel y = 2 : x"), std::string::npos) << plot.text;
  EXPECT_NE(plot.text.find("Schleifen 0 bis 4"), std::string::npos) << plot.text;
  EXPECT_EQ(LessonOf("0,3", "2").rectangles.grid_label, "0,1");
  EXPECT_EQ(LessonOf("1E6", "0").rectangles.grid_label, "100000");
  EXPECT_EQ(LessonOf("-2", "2").rectangles.hyperbola.size(), 0U);
  EXPECT_EQ(LessonOf("-2", "2").rectangles.square, 0);
  // The distances fall, on a logarithmic scale, as the digits double.
  const DistancePlot& distances = two.distances;
  ASSERT_EQ(distances.points.size(), 5U);
  for (std::size_t i = 1; i < distances.points.size(); ++i)
    EXPECT_LT(distances.points[i].y, distances.points[i - 1].y);
  EXPECT_NE(distances.text.find("Schleife 1: 8,1E-2; Schleife 2: 2,4E-3"), std::string::npos) << distances.text;
  EXPECT_TRUE(LessonOf("-2", "2").distances.points.empty());
}

// Every row the table can show draws: subnormal, zero and the largest sides
// give finite sizes, a grid of at most some twenty squares and labels of
// numbers.
TEST(Lesson, DrawsExtremeRows) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
  const auto finite = [](const std::vector<PlotPoint>& points) {
    return std::all_of(points.begin(), points.end(), [](const PlotPoint& p) {
      return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.y >= 0;
    });
  };
  const auto check = [&](const RectanglesPlot& plot, const DistancePlot& distances,
                         const std::string& what) {
    EXPECT_TRUE(finite(plot.rectangles)) << what;
    EXPECT_TRUE(finite(plot.hyperbola)) << what;
    EXPECT_TRUE(std::isfinite(plot.square)) << what;
    EXPECT_GT(plot.grid, kPlotSide / 21) << what;
    EXPECT_TRUE(std::isfinite(plot.grid)) << what;
    EXPECT_TRUE(finite(distances.points)) << what;
    for (const auto& tick : distances.ticks) EXPECT_TRUE(std::isfinite(tick.y)) << what;
    for (const std::string& text : {plot.grid_label, plot.text, distances.text}) {
      EXPECT_EQ(text.find("inf"), std::string::npos) << what << ": " << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << what << ": " << text;
    }
  };
  const struct {
    const char *radicand, *places;
  } runs[] = {{"0", "310"},
              {"4,9E-324", "400"},
              {"1E-310", "320"},
              {"2,2250738585072014E-308", "330"},
              {"1,7976931348623157E308", "0"},
              {"1E300", "2"},
              {"-1E-320", "2"}};
  for (const auto& run : runs) {
    const Lesson lesson = LessonOf(run.radicand, run.places);
    ASSERT_FALSE(lesson.rows.empty()) << run.radicand;
    check(lesson.rectangles, lesson.distances, std::string(run.radicand) + " at " + run.places);
  }
  const struct {
    double radicand;
    std::vector<PlottedLoop> loops;
  } rows[] = {
      {0, {{0, 0, 1}, {1, kTiniest, 0}, {2, 0, 0}}},
      {kTiniest, {{0, kTiniest, 1}, {1, 0.5, 2 * kTiniest}}},
      {kLargest, {{0, kLargest, 1}, {1, kLargest / 2, 2}}},
      {kTiniest, {{0, kTiniest, kTiniest}}},
  };
  for (const auto& row : rows) {
    check(PlotRectangles(row.radicand, row.loops, ","), PlotDistances(row.radicand, row.loops, ","),
          "rows of " + std::to_string(row.radicand));
  }
}

// A refused text or a failed worker leaves the loops shown, under the
// caption of their own run; a run without loops shows none.
TEST(Lesson, AfterAComputeKeepsOnlyItsOwnRun) {
  const Lesson shown = LessonOf("3", "5");
  EXPECT_EQ(shown.caption, "Rechenweg für \u20683\u2069 auf 5 Stellen");
  EXPECT_EQ(LessonOf("2,5", "1").caption, "Rechenweg für \u20682,5\u2069 auf 1 Stelle");
  const Lesson refused = LessonAfter(shown, ReportOf("abc", "1", ","));
  EXPECT_EQ(refused.rows.size(), shown.rows.size());
  EXPECT_EQ(refused.caption, "Rechenweg für \u20683\u2069 auf 5 Stellen");
  EXPECT_EQ(refused.bound, shown.bound);
  EXPECT_NE(refused.explanation.find("„\u2068abc\u2069“"), std::string::npos)
      << refused.explanation;
  ComputeReport failed;  // a worker that failed: the inputs read, no outcome
  failed.inputs = {2, 10};
  const Lesson after = LessonAfter(refused, failed);
  EXPECT_EQ(after.caption, "Rechenweg für \u20683\u2069 auf 5 Stellen");
  EXPECT_EQ(after.explanation, "");
  const Lesson none = LessonAfter(after, ReportOf("-1", "2", ","));
  ASSERT_EQ(none.rows.size(), 1U);  // the start rectangle alone
  EXPECT_EQ(none.rows[0].x, "-1");
  EXPECT_EQ(none.caption, "Rechenweg für \u2068-1\u2069 auf 2 Stellen");
  EXPECT_NE(none.bound.find("0,004"), std::string::npos) << none.bound;
  EXPECT_NE(none.explanation.find("Mittelwert von -1"), std::string::npos);
  EXPECT_EQ(none.note, texts::kLessonNoLoops);
  EXPECT_EQ(shown.note, "");
}

// On paper every row where they fit a page, else the first and the last
// with the count of the loops between them.
TEST(Lesson, PrintsTheFirstAndLastLoops) {
  const Lesson few = LessonOf("2", "10");
  EXPECT_TRUE(std::all_of(few.rows.begin(), few.rows.end(), [](const LessonRow& row) { return row.on_paper; }));
  EXPECT_EQ(few.paper_left_out, "");
  const Lesson many = LessonOf("0", "400");  // 1076 loops, 1001 of them kept, after loop 0
  ASSERT_EQ(many.rows.size(), kTracedLoops + 2);
  std::vector<std::int32_t> printed;
  for (const LessonRow& row : many.rows)
    if (row.on_paper) printed.push_back(row.loop);
  const std::int32_t last = many.rows.back().loop;
  EXPECT_EQ(printed, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, last}));
  EXPECT_EQ(many.paper_left_out_after, kPaperFirst);
  EXPECT_EQ(many.paper_left_out, texts::LessonLeftOut(last - 5 - 1));
  const Lesson tiny = LessonOf("1E-300", "20");  // some 60 loops, all kept
  std::vector<std::int32_t> ends;
  for (const LessonRow& row : tiny.rows)
    if (row.on_paper) ends.push_back(row.loop);
  const auto loops = static_cast<std::int32_t>(tiny.rows.size()) - 1;
  EXPECT_EQ(ends, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, loops - 2, loops - 1, loops}));
  EXPECT_EQ(tiny.paper_left_out, texts::LessonLeftOut(loops - 8));
  EXPECT_EQ(many.rows[3].picture_caption, "Das Rechteck der Schleife 3");
}

// A pupil's own y of the next loop, checked before the row shows.
TEST(Lesson, ChecksThePupilsOwnValue) {
  const Lesson two = LessonOf("2", "10");  // y of loop 1: 1,3333333333333333
  EXPECT_EQ(
      OwnValueVerdict(two, 1, "1,3333"),
      "Von „\u20681,3333\u2069“ sind 5 Stellen richtig: so viele teilt es mit y der Schleife 1.");
  EXPECT_NE(OwnValueVerdict(two, 1, "1,4").find("ist 1 Stelle"), std::string::npos);
  EXPECT_NE(OwnValueVerdict(two, 1, "4/3").find("nicht als Zahl"), std::string::npos);
  EXPECT_EQ(OwnValueVerdict(two, 1, ""), texts::kLessonOwnEmpty);
  EXPECT_EQ(OwnValueVerdict(two, 9, "1"), "");
  EXPECT_EQ(DigitsInCommon(1.3333333333333333, 4.0 / 3), 17);
  EXPECT_EQ(DigitsInCommon(1.33, 4.0 / 3), 3);
  EXPECT_EQ(DigitsInCommon(1.34, 4.0 / 3), 2);  // 1,34 is 1,3 to two digits, as 4/3 is
  EXPECT_EQ(DigitsInCommon(2, 4.0 / 3), 0);
  EXPECT_EQ(DigitsInCommon(-1.5, 1.5), 0);
}

TEST(Lesson, GoesToASpreadsheet) {
  const Lesson lesson = LessonOf("2", "10");
  const std::string csv = LessonCsv(lesson);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n2;")),
            "\xEF\xBB\xBFSchleife;Seite x;Seite y;Unterschied |x − y|;richtige Stellen;x als "
            "Bruch;y als Bruch\r\n0;2;1;1;1;;\r\n1;1,5;1,3333333333333333;0,16666666666666674;1;3/2;4/3");
  EXPECT_EQ(LessonTabSeparated(lesson).substr(0, 60).find("Schleife\tSeite x\tSeite y"), 0U);
}

// A link sets up the texts exactly as typed; what is no link gives nothing.
TEST(Preset, CarriesTheTextsAsTyped) {
  // The texts contain the characters that have a meaning in a fragment (&, =, %, #), blanks and a
  // letter of two bytes. They come back unchanged only if PresetFragment escapes them and PresetOf
  // undoes exactly that.
  for (const auto& [radicand, places] : std::vector<std::pair<std::string, std::string>>{
           {"2", "10"}, {"-0,5", "3"}, {" 1E3 ", "x&y=1"}, {"ä%#", ""}}) {
    const std::optional<Preset> back = PresetOf(PresetFragment(radicand, places));
    ASSERT_TRUE(back) << radicand;
    EXPECT_EQ(back->radicand, radicand);
    EXPECT_EQ(back->places, places);
  }
  EXPECT_EQ(PresetFragment("2", "10"), "#radikand=2&stellen=10");
  // The two keys may come in either order, but the checks below show that both must be there and
  // that each percent sign needs two hexadecimal digits.
  EXPECT_EQ(PresetOf("#stellen=10&radikand=1%2C5")->radicand, "1,5");
  EXPECT_FALSE(PresetOf("#radikand=2"));
  EXPECT_FALSE(PresetOf("#radikand=%zz&stellen=1"));
  EXPECT_FALSE(PresetOf("#radikand=%2&stellen=1"));
}

// A link with a part missing or malformed gives what it can, and says what
// is wrong; a fragment that names neither part says nothing.
TEST(Preset, SaysWhatIsWrongWithALink) {
  const PresetLink missing = PresetLinkOf("#radikand=2");
  EXPECT_EQ(missing.radicand, "2");
  EXPECT_EQ(missing.places, std::nullopt);
  EXPECT_NE(missing.problem.find("„stellen=…“"), std::string::npos) << missing.problem;
  const PresetLink malformed = PresetLinkOf("#radikand=2%&stellen=3");
  EXPECT_EQ(malformed.radicand, std::nullopt);
  EXPECT_EQ(malformed.places, "3");
  EXPECT_NE(malformed.problem.find("„radikand=…“ nicht lesbar"), std::string::npos)
      << malformed.problem;
  EXPECT_NE(PresetLinkOf("#stellen=3").problem.find("„radikand=…“"), std::string::npos);
  EXPECT_EQ(PresetLinkOf("#radikand=2&stellen=10").problem, "");
  EXPECT_EQ(PresetLinkOf("#oben").problem, "");
  EXPECT_EQ(PresetLinkOf("").problem, "");
}

// A line break in a link would be dropped by the field, which would then
// compute another number: such a part is refused and left out. Bytes that
// are no UTF-8 become U+FFFD, as a browser decodes them.
TEST(Preset, RefusesControlCharactersAndRepairsUndecodableBytes) {
  for (const char* fragment : {"#radikand=2%0A3&stellen=2", "#radikand=2%0D%0A3&stellen=2",
                               "#radikand=2%003&stellen=2", "#radikand=2%093&stellen=2"}) {
    const PresetLink link = PresetLinkOf(fragment);
    EXPECT_EQ(link.radicand, std::nullopt) << fragment;
    EXPECT_EQ(link.places, "2") << fragment;
    EXPECT_NE(link.problem.find("„radikand=…“ ein Zeilenumbruch"), std::string::npos)
        << link.problem;
    EXPECT_FALSE(PresetOf(fragment)) << fragment;
  }
  EXPECT_NE(PresetLinkOf("#radikand=2&stellen=1%7F").problem.find("„stellen=…“"),
            std::string::npos);
  const PresetLink bytes = PresetLinkOf("#radikand=%FF%FE%C0%AF&stellen=2");
  EXPECT_EQ(bytes.radicand, "\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(bytes.problem, "");
  EXPECT_EQ(PresetLinkOf("#radikand=%E2%80%AEabc&stellen=2").radicand, "\u202Eabc");
}

// From a file the fragment alone, which works on any copy of the page.
TEST(Preset, CopiesALinkThatOpensElsewhere) {
  EXPECT_EQ(LinkToCopyOf("https://schule.example/heron.html#radikand=3&stellen=1",
                         "#radikand=2&stellen=10")
                .text,
            "https://schule.example/heron.html#radikand=2&stellen=10");
  const LinkToCopy local = LinkToCopyOf("file:///home/lehrer/heron.html", "#radikand=2&stellen=10");
  EXPECT_EQ(local.text, "#radikand=2&stellen=10");
  EXPECT_NE(local.said.find("nur auf diesem Gerät"), std::string::npos);
}

}  // namespace
}  // namespace heron
