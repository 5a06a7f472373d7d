// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/conversions.h"
#include "core/error_text.h"
#include "core/errors.h"
#include "core/run.h"
#include "core/shortest.h"
#include "core/tab_separated.h"
#include "core/texts.h"
#include "math/bits.h"

namespace heron {
namespace {

// Records a square root run, carries it as text and turns it into the German explanation, table
// and links that a pupil sees. TraceCompute fills a TracedCompute, which EncodeTracedCompute and
// DecodeTracedCompute can pass through tab-separated lines without losing a bit of its doubles.
// LessonFor then reads the fields again and uses the trace only if it belongs to those inputs;
// Explanation covers faults of the run, OfReading those of the reading. The finished Lesson feeds
// the tab-separated, CSV and link forms. Presets stand apart: they only move the two typed texts
// in and out of a link's fragment.
std::string Join(const std::vector<std::string>& columns) {
  std::string line;
  for (const std::string& column : columns) {
    if (!line.empty()) line += '\t';
    line += column;
  }
  return line + '\n';
}

}  // namespace

// The trace is filled through a reference, so what was recorded before a fault survives it. Either
// `result` or `fault` is set on return; exceptions other than HeronFault pass through to the
// caller.
TracedCompute TraceCompute(const ComputeInputs& inputs, const HeronOptions& options) {
  TracedCompute traced{inputs, {}, std::nullopt, std::nullopt};
  try {
    traced.result = TracedHeronRoot(inputs.radicand, inputs.places, traced.trace, options);
  } catch (const HeronFault& fault) {
    traced.fault = fault.fault();
  }
  return traced;
}

// Each line starts with its kind, and DecodeTracedCompute checks the columns by position, so both
// must change together. A "-" stands for an absent fault or digit count. The result is not
// written.
std::string EncodeTracedCompute(const TracedCompute& traced) {
  const HeronTrace& trace = traced.trace;
  std::string text =
      Join({"inputs", BitsOf(traced.inputs.radicand), std::to_string(traced.inputs.places)});
  text += Join({"fault", traced.fault ? std::to_string(static_cast<int>(*traced.fault)) : "-"});
  text += Join({"bound", BitsOf(trace.bound), std::to_string(trace.left_out)});
  text += Join({"round", trace.iterated ? "1" : "0", BitsOf(trace.scaled), trace.cut ? "1" : "0",
                BitsOf(trace.truncated), BitsOf(trace.root)});
  for (const TracedLoop& loop : trace.loops) {
    text += Join({"loop", std::to_string(loop.loop), BitsOf(loop.x), BitsOf(loop.y),
                  BitsOf(loop.difference),
                  loop.correct_digits ? std::to_string(*loop.correct_digits) : "-"});
  }
  return text;
}

// Accepts the lines in any order but refuses the whole text at the first one it can't read.
// `result` stays empty, since the text does not carry it.
std::optional<TracedCompute> DecodeTracedCompute(std::string_view text) {
  TracedCompute traced;
  HeronTrace& trace = traced.trace;
  // One bit for each required kind of line: 1 inputs, 2 fault, 4 bound, 8 round. All four together
  // make 15; loop lines are optional and set none.
  int seen = 0;
  while (!text.empty()) {
    // A last line without a newline is still read: find then gives npos, which is cut to the rest
    // of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::vector<std::string> c = Columns(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    // Both readers return nothing for a missing column as well as for an unreadable one, so the
    // conditions below can ask for a column before the line's length is known.
    auto number = [&](std::size_t i) { return i < c.size() ? DoubleOf(c[i]) : std::nullopt; };
    auto whole = [&](std::size_t i) {
      return i < c.size() ? IntegerOf<std::int64_t>(c[i]) : std::nullopt;
    };
    if (c.empty()) return std::nullopt;
    if (c[0] == "inputs" && number(1) && whole(2)) {
      traced.inputs = {*number(1), static_cast<std::int32_t>(*whole(2))};
      seen |= 1;
    } else if (c[0] == "fault" && c.size() == 2) {
      if (c[1] != "-") {
        const auto fault = whole(1);
        // The range is checked before the cast, so that only numbers from 0 to kStopped become a
        // Fault. A new last enumerator has to replace kStopped here.
        if (!fault || *fault < 0 || *fault > static_cast<int>(Fault::kStopped)) return std::nullopt;
        traced.fault = static_cast<Fault>(*fault);
      }
      seen |= 2;
    } else if (c[0] == "bound" && number(1) && whole(2)) {
      trace.bound = *number(1);
      trace.left_out = *whole(2);
      seen |= 4;
    } else if (c[0] == "round" && c.size() == 6 && number(2) && number(4) && number(5)) {
      trace.iterated = c[1] == "1";
      trace.scaled = *number(2);
      trace.cut = c[3] == "1";
      trace.truncated = *number(4);
      trace.root = *number(5);
      seen |= 8;
    } else if (c[0] == "loop" && c.size() == 6 && whole(1) && number(2) && number(3) && number(4)) {
      std::optional<int> digits;
      if (c[5] != "-") {
        const auto count = whole(5);
        if (!count) return std::nullopt;
        digits = static_cast<int>(*count);
      }
      trace.loops.push_back(
          {static_cast<std::int32_t>(*whole(1)), *number(2), *number(3), *number(4), digits});
    } else {
      return std::nullopt;
    }
  }
  if (seen != 15) return std::nullopt;
  return traced;
}

// Unlike the encoded loop lines, these leave out the difference and write the sides as decimal
// text instead of bits.
std::string TraceLines(const HeronTrace& trace) {
  std::string lines;
  for (const TracedLoop& loop : trace.loops) {
    lines += Join({"loop", std::to_string(loop.loop), ShortestText(loop.x), ShortestText(loop.y),
                   loop.correct_digits ? std::to_string(*loop.correct_digits) : "-"});
  }
  return lines;
}

namespace {

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

// A field's text as the explanation quotes it: as the error box shows it,
// shortened where it is long, so that the view lays out only that much.
std::string QuotedField(const Fields& fields, Field field) {
  return Quoted(ShortenedForBox(fields.text(field)));
}

std::string PowerOfTen(std::int32_t places) { return "10^" + std::to_string(places); }

// Why the compute ended in its message, for a pupil: what happened, with the
// run's own numbers, and what to do instead.
std::string Explanation(const TracedCompute& traced, std::string_view separator) {
  const auto shown = [separator](double value) { return ShortestDisplay(value, separator); };
  const HeronTrace& trace = traced.trace;
  const double radicand = traced.inputs.radicand;
  const std::int32_t places = traced.inputs.places;
  if (!traced.fault) return {};
  switch (*traced.fault) {
    case Fault::kNeverEnds: {
      // With a negative radicand, y = radicand : x has the opposite sign of x: for -4 and x =
      // -1.5, y is about 2.67. This case needs its own text because more or fewer places would not
      // help.
      if (radicand < 0) {
        return "Zu " + shown(radicand) +
               " gibt es kein Rechteck: sein Flächeninhalt wäre negativ. Die Seiten x und y = " +
               shown(radicand) +
               " : x haben darum immer verschiedene Vorzeichen und kommen sich nie nahe. Das "
               "Quadrat jeder reellen Zahl ist positiv oder 0, also hat eine negative Zahl keine "
               "reelle Wurzel.";
      }
      // Finds the kept loop where the sides came closest; on a tie the earliest stays. A
      // difference that is not a number compares false and is passed over.
      double closest = std::numeric_limits<double>::infinity();
      double side = 0;
      for (const TracedLoop& loop : trace.loops) {
        if (loop.difference < closest) {
          closest = loop.difference;
          side = loop.y;
        }
      }
      // The distance to the next larger double shows why the bound is out of reach. Near 1.414 it
      // is about 2.2E-16, while 16 places ask for a difference below 0.4 / 10^16 = 4E-17.
      const double gap = std::nextafter(side, std::numeric_limits<double>::infinity()) - side;
      return "Die Seiten x und y kommen sich bis auf " + shown(closest) +
             " nahe und dann nicht mehr näher. Der Rechner speichert Zahlen mit etwa 16 Stellen: "
             "bei " +
             shown(side) + " liegen zwei benachbarte Zahlen " + shown(gap) + " auseinander. Für " +
             std::to_string(places) +
             " Nachkommastellen müsste der Unterschied unter der Schranke " + shown(trace.bound) +
             " liegen. Mit weniger Nachkommastellen reicht die Genauigkeit.";
    }
    case Fault::kInvalidOp:
      // The same fault has two sources, told apart by whether the loops had finished: before that
      // it is 0 divided by 0, afterwards a scaled value too large to be cut to an integer. A side
      // of 2 with 19 places scales to 2E19, beyond 2^63, which is about 9.2E18.
      if (!trace.iterated) {
        return "Bei 0 wird die Seite x in jeder Schleife halbiert, bis sie so klein ist, dass "
               "der Rechner sie als 0 speichert. Dann müsste er 0 durch 0 teilen, und das hat "
               "kein Ergebnis. Mit weniger Nachkommastellen endet die Rechnung vorher.";
      }
      return "Zum Runden wird die Seite y mit " + PowerOfTen(places) + " malgenommen und 0" +
             std::string(separator) + "5 addiert; das gibt " + shown(trace.scaled) +
             ". Abschneiden kann der Rechner nur ganze Zahlen unter 2^63 = "
             "9223372036854775808. Mit weniger Nachkommastellen oder einer kleineren Zahl "
             "bleibt der Wert darunter.";
    case Fault::kOverflow:
      return "Zum Runden wird die Seite y mit " + PowerOfTen(places) +
             " malgenommen, und das übersteigt die größte Zahl, die der Rechner speichern kann, "
             "etwa 1" +
             std::string(separator) +
             "8E308. Mit weniger Nachkommastellen bleibt der Wert darunter.";
    case Fault::kZeroDivide:
      // Radicand -1 leads here: (-1 + 1) / 2 = 0.
      return "Die erste Seite x ist der Mittelwert von " + shown(radicand) +
             " und 1, also 0. Durch 0 lässt sich nicht teilen, so gibt es keine zweite Seite y. "
             "Eine negative Zahl hat ohnehin keine reelle Wurzel.";
    case Fault::kStopped:
      // A stopped run gets no explanation, just like one without a fault.
      return {};
  }
  return {};
}

Lesson OfReading(const Fields& fields, const Exception& error, std::string_view separator) {
  Lesson lesson;
  const std::string& message = error.message();
  const std::string sep = Quoted(separator);
  // The kind of error is recognised by its message text, so the constants in `texts` must remain
  // part of the messages that ReadInputs raises. The two searches name the field at fault: Edit2
  // holds the places, Edit1 the radicand.
  if (message.find(texts::kNotAnInteger) != std::string::npos) {
    lesson.explanation = "Im Feld für die Nachkommastellen steht " +
                         QuotedField(fields, Field::Edit2) +
                         ". Dort passt nur eine ganze Zahl von -2147483648 bis 2147483647, ohne " +
                         sep + " und ohne Leerzeichen, etwa 10.";
  } else if (message.find(texts::kNotAFloat) != std::string::npos) {
    lesson.explanation =
        "Im Feld für die Zahl steht " + QuotedField(fields, Field::Edit1) +
        ", und das liest der Rechner nicht als Zahl. Er nimmt Ziffern mit " + sep +
        " als Dezimaltrennzeichen, davor wahlweise ein Minus, danach wahlweise E und einen "
        "Exponenten, etwa 2 oder -0" +
        std::string(separator) + "5 oder 1" + std::string(separator) + "5E3.";
  } else {
    // Whatever matches neither text is explained as a number beyond the largest double, so a
    // further kind of reading error would need its own branch above.
    lesson.explanation =
        "Die Zahl ist größer als die größte Zahl, die der Rechner speichern kann: etwa 1" +
        std::string(separator) + "8E308, genau " +
        ShortestDisplay(std::numeric_limits<double>::max(), separator) + ".";
  }
  return lesson;
}

}  // namespace

// Reading the fields comes first, since a refused field decides the lesson whatever trace is
// passed in. If they can be read but the trace is absent or belongs to other inputs, the lesson
// comes back empty.
Lesson LessonFor(const Fields& fields, const std::optional<TracedCompute>& traced,
                 std::string_view separator) {
  ComputeInputs inputs{};
  try {
    inputs = ReadInputs(fields, separator);
  } catch (const Exception& error) {
    return OfReading(fields, error, separator);
  }
  Lesson lesson;
  // The radicands are compared by their bits, which tells -0 from 0 where == would not. This keeps
  // rows of an earlier compute from appearing beside changed fields.
  if (!traced ||
      BitCast<std::uint64_t>(traced->inputs.radicand) != BitCast<std::uint64_t>(inputs.radicand) ||
      traced->inputs.places != inputs.places) {
    return lesson;
  }
  const auto shown = [separator](double value) { return ShortestDisplay(value, separator); };
  const HeronTrace& trace = traced->trace;
  for (const TracedLoop& loop : trace.loops) {
    std::string picture = "Schleife " + std::to_string(loop.loop) +
                          ": ein Rechteck mit den Seiten " + shown(loop.x) + " und " +
                          shown(loop.y);
    // The true square exists only for a radicand of at least 0; below that sqrt would give no
    // number to show.
    if (inputs.radicand >= 0) {
      picture += ", gestrichelt das Quadrat mit der Seite " + shown(std::sqrt(inputs.radicand));
    }
    // Each row carries its sides twice: rounded to text for the table and as doubles for drawing.
    lesson.rows.push_back({loop.loop, shown(loop.x), shown(loop.y), shown(loop.difference),
                           loop.correct_digits ? std::to_string(*loop.correct_digits) : "–", loop.x,
                           loop.y, picture});
  }
  // Only the count of the loops left out is known here, so a single line with that number takes
  // their place.
  if (trace.left_out > 0) {
    lesson.left_out_after = kTracedLoops;
    lesson.left_out = "… " + std::to_string(trace.left_out) + " Schleifen …";
  }
  // Places below 0 count as 0, so -3 shows 10^0 and a bound of 0.4. With 2 places the bound is 0.4
  // / 100 = 0.004.
  const std::int32_t places = std::max(inputs.places, 0);
  lesson.bound = "Schranke: 0" + std::string(separator) + "4 durch " + PowerOfTen(places) + " = " +
                 shown(trace.bound) +
                 ". Die Rechnung endet, sobald sich x und y um weniger unterscheiden.";
  // The steps go only as far as the run did. A side y of 1.4142 with 2 places gives 141.92, cut to
  // 141, divided to 1.41; if the cut failed, only the first step appears.
  if (trace.iterated) {
    lesson.steps.push_back("Seite y mal " + PowerOfTen(places) + ", plus 0" +
                           std::string(separator) + "5: " + shown(trace.scaled));
    if (trace.cut) {
      lesson.steps.push_back("Die Stellen danach abgeschnitten: " + shown(trace.truncated));
      lesson.steps.push_back("Durch " + PowerOfTen(places) + " geteilt: " + shown(trace.root));
    }
  }
  // This is the unrounded root, for drawing; the rounded one appears in the steps.
  if (inputs.radicand >= 0) lesson.root = std::sqrt(inputs.radicand);
  lesson.explanation = Explanation(*traced, separator);
  return lesson;
}

namespace {

// Cells are written as they are, without quoting, so `between` and `end` must be texts that no
// cell contains. Loops left out get no line.
std::string Table(const Lesson& lesson, std::string_view between, std::string_view end) {
  std::string text;
  const auto line = [&](const std::vector<std::string_view>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += between;
      text += cells[i];
    }
    text += end;
  };
  line({texts::kLessonLoop, texts::kLessonSideX, texts::kLessonSideY, texts::kLessonDifference,
        texts::kLessonDigits});
  for (const LessonRow& row : lesson.rows) {
    // The cells are views, and the temporary string from to_string lives until this call ends, so
    // `line` must not keep them.
    line({std::to_string(row.loop), row.x, row.y, row.difference, row.digits});
  }
  return text;
}

// The comma is let through along with letters, digits and four marks, so "1,5" stays readable in a
// link, while the semicolons of the CSV become %3B.
bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == ',';
}

