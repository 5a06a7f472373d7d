// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/worker_messages.h"

#include <array>
#include <charconv>
#include <memory>
#include <vector>

#include "core/run/tab_separated.h"
#include "math/bits.h"

namespace heron {
namespace {

// Writes and reads the text messages that pass between page and worker. The writers join words
// through Line, with doubles spelled by Bits; the reader goes the other way, as LinesOf splits the
// text, Words converts single words, and OutcomeOf assembles an outcome from TraceOf and LoopOf. A
// step that fails gives nullopt, which its caller passes up. Words holds views into the message,
// so the text must stay alive while it is read; the message returned owns its values.
constexpr std::array<std::string_view, 5> kFaultNames = {"zero-divide", "invalid-op", "overflow",
                                                         "never-ends", "stopped"};
// The names are indexed by the value of Fault, in writing and in FaultNamed, so they must stand in
// the enumerators' order. This checks the count only, not the order.
static_assert(static_cast<std::size_t>(Fault::kStopped) + 1 == kFaultNames.size());

// Fills the digits from the last to the first, four bits at a time, so leading zeros stay and the
// word has the 16 digits that number() demands: 1.0 gives 3ff0000000000000.
std::string Bits(double value) {
  std::uint64_t bits = BitCast<std::uint64_t>(value);
  std::string digits(16, '0');
  for (int i = 15; i >= 0; --i, bits >>= 4) {
    digits[static_cast<std::size_t>(i)] = "0123456789abcdef"[bits & 15];
  }
  return digits;
}

std::string Flag(bool value) { return value ? "1" : "0"; }

// Joins the words unescaped, so none may hold a tab or a newline. The first must not be empty, or
// the tab after it would be left out.
std::string Line(std::initializer_list<std::string_view> words) {
  std::string line;
  for (const std::string_view word : words) {
    if (!line.empty()) line += '\t';
    line += word;
  }
  return line + '\n';
}

// The words of one line, read strictly: nothing is half-read.
class Words {
 public:
  explicit Words(std::vector<std::string_view> words) : words_(std::move(words)) {}

  // Index 0 exists for every line from LinesOf, as splitting even an empty line gives one column.
  // The other accessors do not check their index, so callers compare size() first.
  std::string_view name() const { return words_[0]; }
  std::string_view word(std::size_t i) const { return words_[i]; }
  std::size_t size() const { return words_.size(); }

  std::optional<double> number(std::size_t i) const {
    const std::string_view digits = words_[i];
    if (digits.size() != 16) return std::nullopt;
    // from_chars would take uppercase digits too; this holds the word to the spelling Bits writes.
    // Sixteen such digits always fit 64 bits.
    for (const char c : digits) {
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    const auto bits = whole<std::uint64_t>(i, 16);
    return bits ? std::optional<double>(BitCast<double>(*bits)) : std::nullopt;
  }

  template <typename Integer>
  std::optional<Integer> whole(std::size_t i, int base = 10) const {
    const std::string_view text = words_[i];
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The conversion must use up the whole word: "12x" stops early and is refused, and 2147483648
    // is out of range for a 32-bit integer.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
      return std::nullopt;
    }
    return value;
  }

  std::optional<bool> flag(std::size_t i) const {
    if (words_[i] == "0") return false;
    if (words_[i] == "1") return true;
    return std::nullopt;
  }

