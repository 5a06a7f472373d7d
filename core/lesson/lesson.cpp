// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/run/commands.h"
#include "core/texts/error_text.h"
#include "core/texts/errors.h"
#include "core/numbers/shortest.h"
#include "core/texts/texts.h"
#include "math/correct_digits.h"
#include "math/exact_fractions.h"
#include "math/exact_steps.h"
#include "math/heron.h"
#include "math/interval_nesting.h"
#include "math/precision.h"

namespace heron {
namespace {

std::string PowerOfTen(std::int32_t places) { return "10^" + std::to_string(places); }

std::string Explanation(const ComputeReport::Refused& refused, std::string_view separator) {
  switch (refused.refusal) {
    case Refusal::kNotAnInteger:
      return texts::ExplainNotAnInteger(ShortenedForBox(refused.text), separator);
    case Refusal::kNotAFloat:
      return texts::ExplainNotAFloat(ShortenedForBox(refused.text), separator);
    case Refusal::kBeyondReading:
      return texts::ExplainBeyondReading(separator, refused.negative);
    case Refusal::kExponentBeyondReading:
      return texts::ExplainExponentBeyondReading();
    case Refusal::kBeyondDoubles:
      return texts::ExplainBeyondDoubles(
          separator, ShortestDisplay(std::numeric_limits<double>::max(), separator),
          refused.negative);
  }
  return {};
}

bool Ends(double radicand, std::int32_t places) {
  HeronOptions options;
  options.max_loops = 1 << 16;
  try {
    HeronRoot(radicand, places, options);
    return true;
  } catch (const HeronFault&) {
    return false;
  }
}

// Whether fewer places would end the compute, and from which count on; or
// why none would.
std::string FewerPlaces(const ComputeInputs& inputs, std::string_view separator) {
  if (inputs.radicand < 0) return {};
  const std::optional<std::int32_t> fewer = FewerPlacesThatEnd(inputs.radicand, inputs.places);
  std::string cause;
  if (!fewer) {
    try {
      HeronRoot(inputs.radicand, 0);
    } catch (const HeronFault& fault) {
      cause = fault.fault() == Fault::kNeverEnds ? texts::NoLargerBound(separator)
                                                 : std::string(texts::kSideBeyondCut);
    }
  }
  return texts::ExplainFewerPlaces(fewer, inputs.places, cause);
}

std::string Explanation(const ComputeInputs& inputs, const RunOutcome& outcome,
                        const HeronTrace& trace, std::string_view separator) {
  const auto shown = [separator](double value) { return ShortestDisplay(value, separator); };
  if (outcome.result) {
    if (inputs.radicand < 0) return texts::ExplainNoRootShown(shown(inputs.radicand), shown(trace.bound));
    return {};
  }
  switch (outcome.fault) {
    case Fault::kNeverEnds: {
      if (inputs.radicand < 0) return texts::ExplainNoRealRoot(shown(inputs.radicand));
      double closest = std::numeric_limits<double>::infinity();
      double side = 0;
      for (const TracedLoop& loop : trace.loops) {
        if (loop.difference < closest) {
          closest = loop.difference;
          side = loop.y;
        }
      }
      const double gap = std::nextafter(side, std::numeric_limits<double>::infinity()) - side;
      return texts::ExplainNoCloser(shown(closest), shown(side), shown(gap), inputs.places,
                                    shown(trace.bound)) +
             FewerPlaces(inputs, separator);
    }
    case Fault::kInvalidOp:
      if (!trace.iterated) return texts::ExplainZeroByZero() + FewerPlaces(inputs, separator);
      return texts::ExplainCutBeyond(separator, PowerOfTen(inputs.places), shown(trace.scaled)) +
             FewerPlaces(inputs, separator);
    case Fault::kOverflow:
      return texts::ExplainScaledOverflow(separator, PowerOfTen(inputs.places)) +
             FewerPlaces(inputs, separator);
    case Fault::kZeroDivide:
      return texts::ExplainFirstMeanZero(shown(inputs.radicand));
    case Fault::kStopped:
      return {};
  }
  return {};
}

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
  return texts::LessonNesting(ShortestDisplay(inputs.radicand, separator),
                              with_separator(nesting->lower), with_separator(nesting->upper),
                              nesting->intervals, nesting->squares,
                              outcome.result ? std::optional<std::int32_t>(outcome.result->loops)
                                             : std::nullopt);
}

// On paper: the first and last rows where they do not all fit one page.
void PutOnPaper(Lesson& lesson) {
  std::vector<LessonRow>& rows = lesson.rows;
  if (rows.size() <= kPaperRows) {
    lesson.paper_left_out_after = lesson.left_out_after;
    lesson.paper_left_out = lesson.left_out;
    return;
  }
  // Where the trace left loops out before the last one, that one alone
  // follows, and one count stands for all loops between.
  const std::size_t last = lesson.left_out.empty() ? kPaperLast : 1;
  for (std::size_t i = kPaperFirst; i + last < rows.size(); ++i) rows[i].on_paper = false;
  lesson.paper_left_out_after = kPaperFirst;
  lesson.paper_left_out =
      texts::LessonLeftOut(rows[rows.size() - last].loop - rows[kPaperFirst - 1].loop - 1);
}

}  // namespace