std::string PercentEncoded(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (Unreserved(c)) {
      encoded += c;
    } else {
      // Where char is signed, a byte above 127 would be negative and index outside kHex after the
      // shift. As unsigned, 0xC3 gives %C3.
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

// Undoes PercentEncoded and also reads "+" as a space. The encoder writes a space as %20 and a
// plus as %2B, so its own output comes back unchanged.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    // Two characters must follow the percent sign, so a text ending in "%4" is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
    // Checking the end as well as the error catches "%4G", where from_chars succeeds but stops
    // after the 4.
    if (ec != std::errc{} || end != text.data() + i + 3) return std::nullopt;
    decoded += static_cast<char>(value);
    i += 2;
  }
  return decoded;
}

}  // namespace

std::string LessonTabSeparated(const Lesson& lesson) { return Table(lesson, "\t", "\n"); }

std::string LessonCsv(const Lesson& lesson) { return "\xEF\xBB\xBF" + Table(lesson, ";", "\r\n"); }

// Encoding works on the finished CSV, so the byte order mark becomes %EF%BB%BF and each line end
// %0D%0A.
std::string LessonCsvLink(const Lesson& lesson) {
  return "data:text/csv;charset=utf-8," + PercentEncoded(LessonCsv(lesson));
}

std::string PresetFragment(std::string_view radicand, std::string_view places) {
  return "#radikand=" + PercentEncoded(radicand) + "&stellen=" + PercentEncoded(places);
}

// Takes the pairs in any order, with or without the leading "#". Both names must occur, though
// their values may be empty; whether they are numbers is left to the later reading of the fields.
std::optional<Preset> PresetOf(std::string_view fragment) {
  if (fragment.starts_with('#')) fragment.remove_prefix(1);
  std::optional<std::string> radicand, places;
  while (!fragment.empty()) {
    const std::size_t end = std::min(fragment.find('&'), fragment.size());
    const std::string_view pair = fragment.substr(0, end);
    fragment.remove_prefix(std::min(end + 1, fragment.size()));
    const std::size_t equals = pair.find('=');
    // A piece without "=" is skipped, but a value that can't be decoded refuses the whole
    // fragment, even under an unknown name.
    if (equals == std::string_view::npos) continue;
    const std::string_view name = pair.substr(0, equals);
    std::optional<std::string> value = PercentDecoded(pair.substr(equals + 1));
    if (!value) return std::nullopt;
    // A repeated name overwrites the earlier value, so the last one counts.
    if (name == "radikand") radicand = std::move(value);
    if (name == "stellen") places = std::move(value);
  }
  if (!radicand || !places) return std::nullopt;
  return Preset{*radicand, *places};
}

}  // namespace heron
