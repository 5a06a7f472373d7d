// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/compute_report.h"

#include <utility>

namespace heron {

// Sorts an error into a refusal by trying casts in turn, where the first match returns; both range
// errors hand on their sign, and the field decides the kind only for a plain conversion error.
std::optional<ComputeReport::Refused> RefusalOf(const Exception& error, Field field,
                                                std::string text) {
  using Refused = ComputeReport::Refused;
  if (const auto* beyond = dynamic_cast<const EBeyondDoubles*>(&error)) {
    return Refused{Refusal::kBeyondDoubles, std::move(text), beyond->negative()};
  }
  if (const auto* beyond = dynamic_cast<const EBeyondReading*>(&error)) {
    return Refused{beyond->limit() == EBeyondReading::Limit::kMagnitude
                       ? Refusal::kBeyondReading
                       : Refusal::kExponentBeyondReading,
                   std::move(text), beyond->negative()};
  }
  // Asked last, so that an error also matching a cast above keeps its range refusal.
  if (dynamic_cast<const EConvertError*>(&error) != nullptr) {
    return Refused{field == Field::Edit1 ? Refusal::kNotAFloat : Refusal::kNotAnInteger,
                   std::move(text), false};
  }
  return std::nullopt;
}

}  // namespace heron
