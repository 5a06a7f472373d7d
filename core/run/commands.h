// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/window/fields.h"
#include "math/heron.h"

namespace heron {

struct ComputeOptions {
  std::string separator = ",";
  HeronOptions heron;
};

// The two inputs of a compute, converted.
struct ComputeInputs {
  double radicand;
  std::int32_t places;
};

// The radicand of Edit1's text, converted and stored as a double. Raises the
// conversion's error, or EOverflow where the store overflows.
double RadicandOf(std::string_view text, std::string_view separator);
// The places of Edit2's text. Raises the conversion's error.
std::int32_t PlacesOf(std::string_view text);

// Reads the radicand from Edit1 and the places from Edit2 and converts them,
// in that order. Raises the radicand's conversion error, the overflow of its
// store as a double, or the places' conversion error.
ComputeInputs ReadInputs(const Fields& fields, std::string_view separator);

// A fault of HeronRoot as the program's error: EZeroDivide, EOverflow,
// EInvalidOp, ENoConvergence (its message says whether the radicand was
// negative), and EAbort for a stop.
[[noreturn]] void RaiseFault(Fault fault, bool negative_radicand);

// HeronRoot, with its faults raised as the program's errors: EZeroDivide,
// EOverflow, EInvalidOp, ENoConvergence, and EAbort when the progress report
// said stop.
HeronResult ComputeRoot(const ComputeInputs& inputs, const HeronOptions& options);

// The texts of a result: the root's for Edit3, the loop count's for Edit4.
struct ResultTexts {
  std::string root;
  std::string loops;
};
ResultTexts ResultTextsOf(const HeronResult& result, std::string_view separator);

// The root into Edit3, then the loop count into Edit4.
void WriteResults(Fields& fields, const HeronResult& result, std::string_view separator);

// Reads, computes and writes. Raises the first error on the way and then
// writes no field.
void Compute(Fields& fields, const ComputeOptions& options);

// Edit1 and Edit2 back to "1", Edit3 emptied; Edit4 keeps its text.
void Clear(Fields& fields);

// Asks the window to close.
void End(Fields& fields);

}  // namespace heron
