// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/commands.h"

#include <cmath>

#include "core/numbers/conversions.h"
#include "core/texts/errors.h"

namespace heron {

// Carries one compute from the input fields to the result fields. Compute reads both inputs,
// passes them to ComputeRoot and writes the texts of the result, with the same separator for
// reading and writing. Failures travel as exceptions: conversions raise their own, and ComputeRoot
// turns a HeronFault into the program's error through RaiseFault.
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
      break;
  }
  // Reached through the break for kStopped; the function must not return, as its declaration is
  // [[noreturn]].
  throw EAbort();
}

double RadicandOf(std::string_view text, std::string_view separator) {
  const double radicand = RoundToDouble(TextToFloat(text, separator));
  // A number can fit the wider type and still round to infinity as a double, as 1e400 does.
  if (std::isinf(radicand)) throw EBeyondDoubles(std::signbit(radicand));
  return radicand;
}

std::int32_t PlacesOf(std::string_view text) { return TextToInteger(text); }

ComputeInputs ReadInputs(const Fields& fields, std::string_view separator) {
  const double radicand = RadicandOf(fields.text(Field::Edit1), separator);
  // Converted second, so where both texts are bad the error raised is Edit1's.
  return {radicand, PlacesOf(fields.text(Field::Edit2))};
}

HeronResult ComputeRoot(const ComputeInputs& inputs, const HeronOptions& options) {
  try {
    return HeronRoot(inputs.radicand, inputs.places, options);
  } catch (const HeronFault& fault) {
    RaiseFault(fault.fault(), inputs.radicand < 0);
  }
}

ResultTexts ResultTextsOf(const HeronResult& result, std::string_view separator) {
  return {FloatToText(result.root, separator), IntegerToText(result.loops)};
}

void WriteResults(Fields& fields, const HeronResult& result, std::string_view separator) {
  const ResultTexts texts = ResultTextsOf(result, separator);
  fields.setText(Field::Edit3, texts.root);
  fields.setText(Field::Edit4, texts.loops);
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
