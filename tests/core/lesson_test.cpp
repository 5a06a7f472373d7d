// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/error_text.h"
#include "core/form.h"
#include "core/lesson_table.h"
#include "core/preset_link.h"
#include "core/shortest.h"
#include "core/traced_compute.h"
#include "math/bits.h"

namespace heron {
namespace {

// The browser's build writes the shortest texts through printf: they must be
// std::to_chars' own, also at powers of two, where the doubles below are
// closer together than those above.
TEST(ShortestText, ByPrintfAsToChars) {
#ifdef _WIN32
  GTEST_SKIP() << "the C library's strtod there does not round exactly; the browser's does";
#endif
  std::mt19937_64 random(20261217);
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
  for (int exponent = -1074; exponent <= 1023; ++exponent)
    values.push_back(std::ldexp(1.0, exponent));
  for (int i = 0; i < 20000; ++i) {
    const auto bits = random() & ~(std::uint64_t{1} << 63);
    if ((bits >> 52) != 0x7FF) values.push_back(BitCast<double>(bits) * (i % 2 ? -1 : 1));
  }
  for (const double value : values) {
    ASSERT_EQ(ShortestTextByPrintf(value), ShortestText(value)) << std::hexfloat << value;
  }
}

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
  ASSERT_EQ(lesson.rows.size(), 4U);
  EXPECT_EQ(lesson.rows[0].x, "1,5");
  EXPECT_EQ(lesson.rows[0].y, "1,3333333333333333");
  EXPECT_EQ(lesson.rows[3].digits, "12");
  EXPECT_EQ(lesson.left_out, "");
  EXPECT_NE(lesson.bound.find("1E-11"), std::string::npos) << lesson.bound;
  ASSERT_EQ(lesson.steps.size(), 3U);
  EXPECT_EQ(lesson.steps[1], "Die Stellen danach abgeschnitten: 14142135624");
  EXPECT_EQ(lesson.steps[2], "Durch 10^10 geteilt: 1,4142135624");
  EXPECT_EQ(lesson.explanation, "");
  EXPECT_EQ(LessonOf("0", "323").left_out, "… 73 Schleifen …");
  EXPECT_EQ(LessonOf("-2", "2").rows[0].digits, "–");
}

// Every message has its explanation, with the run's own numbers.
TEST(Lesson, ExplainsEveryMessage) {
  const struct {
    const char* radicand;
    const char* places;
    const char* separator;
    std::vector<std::string> parts;
  } cases[] = {
      {"2", "16", ",", {"unter der Schranke 4E-17", "benachbarte Zahlen 2,220446049250313E-16"}},
      {"1E30", "10", ",", {"10^10 malgenommen", "2^63 = 9223372036854775808"}},
      {"0", "323", ",", {"0 durch 0"}},
      {"1", "309", ",", {"10^309 malgenommen", "etwa 1,8E308"}},
      {"-1", "0", ",", {"Mittelwert von -1 und 1, also 0"}},
      {"-2", "2", ",", {"Zu -2 gibt es kein Rechteck", "keine reelle Wurzel"}},
      {"1.5", "2", ",", {"„1.5“", "mit „,“ als Dezimaltrennzeichen", "1,5E3"}},
      {"1,5", "2", ".", {"„1,5“", "mit „.“ als Dezimaltrennzeichen", "1.5E3"}},
      {"2", "2,5", ",", {"Nachkommastellen steht „2,5“", "ganze Zahl"}},
      {"1E400", "2", ",", {"1,7976931348623157E308"}},
  };
  for (const auto& c : cases) {
    const std::string explanation = LessonOf(c.radicand, c.places, c.separator).explanation;
    for (const std::string& part : c.parts) {
      EXPECT_NE(explanation.find(part), std::string::npos)
          << c.radicand << " at " << c.places << ": " << explanation;
    }
  }
}

// A field's text is quoted as its error box shows it: a megabyte pasted
// into the field is not laid out again in the explanation.
TEST(Lesson, QuotesALongFieldShortened) {
  const std::string pasted = std::string(1 << 20, '1') + "x";
  const std::string explanation = LessonOf(pasted, "2").explanation;
  EXPECT_NE(explanation.find("„" + ShortenedForBox(pasted) + "“"), std::string::npos);
  EXPECT_LT(explanation.size(), 1000U);
  EXPECT_NE(LessonOf("2", std::string(500, '9') + "x").explanation.find(" … "), std::string::npos);
}

// Each loop's rectangle to scale in the picture's square, with the square of
// the root; one side more than a thousand times the other, cut.
TEST(Lesson, DrawsEachRectangleToScaleOrCut) {
  const RectangleDrawing first = LessonOf("2", "10").rows[0].drawing;
  EXPECT_EQ(first.cut, RectangleDrawing::Cut::kNone);
  EXPECT_DOUBLE_EQ(first.width, kDrawnSide);  // x = 1,5, the longest
  EXPECT_DOUBLE_EQ(first.height, kDrawnSide * (2 / 1.5) / 1.5);
  EXPECT_DOUBLE_EQ(first.square, kDrawnSide * std::sqrt(2.0) / 1.5);
  const Lesson large = LessonOf("1E6", "0");
  const RectangleDrawing cut = large.rows[0].drawing;  // 500000,5 by about 2
  EXPECT_EQ(cut.cut, RectangleDrawing::Cut::kAcross);
  EXPECT_EQ(cut.width, kDrawnSide);
  EXPECT_EQ(cut.height, 0.5);
  EXPECT_EQ(cut.square, 0);
  EXPECT_EQ(large.rows.back().drawing.cut, RectangleDrawing::Cut::kNone);
  EXPECT_EQ(LessonOf("-2", "2").rows[0].drawing.square, 0);
}

// A compute that gives no loops leaves those shown, with its own
// explanation.
TEST(Lesson, AfterAComputeWithoutLoopsKeepsTheLoopsShown) {
  const Lesson shown = LessonOf("2", "10");
  const Lesson refused = LessonAfter(shown, ReportOf("abc", "1", ","));
  EXPECT_EQ(refused.rows.size(), 4u);
  EXPECT_EQ(refused.bound, shown.bound);
  EXPECT_NE(refused.explanation.find("„abc“"), std::string::npos) << refused.explanation;
  ComputeReport failed;  // a worker that failed: the inputs read, no outcome
  failed.inputs = {3, 5};
  const Lesson after = LessonAfter(refused, failed);
  EXPECT_EQ(after.rows.size(), 4u);
  EXPECT_EQ(after.explanation, "");
  EXPECT_EQ(LessonAfter(after, ReportOf("3", "5", ",")).rows[0].y, "1,5");
}

TEST(Lesson, GoesToASpreadsheet) {
  const Lesson lesson = LessonOf("2", "10");
  const std::string csv = LessonCsv(lesson);
  EXPECT_EQ(csv.substr(0, csv.find("\r\n2;")),
            "\xEF\xBB\xBFSchleife;Seite x;Seite y;Unterschied |x − y|;richtige Stellen\r\n"
            "1;1,5;1,3333333333333333;0,16666666666666674;1");
  EXPECT_EQ(LessonTabSeparated(lesson).substr(0, 60).find("Schleife\tSeite x\tSeite y"), 0U);
}

// A link sets up the texts exactly as typed; what is no link gives nothing.
TEST(Preset, CarriesTheTextsAsTyped) {
  for (const auto& [radicand, places] : std::vector<std::pair<std::string, std::string>>{
           {"2", "10"}, {"-0,5", "3"}, {" 1E3 ", "x&y=1"}, {"ä%#", ""}}) {
    const std::optional<Preset> back = PresetOf(PresetFragment(radicand, places));
    ASSERT_TRUE(back) << radicand;
    EXPECT_EQ(back->radicand, radicand);
    EXPECT_EQ(back->places, places);
  }
  EXPECT_EQ(PresetFragment("2", "10"), "#radikand=2&stellen=10");
  EXPECT_EQ(PresetOf("#stellen=10&radikand=1%2C5")->radicand, "1,5");
  EXPECT_FALSE(PresetOf("#radikand=2"));
  EXPECT_FALSE(PresetOf("#radikand=%zz&stellen=1"));
  EXPECT_FALSE(PresetOf("#radikand=%2&stellen=1"));
}

}  // namespace
}  // namespace heron
