// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/fewer_places.h"

#include <algorithm>

#include "core/lesson/lesson_texts.h"
#include "math/heron.h"

namespace heron {
namespace {

// Finds by trial how many places still let a compute end: a bisection runs HeronRoot with
// different counts, taking a HeronFault as failure, and the advice puts its answer into words.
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

}  // namespace

std::optional<std::int32_t> FewerPlacesThatEnd(double radicand, std::int32_t places) {
  // Places of 0 and fewer all round to whole numbers under the same bound;
  // past 400 the bound is 0, which no difference passes.
  if (radicand < 0 || places <= 0 || !Ends(radicand, 0)) return std::nullopt;
  // `ends` is a count that ended, `fails` one taken to fail, so the caller's own places are not
  // tried. With 20 places and 15 the most that end, the trials are 10, 15, 17 and 16, leaving 15.
  std::int32_t ends = 0;
  std::int32_t fails = std::min(places, 401);
  while (fails - ends > 1) {
    const std::int32_t middle = ends + (fails - ends) / 2;
    (Ends(radicand, middle) ? ends : fails) = middle;
  }
  return ends;
}

std::string FewerPlacesAdvice(const ComputeInputs& inputs, std::string_view separator) {
  if (inputs.radicand < 0) return {};
  const std::optional<std::int32_t> fewer = FewerPlacesThatEnd(inputs.radicand, inputs.places);
  std::string cause;
  if (!fewer) {
    try {
      // Run again only to learn which fault occurs at 0 places; if none does, the cause stays
      // empty.
      HeronRoot(inputs.radicand, 0);
    } catch (const HeronFault& fault) {
      cause = fault.fault() == Fault::kNeverEnds ? texts::NoLargerBound(separator)
                                                 : std::string(texts::kSideBeyondCut);
    }
  }
  return texts::ExplainFewerPlaces(fewer, inputs.places, cause);
}

}  // namespace heron
