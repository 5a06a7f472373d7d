// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view of a compute: every kept loop with its sides, their
// difference and the correct digits, the bound and the rounding's steps,
// and why a compute ended in its message, told with the run's numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/commands.h"
#include "core/fields.h"
#include "math/heron.h"

namespace heron {

// A traced compute: its inputs, what the run went through and how it ended.
struct TracedCompute {
  ComputeInputs inputs{};
  HeronTrace trace;
  std::optional<Fault> fault;
  std::optional<HeronResult> result;  // where it ends with a root
};

// Runs the compute of `inputs` traced; its faults end up in `fault`.
TracedCompute TraceCompute(const ComputeInputs& inputs, const HeronOptions& options = {});

// Exact in text, for the page's worker to hand back: the doubles by their bits.
std::string EncodeTracedCompute(const TracedCompute& traced);
std::optional<TracedCompute> DecodeTracedCompute(std::string_view text);

// The lines that `heron-cases --trace` writes before a case's answer:
// "loop", the loop, sides x and y as ShortestText writes them, and the
// correct digits or "-", tab-separated; one a kept loop.
std::string TraceLines(const HeronTrace& trace);

struct LessonRow {
  std::int32_t loop;
  std::string x, y, difference, digits;  // as shown
  double x_value, y_value;               // for the picture
  std::string picture;                   // the picture in words
};

struct Lesson {
  std::vector<LessonRow> rows;
  std::size_t left_out_after = 0;  // the row after which the left-out loops stand
  std::string left_out;            // "… 123456 Schleifen …", or empty
  std::string bound;               // the bound the difference must pass under
  std::vector<std::string> steps;  // the rounding's steps
  std::optional<double> root;      // the side of the true square, for the picture
  std::string explanation;         // why the compute ended in its message
};

// The table for a spreadsheet: tab-separated for the clipboard, or as CSV
// (semicolons, CR LF, a byte order mark) with the shown decimal separator,
// which German spreadsheets read as numbers.
std::string LessonTabSeparated(const Lesson& lesson);
std::string LessonCsv(const Lesson& lesson);
// The CSV as a data: link, its bytes percent-encoded, the byte order mark
// included.
std::string LessonCsvLink(const Lesson& lesson);

// A link's fragment that sets up an example, "#radikand=2&stellen=10", the
// texts as typed, percent-encoded; and the two texts back from one.
std::string PresetFragment(std::string_view radicand, std::string_view places);
struct Preset {
  std::string radicand, places;
};
std::optional<Preset> PresetOf(std::string_view fragment);

// The lesson of the compute that the fields show: from `traced` when its
// inputs are the fields' own, else (a field refused, or a radicand beyond
// the doubles) from the reading alone, without rows.
Lesson LessonFor(const Fields& fields, const std::optional<TracedCompute>& traced,
                 std::string_view separator);

}  // namespace heron
