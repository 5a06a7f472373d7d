// SPDX-License-Identifier: GPL-3.0-or-later
// The compute command over two arbitrary field texts: both output fields are
// written or none, and every error is a documented one with its message.
#include <cstdint>
#include <string>

#include "core/run/commands.h"
#include "core/texts/errors.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Cuts the fuzzer's bytes into two field texts, runs heron::Compute on them and checks the fields
// afterwards. Marker texts placed in the output fields beforehand show whether they were written.
// Documented accepts only exact messages, two of which must quote the field's text byte for byte.
bool Documented(const std::string& message, const std::string& radicand,
                const std::string& places) {
  return message == "'" + radicand + "' ist kein gültiger Gleitkommawert" ||
         message == "'" + places + "' ist kein gültiger Integerwert" ||
         message == "Gleitkommadivision durch Null" || message == "Gleitkommaüberlauf" ||
         message == "Ungültige Gleitkommaoperation" ||
         message == "Eine negative Zahl hat keine reelle Wurzel" ||
         message ==
             "Die gewünschte Genauigkeit ist nicht erreichbar: die Näherung kommt nicht "
             "mehr weiter";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Returning -1 keeps the input out of libFuzzer's corpus; the split below needs at least one
  // byte.
  if (size == 0) return -1;
  // The first byte says where the radicand ends.
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Clamped to the bytes there are: a first byte of 200 with 10 bytes following gives all 10 to
  // the radicand and leaves places empty.
  const std::size_t split = data[0] < rest.size() ? data[0] : rest.size();
  const std::string radicand = rest.substr(0, split);
  const std::string places = rest.substr(split);

  heron::FieldTexts fields;
  fields.setText(heron::Field::Edit1, radicand);
  fields.setText(heron::Field::Edit2, places);
  // The leading control byte makes the markers unlike any root or count text, so an untouched
  // field can be told from a written one.
  fields.setText(heron::Field::Edit3, "\x01root");
  fields.setText(heron::Field::Edit4, "\x01count");
  heron::ComputeOptions options;
  options.heron.max_loops = 5000;
  try {
    heron::Compute(fields, options);
    FUZZ_CHECK(fields.text(heron::Field::Edit3) != "\x01root");
    const std::string count = fields.text(heron::Field::Edit4);
    // The count must be plain digits without grouping, and at least one loop must have run.
    FUZZ_CHECK(!count.empty() && count.find_first_not_of("0123456789") == std::string::npos &&
               count != "0");
  } catch (const heron::EAbort&) {
    FUZZ_CHECK(false);  // nothing here can cancel
  } catch (const heron::Exception& error) {
    FUZZ_CHECK(Documented(error.message(), radicand, places));
    FUZZ_CHECK(fields.text(heron::Field::Edit3) == "\x01root");
    FUZZ_CHECK(fields.text(heron::Field::Edit4) == "\x01count");
  }
  // Reached after success and after an error alike: the input fields must keep their text either
  // way.
  FUZZ_CHECK(fields.text(heron::Field::Edit1) == radicand);
  FUZZ_CHECK(fields.text(heron::Field::Edit2) == places);
  return 0;
}
