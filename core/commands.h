// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/fields.h"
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
