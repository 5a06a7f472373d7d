// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commands.h"

#include <cmath>

#include "core/conversions.h"
#include "core/errors.h"

namespace heron {

// Carries a compute from the field texts to the result texts: Compute calls ReadInputs,
// ComputeRoot and WriteResults in turn, with one separator for reading and writing. Errors travel
// as exceptions, so one from the first two steps leaves the earlier results standing. ComputeRoot
// catches a HeronFault and lets RaiseFault choose the exception that replaces it.
void RaiseFault(Fault fault, bool negative_radicand) {
  switch (fault) {
    case Fault::kZeroDivide:
      throw EZeroDivide();
    case Fault::kInvalidOp:
      throw EInvalidOp();
    case Fault::kOverflow:
      throw EOverflow();
    case Fault::kNeverEnds:
      throw ENoConvergence(negative_radicand);
    case Fault::kStopped:
      // A stop falls out of the switch to the EAbort below.
      break;
  }
  throw EAbort();
}

ComputeInputs ReadInputs(const Fields& fields, std::string_view separator) {
  const double radicand = RoundToDouble(TextToFloat(fields.text(Field::Edit1), separator));
  // "1E400" converts as an Extended but becomes infinite as a double. This is tested before Edit2
  // is read, so the overflow wins over a bad place count.
  if (std::isinf(radicand)) throw EOverflow();
  return {radicand, TextToInteger(fields.text(Field::Edit2))};
}

HeronResult ComputeRoot(const ComputeInputs& inputs, const HeronOptions& options) {
  try {
    return HeronRoot(inputs.radicand, inputs.places, options);
  } catch (const HeronFault& fault) {
    RaiseFault(fault.fault(), inputs.radicand < 0);
  }
}

void WriteResults(Fields& fields, const HeronResult& result, std::string_view separator) {
  fields.setText(Field::Edit3, FloatToText(result.root, separator));
  fields.setText(Field::Edit4, IntegerToText(result.loops));
}

void Compute(Fields& fields, const ComputeOptions& options) {
  const ComputeInputs inputs = ReadInputs(fields, options.separator);
  WriteResults(fields, ComputeRoot(inputs, options.heron), options.separator);
}

void Clear(Fields& fields) {
  fields.setText(Field::Edit1, "1");
  fields.setText(Field::Edit2, "1");
  fields.setText(Field::Edit3, "");
}

void End(Fields& fields) { fields.requestClose(); }

}  // namespace heron
