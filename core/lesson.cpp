// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/error_text.h"
#include "core/shortest.h"
#include "core/texts.h"

namespace heron {
namespace {

std::string PowerOfTen(std::int32_t places) { return "10^" + std::to_string(places); }

// Turns the magnitudes of the sides, and the root if there is one, into drawing lengths on one
// common scale: sides 4 and 1 with root 2 become kDrawnSide, a quarter and a half of it.
RectangleDrawing DrawingOf(double x, double y, std::optional<double> root) {
  // Never thinner than half a unit, so that a side of 0 still shows.
  constexpr double kThinnest = 0.5;
  const double across = std::abs(x);
  const double down = std::abs(y);
  const double shorter = std::min(across, down);
  const double longer = std::max(across, down);
  // Testing the shorter side first avoids a division by zero; a zero side goes to the plain
  // drawing below. Past kCutRatio the drawing no longer follows the true ratio: the thin side gets
  // a fixed width, the root length is 0, and Cut names the long direction.
  if (shorter > 0 && longer / shorter > kCutRatio) {
    const double cut = std::max(kDrawnSide / kCutRatio, kThinnest);
    return across >= down ? RectangleDrawing{kDrawnSide, cut, 0, RectangleDrawing::Cut::kAcross}
                          : RectangleDrawing{cut, kDrawnSide, 0, RectangleDrawing::Cut::kDown};
  }
  const double longest = std::max(longer, root.value_or(0));
  // With both sides and the root at 0 the divisor is 1, so the scale stays finite and both sides
  // come out at kThinnest.
  const double scale = kDrawnSide / (longest > 0 ? longest : 1);
  return {std::max(across * scale, kThinnest), std::max(down * scale, kThinnest),
          root ? *root * scale : 0, RectangleDrawing::Cut::kNone};
}

std::string Explanation(const ComputeReport::Refused& refused, std::string_view separator) {
  switch (refused.refusal) {
    case Refusal::kNotAnInteger:
      return texts::ExplainNotAnInteger(ShortenedForBox(refused.text), separator);
    case Refusal::kNotAFloat:
      return texts::ExplainNotAFloat(ShortenedForBox(refused.text), separator);
    case Refusal::kBeyondDoubles:
      return texts::ExplainBeyondDoubles(
          separator, ShortestDisplay(std::numeric_limits<double>::max(), separator));
  }
  return {};
}

// Relies on what the trace recorded as well as on the fault, since one fault can have different
// causes.
std::string Explanation(const ComputeInputs& inputs, const RunOutcome& outcome,
                        const HeronTrace& trace, std::string_view separator) {
  const auto shown = [separator](double value) { return ShortestDisplay(value, separator); };
  if (outcome.result) return {};
  switch (outcome.fault) {
    case Fault::kNeverEnds: {
      if (inputs.radicand < 0) return texts::ExplainNoRealRoot(shown(inputs.radicand));
      // Starting from infinity lets the first finite difference win; the strict comparison then
      // keeps the earliest loop among equals. Only the loops kept in the trace are searched.
      double closest = std::numeric_limits<double>::infinity();
      double side = 0;
      for (const TracedLoop& loop : trace.loops) {
        if (loop.difference < closest) {
          closest = loop.difference;
          side = loop.y;
        }
      }
      // The distance from that side to the next double above it, the finest step available there:
      // for a side of 1 about 2.2e-16, for 1e16 already 2.
      const double gap = std::nextafter(side, std::numeric_limits<double>::infinity()) - side;
      return texts::ExplainNoCloser(shown(closest), shown(side), shown(gap), inputs.places,
                                    shown(trace.bound));
    }
    case Fault::kInvalidOp:
      // Without a finished iteration the invalid operation is explained as zero by zero; after
      // one, it is put down to cutting the scaled value.
      if (!trace.iterated) return texts::ExplainZeroByZero();
      return texts::ExplainCutBeyond(separator, PowerOfTen(inputs.places), shown(trace.scaled));
    case Fault::kOverflow:
      return texts::ExplainScaledOverflow(separator, PowerOfTen(inputs.places));
    case Fault::kZeroDivide:
      return texts::ExplainFirstMeanZero(shown(inputs.radicand));
    case Fault::kStopped:
      return {};
  }
  return {};
}

}  // namespace

// Builds the lesson as far as the report reaches: a refused field yields an explanation alone, a
// report without outcome or trace an empty lesson, and a traced run the rows, bound, steps and, if
// it failed, its explanation.
Lesson LessonOf(const ComputeReport& report) {
  const std::string_view separator = report.separator;
  Lesson lesson;
  if (report.refused) {
    lesson.explanation = Explanation(*report.refused, separator);
    return lesson;
  }
  if (!report.outcome || report.outcome->trace == nullptr) return lesson;
  const ComputeInputs& inputs = report.inputs;
  const HeronTrace& trace = *report.outcome->trace;
  const auto shown = [separator](double value) { return ShortestDisplay(value, separator); };
  // A negative radicand has no real root, so its rows carry neither the square's sentence nor a
  // root length in the drawing.
  const std::optional<double> root =
      inputs.radicand >= 0 ? std::optional<double>(std::sqrt(inputs.radicand)) : std::nullopt;
  for (const TracedLoop& loop : trace.loops) {
    std::string picture = texts::LessonPicture(loop.loop, shown(loop.x), shown(loop.y));
    if (root) picture += texts::LessonPictureSquare(shown(*root));
    lesson.rows.push_back({loop.loop, shown(loop.x), shown(loop.y), shown(loop.difference),
                           loop.correct_digits ? std::to_string(*loop.correct_digits) : "–",
                           std::move(picture), DrawingOf(loop.x, loop.y, root)});
  }
  if (trace.left_out > 0) {
    lesson.left_out_after = kTracedLoops;
    lesson.left_out = texts::LessonLeftOut(trace.left_out);
  }
  // Negative places count as 0, so -2 gives 10^0 here, as for a whole number.
  const std::string power = PowerOfTen(std::max(inputs.places, 0));
  lesson.bound = texts::LessonBound(separator, power, shown(trace.bound));
  // The steps follow how far the rounding got: none without a finished iteration, the scaling
  // alone if the cut failed, all three otherwise.
  if (trace.iterated) {
    lesson.steps.push_back(texts::LessonScaledStep(separator, power, shown(trace.scaled)));
    if (trace.cut) {
      lesson.steps.push_back(texts::LessonCutStep(shown(trace.truncated)));
      lesson.steps.push_back(texts::LessonDividedStep(power, shown(trace.root)));
    }
  }
  lesson.explanation = Explanation(inputs, *report.outcome, trace, separator);
  return lesson;
}

// A report that yields no rows, such as a refused field, leaves the earlier table, bound and steps
// standing and replaces only the explanation, even with an empty one. `shown` is taken by value so
// that it can be changed and returned.
Lesson LessonAfter(Lesson shown, const ComputeReport& report) {
  Lesson lesson = LessonOf(report);
  if (!lesson.rows.empty()) return lesson;
  shown.explanation = std::move(lesson.explanation);
  return shown;
}

}  // namespace heron
