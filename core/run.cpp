// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "math/bits.h"

namespace heron {
namespace {

// Carries a run's inputs and outcome as one-line texts, and computes the outcome itself. A double
// travels as the hexadecimal digits of its bits, so nothing is rounded on the way; whole numbers
// travel in decimal. The decoders split at single spaces and check the count of words before
// reading them, so a doubled or trailing space, which yields an empty word, makes the text be
// refused.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    if (end == text.size()) return words;
    start = end + 1;
  }
}

}  // namespace

std::string BitsOf(double value) {
  std::uint64_t bits = BitCast<std::uint64_t>(value);
  std::string digits(16, '0');
  // The low four bits come off first, so the digits fill from the end: 1.0 gives
  // "3ff0000000000000".
  for (int i = 15; i >= 0; --i, bits >>= 4)
    digits[static_cast<std::size_t>(i)] = "0123456789abcdef"[bits & 15];
  return digits;
}

std::optional<double> DoubleOf(std::string_view digits) {
  // IntegerOf would also take fewer digits; the fixed length holds the text to what BitsOf writes.
  if (digits.size() != 16) return std::nullopt;
  const std::optional<std::uint64_t> bits = IntegerOf<std::uint64_t>(digits, 16);
  if (!bits) return std::nullopt;
  return BitCast<double>(*bits);
}

RunOutcome ComputeOutcome(const ComputeInputs& inputs, HeronOptions options) {
  try {
    // kStopped merely fills the field here: a result, where present, decides, as in EncodeOutcome.
    return {HeronRoot(inputs.radicand, inputs.places, options), Fault::kStopped};
  } catch (const HeronFault& fault) {
    return {std::nullopt, fault.fault()};
  }
}

std::string EncodeInputs(const ComputeInputs& inputs) {
  return BitsOf(inputs.radicand) + " " + std::to_string(inputs.places);
}

std::optional<ComputeInputs> DecodeInputs(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 2) return std::nullopt;
  const std::optional<double> radicand = DoubleOf(words[0]);
  const std::optional<std::int32_t> places = IntegerOf<std::int32_t>(words[1]);
  if (!radicand || !places) return std::nullopt;
  return ComputeInputs{*radicand, *places};
}

std::string EncodeOutcome(const RunOutcome& outcome) {
  if (outcome.result) {
    return "ok " + BitsOf(outcome.result->root) + " " + std::to_string(outcome.result->loops);
  }
  return "fault " + std::to_string(static_cast<int>(outcome.fault));
}

std::optional<RunOutcome> DecodeOutcome(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() == 3 && words[0] == "ok") {
    const std::optional<double> root = DoubleOf(words[1]);
    const std::optional<std::int32_t> loops = IntegerOf<std::int32_t>(words[2]);
    if (!root || !loops) return std::nullopt;
    return RunOutcome{HeronResult{*root, *loops}, Fault::kStopped};
  }
  if (words.size() == 2 && words[0] == "fault") {
    const std::optional<int> fault = IntegerOf<int>(words[1]);
    // Checked before the cast; a Fault numbered above kStopped would be refused here.
    if (!fault || *fault < 0 || *fault > static_cast<int>(Fault::kStopped)) return std::nullopt;
    return RunOutcome{std::nullopt, static_cast<Fault>(*fault)};
  }
  return std::nullopt;
}

}  // namespace heron
