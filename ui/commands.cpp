// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands.h"

#include <cmath>

#include "core/errors.h"
#include "ui/conversions.h"

namespace heron {

// Carries out the form's commands on Fields. Compute converts both inputs and runs HeronRoot
// before it writes a result, so a throw from those steps leaves Edit3 and Edit4 as they were.
void Compute(Fields& fields, const ComputeOptions& options) {
  const double radicand = Store(TextToFloat(fields.text(Field::Edit1), options.separator));
  // Tested before Edit2 is read, so an overflow in Edit1 is reported first.
  if (std::isinf(radicand)) throw EOverflow();
  const std::int32_t places = TextToInteger(fields.text(Field::Edit2));
  const HeronResult result = HeronRoot(radicand, places, options.heron);
  fields.setText(Field::Edit3, FloatToText(result.root, options.separator));
  fields.setText(Field::Edit4, IntegerToText(result.loops));
}

void Clear(Fields& fields) {
  fields.setText(Field::Edit1, "1");
  fields.setText(Field::Edit2, "1");
  fields.setText(Field::Edit3, "");
}

void End(Fields& fields) { fields.requestClose(); }

}  // namespace heron
