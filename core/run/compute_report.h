// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a compute came to, for a view that shows how it came about (the
// page's lesson view).

#include <optional>
#include <string>

#include "core/run/commands.h"
#include "core/run/run.h"
#include "core/texts/errors.h"
#include "core/window/fields.h"

namespace heron {

// Why the reading refused a field's text: the radicand's conversion error
// for a text not in a number's form, for a number beyond the 80-bit range
// or with an exponent of 5000 or more, the overflow of its store as a
// double; the places' conversion error.
enum class Refusal {
  kNotAFloat,
  kBeyondReading,
  kExponentBeyondReading,
  kBeyondDoubles,
  kNotAnInteger
};

struct ComputeReport {
  struct Refused {
    Refusal refusal;
    std::string text;       // the field's, as read
    bool negative = false;  // for a number beyond a range: its sign
  };
  // The reading refused a field's text; or it gave the inputs, and the run
  // ended with its outcome (none where its worker failed).
  std::optional<Refused> refused;
  ComputeInputs inputs{};
  std::optional<RunOutcome> outcome;
  std::string separator;      // the decimal separator that read the texts
  std::string radicand_text;  // Edit1's text as read, where the inputs were
};

// Why the reading of `field`'s text refused it, by the class of the error it
// raised and the field, never by its message; none for an error that is no
// refusal of the text.
std::optional<ComputeReport::Refused> RefusalOf(const Exception& error, Field field,
                                                std::string text);

}  // namespace heron
