// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/case_runner.h"

#include <algorithm>

#include "core/numbers/separator.h"
#include "core/numbers/shortest.h"
#include "core/run/commands.h"
#include "core/run/tab_separated.h"
#include "core/run/traced_compute.h"
#include "core/texts/error_text.h"
#include "core/texts/errors.h"

namespace heron {
namespace {

// One line a kept loop: "loop", the loop, sides x and y as ShortestText
// writes them, and the correct digits or "-", tab-separated.
std::string TraceLines(const HeronTrace& trace) {
  std::string lines;
  for (const TracedLoop& loop : trace.loops) {
    lines += "loop\t" + std::to_string(loop.loop) + "\t" + ShortestText(loop.x) + "\t" +
             ShortestText(loop.y) + "\t" +
             (loop.correct_digits ? std::to_string(*loop.correct_digits) : "-") + "\n";
  }
  return lines;
}

}  // namespace

std::string RunCase(std::string_view line, std::int32_t max_loops, bool trace) {
  std::vector<std::string> columns = Columns(line);
  // A line with fewer than two columns gets empty texts for the missing ones; columns after the
  // third are ignored.
  columns.resize(std::max<std::size_t>(columns.size(), 2));

  FieldTexts fields;
  fields.setText(Field::Edit1, columns[0]);
  fields.setText(Field::Edit2, columns[1]);
  ComputeOptions options;
  if (columns.size() > 2) {
    // Thrown outside both try blocks below, so a BadCase reaches the caller instead of becoming an
    // error answer.
    if (columns[2].empty()) throw BadCase("the separator column is empty");
    if (!IsSingleCharacter(columns[2])) {
      throw BadCase("the separator \"" + Escape(columns[2]) + "\" is more than one character");
    }
    options.separator = columns[2];
  }
  options.heron.max_loops = max_loops;
  std::string lines;
  if (trace) {
    // The trace is a run of its own, ahead of the real one. If it raises, its lines stay empty and
    // the exception is dropped, because Compute below decides the answer from the same fields and
    // options.
    try {
      lines = TraceLines(*TraceCompute(ReadInputs(fields, options.separator), options.heron).trace);
    } catch (const Exception&) {
    }
  }
  try {
    Compute(fields, options);
  } catch (const Exception& error) {
    // The trace lines already end in a line break, so the answer follows directly; it has none
    // itself, which leaves ending the line to the caller.
    return lines + "error\t" + Escape(ErrorBoxText(error.message()));
  }
  return lines + "ok\t" + Escape(fields.text(Field::Edit3)) + "\t" +
         Escape(fields.text(Field::Edit4));
}

}  // namespace heron
