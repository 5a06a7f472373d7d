// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/lesson/explanation.h"
#include "core/lesson/lesson_texts.h"
#include "core/lesson/paper.h"
#include "core/numbers/shortest.h"
#include "math/correct_digits.h"
#include "math/exact_fractions.h"
#include "math/exact_steps.h"
#include "math/heron.h"
#include "math/interval_nesting.h"
#include "math/precision.h"

namespace heron {
namespace {

// Where a loop's sides put the root.
std::string IntervalOf(double radicand, double x, double y, const std::string& shown_radicand,
                       const std::function<std::string(double)>& shown) {
  if (radicand < 0) return texts::LessonNoInterval(shown_radicand);
  const double low = std::min(x, y);
  const double high = std::max(x, y);
  if (!RootBetween(radicand, low, high)) return texts::LessonSameSide(shown_radicand);
  return texts::LessonInterval(shown_radicand, shown(low), shown(high));
}

// The exact fraction of a side, where the exact iteration still has one.
std::string FractionOf(double side, const Fraction& exact) {
  if (exact.denominator == 1) return {};
  return texts::LessonFraction(exact.numerator, exact.denominator, NearestDouble(exact) == side);
}

std::string NestingOf(const ComputeInputs& inputs, const RunOutcome& outcome,
                      std::string_view separator) {
  if (inputs.radicand < 0) return {};
  const std::optional<IntervalNesting> nesting = NestIntervals(inputs.radicand, inputs.places);
  if (!nesting) {
    return texts::LessonNoNesting(ShortestDisplay(kNestedRadicands, separator), kNestedPlaces);
  }
  const auto with_separator = [separator](std::string digits) {
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) digits.replace(point, 1, separator);
    return digits;
  };
  return texts::LessonNesting(
      ShortestDisplay(inputs.radicand, separator), with_separator(nesting->lower),
      with_separator(nesting->upper), nesting->intervals, nesting->squares,
      outcome.result ? std::optional<std::int32_t>(outcome.result->loops) : std::nullopt);
}

}  // namespace

Lesson LessonOf(const ComputeReport& report) {
  const std::string_view separator = report.separator;
  Lesson lesson;
  lesson.separator = separator;
  lesson.heading = texts::kLessonWhy;
  lesson.note = texts::kLessonEmpty;
  if (report.refused) {
    lesson.explanation = ExplanationOf(*report.refused, separator);
    return lesson;
  }
  if (!report.outcome || report.outcome->trace == nullptr) return lesson;
  if (report.outcome->result) lesson.heading = texts::kLessonWhyResult;
  const ComputeInputs& inputs = report.inputs;
  const HeronTrace& trace = *report.outcome->trace;
  const auto shown = [separator](double value) { return ShortestDisplay(value, separator); };
  lesson.caption = texts::LessonCaption(shown(inputs.radicand), inputs.places);
  const std::string square = inputs.radicand >= 0 ? shown(std::sqrt(inputs.radicand)) : "";
  std::vector<PlottedLoop> plotted;
  const double a = inputs.radicand;
  const std::string shown_a = shown(a);
  const std::vector<ExactSides> exact = ExactSidesOf(a);
  std::vector<TracedLoop> loops;
  loops.reserve(trace.loops.size() + 1);
  loops.push_back({0, a, 1, precision::exact::Difference(a, 1), CorrectDigits(a, 1)});
  loops.insert(loops.end(), trace.loops.begin(), trace.loops.end());
  for (std::size_t i = 0; i < loops.size(); ++i) {
    const TracedLoop& loop = loops[i];
    std::string picture = texts::LessonPicture(loop.loop, shown(loop.x), shown(loop.y));
    if (!square.empty()) picture += texts::LessonPictureSquare(square);
    LessonRow row{loop.loop,
                  shown(loop.x),
                  shown(loop.y),
                  shown(loop.difference),
                  loop.correct_digits ? std::to_string(*loop.correct_digits) : "–",
                  {},
                  {},
                  {},
                  IntervalOf(a, loop.x, loop.y, shown_a, shown),
                  std::move(picture),
                  texts::LessonPictureCaption(loop.loop)};
    plotted.push_back({loop.loop, loop.x, loop.y});
    if (loop.loop == 0) {
      row.steps.push_back(texts::LessonStartStep(shown_a));
    } else if (loops[i - 1].loop == loop.loop - 1) {
      const TracedLoop& before = loops[i - 1];
      row.steps.push_back(texts::LessonMeanStep(shown(before.x), shown(before.y), row.x,
                                                !MeanIsExact(before.x, before.y, loop.x)));
      row.steps.push_back(
          texts::LessonQuotientStep(shown_a, row.x, row.y, !QuotientIsExact(a, loop.x, loop.y)));
    }
    if (static_cast<std::size_t>(loop.loop) < exact.size() &&
        i == static_cast<std::size_t>(loop.loop)) {
      row.x_fraction = FractionOf(loop.x, exact[i].x);
      row.y_fraction = FractionOf(loop.y, exact[i].y);
    }
    lesson.rows.push_back(std::move(row));
  }
  lesson.rectangles = PlotRectangles(a, plotted, separator);
  lesson.distances = PlotDistances(a, plotted, separator);
  lesson.nesting = NestingOf(inputs, *report.outcome, separator);
  if (trace.left_out > 0) {
    lesson.left_out_after = kTracedLoops + 1;
    lesson.left_out = texts::LessonLeftOut(trace.left_out);
  }
  PutOnPaper(lesson);
  lesson.note = trace.loops.empty() ? texts::kLessonNoLoops : "";
  const std::string power = texts::PowerOfTen(std::max(inputs.places, 0));
  lesson.bound = texts::LessonBound(separator, power, shown(trace.bound));
  if (trace.iterated) {
    lesson.steps.push_back(texts::LessonScaledStep(separator, power, shown(trace.scaled)));
    if (trace.cut) {
      lesson.steps.push_back(texts::LessonCutStep(shown(trace.truncated)));
      lesson.steps.push_back(texts::LessonDividedStep(power, shown(trace.root)));
    }
  }
  lesson.explanation = ExplanationOf(inputs, *report.outcome, trace, separator);
  return lesson;
}

Lesson LessonAfter(Lesson shown, const ComputeReport& report) {
  Lesson lesson = LessonOf(report);
  if (report.outcome && report.outcome->trace != nullptr) return lesson;
  shown.heading = std::move(lesson.heading);
  shown.explanation = std::move(lesson.explanation);
  return shown;
}

}  // namespace heron
