// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/explanation.h"

#include <cmath>
#include <limits>

#include "core/lesson/fewer_places.h"
#include "core/lesson/lesson_texts.h"
#include "core/numbers/school_notation.h"

namespace heron {

// Turns a refused text or a run's fault into a sentence for the pupil, choosing one of the lesson
// texts and filling it with numbers formatted in the caller's separator. One overload needs only
// the refusal; the other reads the inputs, the outcome and the trace together, so all three must
// come from the same run. Several faults also get FewerPlacesAdvice appended, which repeats the
// compute, so these calls cost more than formatting.
std::string ExplanationOf(const ComputeReport::Refused& refused, std::string_view separator) {
  switch (refused.refusal) {
    case Refusal::kNotAnInteger:
      return texts::ExplainNotAnInteger(refused.text, separator);
    case Refusal::kNotAFloat:
      return texts::ExplainNotAFloat(refused.text, separator);
    case Refusal::kBeyondReading:
      return texts::ExplainBeyondReading(separator, refused.negative);
    case Refusal::kExponentBeyondReading:
      return texts::ExplainExponentBeyondReading();
    case Refusal::kBeyondDoubles:
      return texts::ExplainBeyondDoubles(
          separator, SchoolText(std::numeric_limits<double>::max(), separator),
          refused.negative);
  }
  return {};
}

std::string ExplanationOf(const ComputeInputs& inputs, const RunOutcome& outcome,
                          const HeronTrace& trace, std::string_view separator) {
  const auto shown = [separator](double value) { return SchoolText(value, separator); };
  if (outcome.result) {
    if (inputs.radicand < 0) {
      return texts::ExplainNoRootShown(shown(inputs.radicand), shown(trace.bound));
    }
    return {};
  }
  switch (outcome.fault) {
    case Fault::kNeverEnds: {
      if (inputs.radicand < 0) return texts::ExplainNoRealRoot(shown(inputs.radicand));
      // Starting at infinity lets the first finite difference win, and the strict comparison keeps
      // the earliest loop among equals. Only loops kept in the trace are searched.
      double closest = std::numeric_limits<double>::infinity();
      double side = 0;
      for (const TracedLoop& loop : trace.loops) {
        if (loop.difference < closest) {
          closest = loop.difference;
          side = loop.y;
        }
      }
      // The distance from this side to the next double above it, the finest step possible there:
      // for a side of 1 it is about 2.2e-16.
      const double gap = std::nextafter(side, std::numeric_limits<double>::infinity()) - side;
      return texts::ExplainNoCloser(shown(closest), shown(side), shown(gap), inputs.places,
                                    shown(trace.bound)) +
             FewerPlacesAdvice(inputs, separator);
    }
    case Fault::kInvalidOp:
      // One fault has two explanations, and trace.scaled is used only where the trace says the run
      // iterated.
      if (!trace.iterated) return texts::ExplainZeroByZero() + FewerPlacesAdvice(inputs, separator);
      return texts::ExplainCutBeyond(separator, inputs.places > 0 ? PowerOfTen(inputs.places) : "",
                                     shown(trace.scaled)) +
             FewerPlacesAdvice(inputs, separator);
    case Fault::kOverflow:
      return texts::ExplainScaledOverflow(separator, PowerOfTen(inputs.places)) +
             FewerPlacesAdvice(inputs, separator);
    case Fault::kZeroDivide:
      return texts::ExplainFirstMeanZero(shown(inputs.radicand));
    case Fault::kStopped:
      return {};
  }
  return {};
}

}  // namespace heron
