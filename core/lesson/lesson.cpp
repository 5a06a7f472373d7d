// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/lesson/explanation.h"
#include "core/lesson/lesson_texts.h"
#include "core/lesson/paper.h"
#include "core/numbers/conversions.h"
#include "core/numbers/school_notation.h"
#include "core/numbers/shortest.h"
#include "core/run/commands.h"
#include "core/texts/errors.h"
#include "math/correct_digits.h"
#include "math/exact_fractions.h"
#include "math/exact_steps.h"
#include "math/heron.h"
#include "math/interval_nesting.h"
#include "math/precision.h"

namespace heron {
namespace {

// The digits a sentence shows of a long exact value, such as a double's.
constexpr std::size_t kStoredDigits = 25;

// A start value's run in the view: its loops at most, so that it never
// holds the page long.
constexpr std::int32_t kStartLoops = 100000;

// The number a field's text writes, exactly; none where the text is no
// number (a failed worker's report carries its text all the same).
std::optional<ExactDecimal> TypedNumber(std::string_view text, std::string_view separator) {
  const std::optional<DecimalText> scanned = ScanDecimalText(text, separator);
  if (!scanned) return std::nullopt;
  return ExactDecimalOf(*scanned);
}

// What the computer stores instead of the number typed, where it differs.
std::string StoredNote(const ExactDecimal& typed, double stored, std::string_view separator) {
  // The double is expanded to its exact decimal value, so a typed 0,5 matches and gives no note,
  // while 0,1 has no exact double and gets one.
  const ExactDecimal exact = ExactDecimalOf(stored);
  if (exact == typed) return {};
  const std::optional<ExactDecimal> difference = ExactDifference(exact, typed);
  std::string distance;
  if (difference) {
    // Two digits suffice to show the size of the difference. Its sign is dropped here and passed
    // on separately as the last argument below.
    ExactDecimal size = RoundedToDigits(*difference, 2);
    size.negative = false;
    distance = SchoolText(size, separator);
  }
  return texts::LessonStored(SchoolText(typed, separator, kStoredDigits),
                             SchoolText(exact, separator, kStoredDigits), distance,
                             difference && difference->negative);
}

// Where a loop's sides put the root.
std::string IntervalOf(double radicand, double x, double y, const std::string& shown_radicand,
                       std::string_view separator) {
  if (radicand < 0) return texts::LessonNoInterval(shown_radicand);
  // Either side may be the longer one: for 2, the start 2 and 1 has x above the root, a start
  // value of 1 has it below.
  const double low = std::min(x, y);
  const double high = std::max(x, y);
  // Checked rather than assumed, because rounded sides need not enclose the root as the exact ones
  // do.
  if (!RootBetween(radicand, low, high)) return texts::LessonSameSide(shown_radicand);
  return texts::LessonInterval(shown_radicand, SchoolText(low, separator),
                               SchoolText(high, separator));
}

// The exact fraction of a side, where the exact iteration still has one.
std::string FractionText(double side, const Fraction& exact) {
  // A whole side needs no fraction beside its decimal form.
  if (exact.denominator == 1) return {};
  return texts::LessonFraction(exact.numerator, exact.denominator, NearestDouble(exact) == side);
}

std::string DigitsText(double radicand, double y, std::optional<int> digits) {
  if (!digits) return "–";
  // With both ends at y, the interval holds the root only if y is the root itself, as 3 is for 9;
  // then a count of digits would say too little.
  if (RootBetween(radicand, y, y)) return std::string(texts::kLessonAllDigits);
  return std::to_string(*digits);
}

// The interval method on the number typed, digit by digit.
void NestIn(Lesson& lesson, const ExactDecimal& typed, const RunOutcome& outcome) {
  // Needs lesson.separator and lesson.places set beforehand. A negative number leaves all nesting
  // texts empty.
  if (typed.negative) return;
  const std::string_view separator = lesson.separator;
  const std::optional<IntervalNesting> nesting = NestIntervals(typed, lesson.places);
  if (!nesting) {
    lesson.nesting = texts::LessonNoNesting(kNestedDigits, kNestedPlaces);
    return;
  }
  const std::string a = SchoolText(typed, separator);
  for (std::size_t i = 0; i < nesting->listed.size(); ++i) {
    const NestedInterval& interval = nesting->listed[i];
    // The last listed interval is the final one, so the line for the left-out ones goes just
    // before it: with 12 intervals and 8 listed, it reports 4 and stands ahead of the eighth.
    if (i + 1 == nesting->listed.size() &&
        static_cast<std::size_t>(nesting->intervals) > nesting->listed.size()) {
      lesson.nesting_lines.push_back(texts::LessonNestingLeftOut(
          nesting->intervals - static_cast<std::int64_t>(nesting->listed.size())));
    }
    // An exact hit is a single value and is shown once; other intervals keep a fixed number of
    // places so that both ends have the same length.
    if (interval.exact) {
      lesson.nesting_lines.push_back(
          texts::LessonNestingExact(a, SchoolText(interval.lower, separator)));
    } else {
      lesson.nesting_lines.push_back(texts::LessonNestingLine(
          FixedSchoolText(interval.lower, interval.places, separator), a,
          FixedSchoolText(interval.upper, interval.places, separator),
          SchoolText(interval.lower_square, separator),
          SchoolText(interval.upper_square, separator)));
    }
  }
  // Relies on NestIntervals listing at least one interval whenever it returns a value.
  const NestedInterval& last = nesting->listed.back();
  lesson.nesting =
      nesting->exact
          ? texts::LessonNestingHit(a, SchoolText(last.lower, separator), nesting->intervals,
                                    nesting->squares)
          : texts::LessonNesting(a, FixedSchoolText(last.lower, last.places, separator),
                                 FixedSchoolText(last.upper, last.places, separator),
                                 nesting->intervals, nesting->squares);
  // A run that ended in a fault has no loop count, so none is passed on for the comparison.
  lesson.nesting_compared = texts::LessonNestingCompared(
      outcome.result ? std::optional<std::int32_t>(outcome.result->loops) : std::nullopt);
}

// The run as the rows, the bound and the rounding show it: from `start`
// (loop 0), the window's or the view's own, through the traced loops.
struct Run {
  HeronStart start;
  bool own_start;
  // Held by reference, so the trace must outlive the call to ShowRun.
  const HeronTrace& trace;
  std::optional<HeronResult> result;
};

// Appends the rows and rounding steps and sets the bound. The separator, radicand, its shown text
// and the places must already be in the lesson, since every text here is built from them.
void ShowRun(Lesson& lesson, const Run& run, const std::optional<ExactDecimal>& typed,
             const std::optional<ExactDecimal>& start_typed) {
  const std::string_view separator = lesson.separator;
  const double a = lesson.radicand;
  const std::string& shown_a = lesson.shown_radicand;
  const auto cell = [separator](double value) { return ShortestDisplay(value, separator); };
  const auto shown = [separator](double value) { return SchoolText(value, separator); };
  // The exact iteration on the number typed, from its own loop 0.
  std::vector<ExactSides> exact;
  if (const std::optional<Fraction> a_fraction = typed ? FractionOf(*typed) : std::nullopt) {
    if (!run.own_start) {
      // Starts from the sides a and 1, as the window does; for 2 the next exact sides are 3/2 and
      // 4/3. If a number has no usable fraction, `exact` stays empty and the rows show no
      // fractions.
      exact = ExactSidesFrom(*a_fraction, {*a_fraction, {1, 1}});
    } else if (const std::optional<Fraction> x = start_typed ? FractionOf(*start_typed)
                                                             : std::nullopt) {
      if (const std::optional<Fraction> y = Quotient(*a_fraction, *x)) {
        exact = ExactSidesFrom(*a_fraction, {*x, *y});
      }
    }
  }
  std::vector<TracedLoop> loops;
  loops.reserve(run.trace.loops.size() + 1);
  // The trace does not contain the start, so it is put in front as loop 0. That keeps the list
  // from being empty and gives loop 1 a predecessor to be worked out from.
  loops.push_back({0, run.start.x, run.start.y, precision::exact::Difference(run.start.x, run.start.y),
                   CorrectDigits(a, run.start.y)});
  loops.insert(loops.end(), run.trace.loops.begin(), run.trace.loops.end());
  for (std::size_t i = 0; i < loops.size(); ++i) {
    const TracedLoop& loop = loops[i];
    LessonRow row{loop.loop,
                  cell(loop.x),
                  cell(loop.y),
                  cell(loop.difference),
                  DigitsText(a, loop.y, loop.correct_digits),
                  {},
                  {},
                  texts::LessonRowHeading(loop.loop),
                  {},
                  IntervalOf(a, loop.x, loop.y, shown_a, separator),
                  texts::LessonPictureCaption(loop.loop),
                  loop.x,
                  loop.y};
    if (loop.loop == 0) {
      row.steps.push_back(run.own_start ? texts::LessonStartFromStep(
                                              shown_a, shown(loop.x), shown(loop.y),
                                              !QuotientIsExact(a, loop.x, loop.y))
                                        : texts::LessonStartStep(shown_a));
    } else if (loops[i - 1].loop == loop.loop - 1) {
      // A loop is worked out only from the one directly before it. The first row after a gap of
      // left-out loops therefore gets no steps, as its mean would be shown from the wrong sides.
      const TracedLoop& before = loops[i - 1];
      row.steps.push_back(texts::LessonMeanStep(loop.loop, shown(before.x), shown(before.y),
                                                shown(loop.x),
                                                !MeanIsExact(before.x, before.y, loop.x)));
      row.steps.push_back(texts::LessonQuotientStep(loop.loop, shown_a, shown(loop.x),
                                                    shown(loop.y),
                                                    !QuotientIsExact(a, loop.x, loop.y)));
    }
    // Row index and loop number agree only before a gap. If the rows hold loops 0, 1, 2 and 90,
    // the last has index 3 and must not take the fourth pair of exact sides.
    if (static_cast<std::size_t>(loop.loop) < exact.size() &&
        i == static_cast<std::size_t>(loop.loop)) {
      row.x_fraction = FractionText(loop.x, exact[i].x);
      row.y_fraction = FractionText(loop.y, exact[i].y);
    }
    lesson.rows.push_back(std::move(row));
  }
  if (run.trace.left_out > 0) {
    // One more than the traced loops because the start row stands before them.
    lesson.left_out_after = kTracedLoops + 1;
    lesson.left_out = texts::LessonLeftOut(run.trace.left_out);
  }
  // Comes after the rows and the left-out mark are set; LessonShown calls it again when it changes
  // them.
  PutOnPaper(lesson);
  // Replaces the note LessonOf set for a lesson without a run.
  lesson.note = run.trace.loops.empty() ? texts::kLessonNoLoops : "";
  const std::int32_t places = lesson.places;
  const std::string power = places > 0 ? PowerOfTen(places) : "";
  lesson.bound_value = shown(run.trace.bound);
  lesson.bound = texts::LessonBound(separator, power, lesson.bound_value);
  const HeronTrace& trace = run.trace;
  if (trace.iterated && !trace.loops.empty()) {
    // The rounding starts from the last loop's y, so it is shown only where the run iterated and
    // has a traced loop.
    const double side = trace.loops.back().y;
    lesson.steps.push_back(texts::LessonScaledStep(separator, power, shown(trace.scaled),
                                                   !ScaledIsExact(side, std::max(places, 0),
                                                                  trace.scaled)));
    if (trace.cut) {
      // With a result, the steps end in the very text the window shows, not in a second formatting
      // of the same number.
      const std::string window =
          run.result ? ResultTextsOf(*run.result, separator).root : shown(trace.root);
      if (places > 0) {
        lesson.steps.push_back(texts::LessonCutStep(shown(trace.truncated)));
        lesson.steps.push_back(texts::LessonDividedStep(
            power, window, !DividedIsExact(trace.truncated, places, trace.root)));
      } else {
        // Without places there is no power to divide by, so the cut value is already the final
        // one.
        lesson.steps.push_back(texts::LessonCutStep(window));
      }
    }
  }
  // Uses the last row's loop number, since the number of rows is smaller once loops are left out.
  if (run.result) lesson.ended = texts::LessonEnded(lesson.rows.back().loop);
}

}  // namespace

// Fills what does not depend on the start first, then shows exactly one run: the window's, or the
// one from `start`. The early returns leave a lesson with a heading and a note but no rows.
Lesson LessonOf(const ComputeReport& report, std::string_view start) {
  const std::string_view separator = report.separator;
  Lesson lesson;
  lesson.separator = separator;
  lesson.heading = texts::kLessonWhy;
  lesson.note = texts::kLessonEmpty;
  if (report.refused) {
    lesson.explanation = ExplanationOf(*report.refused, separator);
    return lesson;
  }
  // Everything below reads both the outcome and its trace.
  if (!report.outcome || report.outcome->trace == nullptr) return lesson;
  const RunOutcome& outcome = *report.outcome;
  if (outcome.result) lesson.heading = texts::kLessonWhyResult;
  const ComputeInputs& inputs = report.inputs;
  lesson.radicand = inputs.radicand;
  lesson.places = inputs.places;
  lesson.result = outcome.result.has_value();
  lesson.shown_radicand = SchoolText(inputs.radicand, separator);
  lesson.caption = texts::LessonCaption(report.radicand_text, inputs.places);
  // Where the text is no number, the stored note, the nesting and the exact fractions are all left
  // out, while the rows still come from the double.
  const std::optional<ExactDecimal> typed = TypedNumber(report.radicand_text, separator);
  if (typed) lesson.stored = StoredNote(*typed, inputs.radicand, separator);
  lesson.explanation = ExplanationOf(inputs, outcome, *outcome.trace, separator);
  if (typed) NestIn(lesson, *typed, outcome);

  // The fallback whenever `start` is blank, unreadable or gives no first rectangle, so the view
  // still has rows beside the reason in lesson.start.
  const auto window_run = [&] {
    lesson.rule = texts::LessonRule(lesson.shown_radicand, false);
    ShowRun(lesson, {{inputs.radicand, 1}, false, *outcome.trace, outcome.result}, typed,
            std::nullopt);
  };
  if (start.find_first_not_of(' ') == std::string_view::npos) {
    window_run();
    return lesson;
  }
  // A start of the view's own: read as the radicand is, then run from it.
  double x0 = 0;
  try {
    x0 = RadicandOf(start, separator);
  } catch (const Exception&) {
    window_run();
    lesson.start = texts::LessonStartUnread(start, separator);
    return lesson;
  }
  const std::string shown_start = SchoolText(x0, separator);
  HeronStart from{};
  try {
    // The second side is the radicand divided by x0, which may not fit a double: 1e200 with a
    // start of 1e-200 would need 1e400.
    from = StartFrom(inputs.radicand, x0);
  } catch (const HeronFault& fault) {
    window_run();
    lesson.start = fault.fault() == Fault::kOverflow ? texts::LessonStartOverflow(shown_start)
                                                     : texts::LessonStartNoQuotient(shown_start);
    return lesson;
  }
  HeronTrace trace;
  std::optional<HeronResult> result;
  HeronOptions options;
  options.max_loops = kStartLoops;
  try {
    // The trace is filled through its reference, so loops recorded before a fault can still be
    // shown; `result` then stays empty and no end is announced.
    result = TracedHeronRootFrom(inputs.radicand, from, inputs.places, trace, options);
  } catch (const HeronFault&) {
  }
  lesson.rule = texts::LessonRule(lesson.shown_radicand, true);
  // The start's text is read again as an exact decimal because x0 is already rounded to a double,
  // which would spoil the fractions.
  ShowRun(lesson, {from, true, trace, result}, typed, TypedNumber(start, separator));
  lesson.start_compared = texts::LessonStartCompared(
      shown_start, result ? std::optional<std::int32_t>(result->loops) : std::nullopt,
      outcome.result ? std::optional<std::int32_t>(outcome.result->loops) : std::nullopt);
  return lesson;
}

// Takes the old lesson by value and returns it with only the heading, explanation and result flag
// changed when the report has no traced run; otherwise the new lesson replaces it whole.
Lesson LessonAfter(Lesson shown, const ComputeReport& report, std::string_view start) {
  Lesson lesson = LessonOf(report, start);
  if (report.outcome && report.outcome->trace != nullptr) return lesson;
  shown.heading = std::move(lesson.heading);
  shown.explanation = std::move(lesson.explanation);
  shown.result = false;
  return shown;
}

Lesson LessonShown(const Lesson& lesson, std::size_t rows, bool stepwise) {
  Lesson shown = lesson;
  // Shown all at once, the lesson keeps every part except the message that the last loop has been
  // reached.
  if (!stepwise) {
    shown.ended.clear();
    return shown;
  }
  // Also keeps the resize below from adding blank rows.
  if (rows >= lesson.rows.size()) return shown;
  shown.rows.resize(rows);
  // The marks were set for the full table, so they are reset before PutOnPaper lays out the
  // shorter one.
  for (LessonRow& row : shown.rows) row.on_paper = true;
  // The mark needs a visible row after it. With a mark after row 21, showing 21 rows drops it and
  // showing 22 keeps it.
  if (shown.left_out_after >= rows) {
    shown.left_out_after = 0;
    shown.left_out.clear();
  }
  PutOnPaper(shown);
  shown.steps.clear();
  // Only the comparison goes, since it names Heron's loop count; the nesting and its lines stay.
  shown.nesting_compared.clear();
  shown.start_compared.clear();
  shown.heading.clear();
  shown.explanation.clear();
  shown.ended.clear();
  return shown;
}

}  // namespace heron