 private:
  std::vector<std::string_view> words_;
};

// The lines of a message, each ended by a newline; none for a text that is
// not so.
std::optional<std::vector<Words>> LinesOf(std::string_view text) {
  // The final newline makes every find below succeed; without it, end + 1 would wrap to 0 and the
  // loop would never finish. A text that passes also gives at least one line, which the callers
  // rely on when they take the first.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  std::vector<Words> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(SplitAtTabs(text.substr(0, end)));
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<Fault> FaultNamed(std::string_view name) {
  for (std::size_t i = 0; i < kFaultNames.size(); ++i) {
    if (kFaultNames[i] == name) return static_cast<Fault>(i);
  }
  return std::nullopt;
}

// The trace, and how many loops it kept.
std::optional<std::pair<HeronTrace, std::size_t>> TraceOf(const Words& line) {
  if (line.name() != "trace" || line.size() != 9) return std::nullopt;
  const auto bound = line.number(1);
  const auto left_out = line.whole<std::int64_t>(2);
  const auto iterated = line.flag(3);
  const auto scaled = line.number(4);
  const auto cut = line.flag(5);
  const auto truncated = line.number(6);
  const auto root = line.number(7);
  const auto kept = line.whole<std::size_t>(8);
  // Only left_out needs a sign check here: kept is read as an unsigned type, for which from_chars
  // takes no minus sign.
  if (!bound || !left_out || *left_out < 0 || !iterated || !scaled || !cut || !truncated || !root ||
      !kept) {
    return std::nullopt;
  }
  HeronTrace trace;
  trace.bound = *bound;
  trace.left_out = *left_out;
  trace.iterated = *iterated;
  trace.scaled = *scaled;
  trace.cut = *cut;
  trace.truncated = *truncated;
  trace.root = *root;
  return std::pair{std::move(trace), *kept};
}

std::optional<TracedLoop> LoopOf(const Words& line) {
  if (line.size() != 6 || line.name() != "loop") return std::nullopt;
  const auto loop = line.whole<std::int32_t>(1);
  const auto x = line.number(2);
  const auto y = line.number(3);
  const auto difference = line.number(4);
  if (!loop || !x || !y || !difference) return std::nullopt;
  std::optional<int> digits;
  // A dash leaves digits empty, which is not the same as 0.
  if (line.word(5) != "-") {
    digits = line.whole<int>(5);
    if (!digits || *digits < 0) return std::nullopt;
  }
  return TracedLoop{*loop, *x, *y, *difference, digits};
}

std::optional<RunOutcome> OutcomeOf(const std::vector<Words>& lines) {
  RunOutcome outcome;
  const Words& first = lines[0];
  if (first.name() == "root" && first.size() == 3) {
    const auto root = first.number(1);
    const auto loops = first.whole<std::int32_t>(2);
    if (!root || !loops) return std::nullopt;
    // A root line carries no fault, so outcome.fault keeps its default, kStopped. Whether result
    // is set tells success, not the fault.
    outcome.result = HeronResult{*root, *loops};
  } else if (first.name() == "fault" && first.size() == 2) {
    const auto fault = FaultNamed(first.word(1));
    if (!fault) return std::nullopt;
    outcome.fault = *fault;
  } else {
    return std::nullopt;
  }
  if (lines.size() < 2) return std::nullopt;
  auto traced = TraceOf(lines[1]);
  // The first two lines are the outcome and the trace, so a trace that kept 3 loops needs exactly
  // 5 lines; a message cut off between lines fails here.
  if (!traced || traced->second != lines.size() - 2) return std::nullopt;
  HeronTrace& trace = traced->first;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::optional<TracedLoop> loop = LoopOf(lines[i]);
    if (!loop) return std::nullopt;
    trace.loops.push_back(*loop);
  }
  outcome.trace = std::make_shared<const HeronTrace>(std::move(trace));
  return outcome;
}

}  // namespace

std::string RunMessage(const ComputeInputs& inputs) {
  return Line({"run", Bits(inputs.radicand), std::to_string(inputs.places)});
}

std::string ReadyMessage() { return Line({"ready"}); }

std::string ProgressMessage(std::int32_t loops) {
  return Line({"progress", std::to_string(loops)});
}

std::string OutcomeMessage(const RunOutcome& outcome) {
  // A result takes precedence: where one is set, the fault is not written.
  std::string text =
      outcome.result
          ? Line({"root", Bits(outcome.result->root), std::to_string(outcome.result->loops)})
          : Line({"fault", kFaultNames[static_cast<std::size_t>(outcome.fault)]});
  // OutcomeOf demands a trace line, so an outcome without a trace sends a default one. It comes
  // back as an empty trace, not as a null pointer.
  const HeronTrace none;
  const HeronTrace& trace = outcome.trace != nullptr ? *outcome.trace : none;
  text += Line({"trace", Bits(trace.bound), std::to_string(trace.left_out), Flag(trace.iterated),
                Bits(trace.scaled), Flag(trace.cut), Bits(trace.truncated), Bits(trace.root),
                std::to_string(trace.loops.size())});
  for (const TracedLoop& loop : trace.loops) {
    text +=
        Line({"loop", std::to_string(loop.loop), Bits(loop.x), Bits(loop.y), Bits(loop.difference),
              loop.correct_digits ? std::to_string(*loop.correct_digits) : "-"});
  }
  return text;
}

std::optional<WorkerMessage> ReadWorkerMessage(std::string_view text) {
  const std::optional<std::vector<Words>> lines = LinesOf(text);
  if (!lines) return std::nullopt;
  const Words& first = lines->front();
  const bool alone = lines->size() == 1;
  if (first.name() == "run") {
    if (!alone || first.size() != 3) return std::nullopt;
    const auto radicand = first.number(1);
    const auto places = first.whole<std::int32_t>(2);
    if (!radicand || !places) return std::nullopt;
    return ComputeInputs{*radicand, *places};
  }
  if (first.name() == "ready") {
    if (!alone || first.size() != 1) return std::nullopt;
    return WorkerReady{};
  }
  if (first.name() == "progress") {
    if (!alone || first.size() != 2) return std::nullopt;
    const auto loops = first.whole<std::int32_t>(1);
    if (!loops || *loops < 0) return std::nullopt;
    return WorkerProgress{*loops};
  }
  // Any other first word ends up here, and OutcomeOf refuses those it does not know.
  std::optional<RunOutcome> outcome = OutcomeOf(*lines);
  if (!outcome) return std::nullopt;
  return std::move(*outcome);
}

}  // namespace heron
