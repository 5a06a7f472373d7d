// SPDX-License-Identifier: GPL-3.0-or-later
// The whole compute command against the exact model: for two field texts
// and a separator, the same root text and loop count, or the same error with
// the same message, byte for byte. A difference is a finding; both answers
// are printed before the run stops, and libFuzzer keeps the input.
//
// The input: one byte of flags, then the radicand's text, a tab, and the
// places' text. The flags choose the separator and whether each text is
// shaped into the characters of its grammar, so that most inputs are numbers
// and the rest explore what is refused.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/run/commands.h"
#include "core/texts/errors.h"
#include "tests/reference/command_model.h"

namespace {

// The model takes some microseconds a loop; runs are cut where the case
// runner's tables cut them, just past radicand 0's 1075 loops.
constexpr std::int32_t kMaxLoops = 1200;

constexpr std::string_view kSeparators[] = {",", ".", "\xD9\xAB"};  // the last: U+066B

// Every byte outside `alphabet` becomes one of its characters.
std::string Shaped(std::string_view text, std::string_view alphabet) {
  std::string shaped(text);
  for (char& c : shaped) {
    if (alphabet.find(c) == std::string_view::npos) {
      c = alphabet[static_cast<unsigned char>(c) % alphabet.size()];
    }
  }
  return shaped;
}

heron::reference::Answer Ours(const std::string& radicand, const std::string& places,
                              std::string_view separator) {
  heron::FieldTexts fields;
  fields.setText(heron::Field::Edit1, radicand);
  fields.setText(heron::Field::Edit2, places);
  heron::ComputeOptions options;
  options.separator = separator;
  options.heron.max_loops = kMaxLoops;
  try {
    heron::Compute(fields, options);
  } catch (const heron::Exception& error) {
    return {false, "", "", error.message()};
  }
  return {true, fields.text(heron::Field::Edit3), fields.text(heron::Field::Edit4), ""};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const std::uint8_t flags = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t tab = rest.find('\t');
  std::string radicand(rest.substr(0, tab));
  std::string places(tab == std::string_view::npos ? "" : rest.substr(tab + 1));
  const std::string_view separator = kSeparators[(flags & 3) % 3];
  if ((flags & 4) != 0) radicand = Shaped(radicand, std::string("0123456789Ee+- ") + ",.");
  if ((flags & 8) != 0) places = Shaped(places, "0123456789+- $xX");

  const heron::reference::Answer ours = Ours(radicand, places, separator);
  const heron::reference::Answer model =
      heron::reference::Compute(radicand, places, separator, kMaxLoops);
  if (ours != model) {
    std::fprintf(stderr, "radicand \"%s\", places \"%s\", separator \"%s\"\n",
                 radicand.substr(0, 200).c_str(), places.substr(0, 200).c_str(),
                 std::string(separator).c_str());
    std::fprintf(stderr, "ours:  %s\nmodel: %s\n", ToString(ours).substr(0, 300).c_str(),
                 ToString(model).substr(0, 300).c_str());
    std::abort();
  }
  return 0;
}