std::optional<std::int32_t> FewerPlacesThatEnd(double radicand, std::int32_t places) {
  // Places of 0 and fewer all round to whole numbers under the same bound;
  // past 400 the bound is 0, which no difference passes.
  if (radicand < 0 || places <= 0 || !Ends(radicand, 0)) return std::nullopt;
  std::int32_t ends = 0;
  std::int32_t fails = std::min(places, 401);
  while (fails - ends > 1) {
    const std::int32_t middle = ends + (fails - ends) / 2;
    (Ends(radicand, middle) ? ends : fails) = middle;
  }
  return ends;
}

Lesson LessonOf(const ComputeReport& report) {
  const std::string_view separator = report.separator;
  Lesson lesson;
  lesson.separator = separator;
  lesson.heading = texts::kLessonWhy;
  lesson.note = texts::kLessonEmpty;
  if (report.refused) {
    lesson.explanation = Explanation(*report.refused, separator);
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
    LessonRow row{loop.loop, shown(loop.x), shown(loop.y), shown(loop.difference),
                  loop.correct_digits ? std::to_string(*loop.correct_digits) : "–",
                  {}, {}, {}, IntervalOf(a, loop.x, loop.y, shown_a, shown),
                  std::move(picture), texts::LessonPictureCaption(loop.loop)};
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
    if (static_cast<std::size_t>(loop.loop) < exact.size() && i == static_cast<std::size_t>(loop.loop)) {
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
  const std::string power = PowerOfTen(std::max(inputs.places, 0));
  lesson.bound = texts::LessonBound(separator, power, shown(trace.bound));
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

int DigitsInCommon(double value, double side) {
  if (value == side) return 17;
  if (side == 0 || !std::isfinite(value)) return 0;
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(side))));
  const double gap = std::abs(value - side);
  int digits = 0;
  while (digits < 17 && gap <= 5 * std::pow(10.0, exponent - digits - 1)) ++digits;
  return digits;
}

std::string OwnValueVerdict(const Lesson& lesson, std::size_t row, std::string_view typed) {
  if (row >= lesson.rows.size()) return {};
  const std::string text(typed);
  if (text.find_first_not_of(' ') == std::string::npos) return std::string(texts::kLessonOwnEmpty);
  try {
    const double value = RadicandOf(text, lesson.separator);
    const double side = RadicandOf(lesson.rows[row].y, lesson.separator);
    return texts::LessonOwnVerdict(ShortenedForBox(text), lesson.rows[row].loop,
                                   DigitsInCommon(value, side));
  } catch (const Exception&) {
    return texts::LessonOwnUnread(ShortenedForBox(text), lesson.separator);
  }
}

Lesson LessonAfter(Lesson shown, const ComputeReport& report) {
  Lesson lesson = LessonOf(report);
  if (report.outcome && report.outcome->trace != nullptr) return lesson;
  shown.heading = std::move(lesson.heading);
  shown.explanation = std::move(lesson.explanation);
  return shown;
}

}  // namespace heron
