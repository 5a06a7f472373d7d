// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson_texts.h"

#include "core/texts/error_text.h"
#include "core/numbers/school_notation.h"
#include "core/texts/quote.h"
#include "core/window/design.h"

namespace heron::texts {
namespace {

// Puts together the German sentences of the lesson view, its worksheet, its explanations and its
// link notes. Numbers mostly arrive as finished text in school notation, so the functions choose
// wording, plurals and parentheses and calculate almost nothing. They share no state and can be
// called in any order; small helpers supply quotation marks, parentheses and the rounding remark.
// An empty view or an empty optional often selects another wording, so callers must not pass one
// by accident. Each result is a string of its own, independent of the views it was made from.
std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }
// What a field or a paste holds, as given, and as much of it as a box shows.
std::string QuotedInput(std::string_view text) {
  // The quotation marks are added after the shortening, so a long input can't lose its closing
  // mark.
  return Quoted(ShortenedForBox(SafeQuote(text)));
}

}  // namespace

std::string LessonCaption(std::string_view typed, std::int32_t places) {
  // Only spaces are trimmed, at both ends: "  2 " gives first = 2 and last = 2, so a length of 2 +
  // 1 - 2 = 1 and the text "2".
  const std::size_t first = typed.find_first_not_of(' ');
  const std::size_t last = typed.find_last_not_of(' ');
  // An empty or all-space text has no first character to start from, and substr at npos would
  // throw, so it is kept whole.
  const std::string_view number =
      first == std::string_view::npos ? typed : typed.substr(first, last + 1 - first);
  // Only exactly 1 takes the singular; 0 and negative places read "0 Stellen" and "-2 Stellen".
  return "Rechenweg für " + ShortenedForBox(SafeQuote(number)) + " auf " +
         std::to_string(places) + (places == 1 ? " Stelle" : " Stellen");
}

// The recurrence is the same for both starts and only the last sentence changes. The start without
// a typed value names y₀ = 1 outright instead of a : x₀, which also holds for a = 0, where the
// quotient would be 0 : 0.
std::string LessonRule(std::string_view radicand, bool start) {
  return "Die Regel: xₙ₊₁ = (xₙ + yₙ) : 2 und yₙ₊₁ = a : xₙ₊₁, hier mit a = " +
         std::string(radicand) +
         (start ? ". Der Start: x₀ wie eingetragen und y₀ = a : x₀."
                : ". Der Start: x₀ = a und y₀ = 1.");
}

std::string LessonStored(std::string_view typed, std::string_view stored,
                         std::string_view distance, bool below) {
  std::string text = "Der Rechner speichert " + std::string(typed) +
                     " nicht genau, sondern als " + std::string(stored);
  // `below` says that the stored number is the smaller one, and it counts only where a distance is
  // given. With a distance of "0,01" the sentence ends in "um 0,01 weniger." or "um 0,01 mehr.";
  // with none it just says that the two are very close.
  text += distance.empty() ? ", ganz nahe daneben."
                           : ", um " + std::string(distance) + (below ? " weniger." : " mehr.");
  return text + " Damit rechnet er; die Brüche und die Intervallschachtelung rechnen mit " +
         std::string(typed) + ".";
}

// Loop 0 holds the start values, before the rule has been applied once, so its heading says so.
std::string LessonRowHeading(std::int32_t loop) {
  return "Schleife " + std::to_string(loop) + (loop == 0 ? ", der Start" : "");
}

std::string LessonPictureCaption(std::int32_t loop) {
  return "Das Rechteck der Schleife " + std::to_string(loop);
}

std::string LessonLeftOut(std::int64_t loops) {
  return "… " + std::to_string(loops) + (loops == 1 ? " Schleife …" : " Schleifen …");
}

namespace {

// A negative number after an operator, in parentheses.
std::string Operand(std::string_view number) {
  // For a number that follows an operator or carries a square: "2 : (-1)" instead of "2 : -1", and
  // "(-1)²", since -1² would read as the negative of 1². A number that opens an expression is
  // written without this.
  return number.starts_with('-') ? "(" + std::string(number) + ")" : std::string(number);
}

// Begins with its own space, so callers append it straight to a number.
std::string Rounded(bool rounded) { return rounded ? " (gerundet)" : ""; }

}  // namespace

std::string LessonStartStep(std::string_view radicand) {
  return "x₀ = a = " + std::string(radicand) + " und y₀ = 1";
}

std::string LessonStartFromStep(std::string_view radicand, std::string_view x,
                                std::string_view y, bool rounded) {
  // x is the divisor and goes through Operand, while the radicand comes first and stays bare:
  // radicand "2", x "-1" and y "-2" give "2 : (-1) = -2".
  return "x₀ = " + std::string(x) + " und y₀ = a : x₀ = " + std::string(radicand) + " : " +
         Operand(x) + " = " + std::string(y) + Rounded(rounded);
}

// Here x and y are the sides of the loop before, and `mean` is the new x. The loop must be at
// least 1, because the formula names the index loop - 1. For loop 1 with "2", "1" and "1,5" the
// numbers read "(2 + 1) : 2 = 1,5".
std::string LessonMeanStep(std::int32_t loop, std::string_view x, std::string_view y,
                           std::string_view mean, bool rounded) {
  const std::string now = Subscript(loop);
  const std::string before = Subscript(loop - 1);
  return "x" + now + " = (x" + before + " + y" + before + ") : 2 = (" + std::string(x) + " + " +
         Operand(y) + ") : 2 = " + std::string(mean) + Rounded(rounded);
}

// Unlike in LessonMeanStep, x is this loop's own side, the mean just found, so both indices are
// the same. Continuing with radicand "2" and x "1,5", the division shown is "2 : 1,5".
std::string LessonQuotientStep(std::int32_t loop, std::string_view radicand, std::string_view x,
                               std::string_view quotient, bool rounded) {
  const std::string now = Subscript(loop);
  return "y" + now + " = a : x" + now + " = " + std::string(radicand) + " : " + Operand(x) +
         " = " + std::string(quotient) + Rounded(rounded);
}

// Nothing here compares the two ends; the caller must pass the smaller one as `low`.
std::string LessonInterval(std::string_view radicand, std::string_view low, std::string_view high) {
  return "√" + std::string(radicand) + " liegt zwischen " + std::string(low) + " und " +
         std::string(high);
}

// With exact arithmetic x · y = a puts the root between the sides. This sentence is for sides that
// rounding has moved to the same side of it, where an interval from x to y would not contain the
// root.
std::string LessonSameSide(std::string_view radicand) {
  return "x und y liegen hier beide auf derselben Seite von √" + std::string(radicand) +
         ": so nahe an der Wurzel hat der Rechner gerundet.";
}

std::string LessonNoInterval(std::string_view radicand) {
  return "Zu " + std::string(radicand) +
         " gibt es kein Intervall: Eine negative Zahl hat keine reelle Wurzel.";
}

std::string LessonRectanglesPicture(std::int32_t first, std::int32_t last, std::string_view grid,
                                    std::string_view radicand, std::string_view root,
                                    std::optional<std::int32_t> leaving) {
  // A single loop gets the singular; "0 bis 0" would be an odd way to name one rectangle.
  std::string text =
      (first == last ? "Das Rechteck der Schleife " + std::to_string(first)
                     : "Die Rechtecke der Schleifen " + std::to_string(first) + " bis " +
                           std::to_string(last)) +
      " von einer Ecke aus, auf Kästchen mit der Seite " + std::string(grid);
  // An empty root stands for a negative radicand. The sides then have opposite signs, so the text
  // speaks of their absolute values and mentions neither hyperbola nor square.
  if (root.empty()) {
    text += ", mit den Beträgen der Seiten: Zu " + std::string(radicand) +
            " gibt es kein Rechteck, die Seiten haben verschiedene Vorzeichen.";
  } else if (root == "0") {
    // For a root of 0 the square would have no size and y = 0 : x would lie on the axis, so the
    // sentence ends here. The comparison is with the text, so the caller has to write zero as
    // exactly "0".
    text += ".";
  } else {
    text += "; durch ihre fernen Ecken die Hyperbel y = " + std::string(radicand) +
            " : x, gestrichelt das Quadrat mit der Seite " + std::string(root) + ".";
  }
  // Tests whether a loop was given, not its number, so loop 0 can be the one that reaches past the
  // picture.
  if (leaving) {
    text += " Das Rechteck der Schleife " + std::to_string(*leaving) +
            " reicht über das Bild hinaus.";
  }
  return text;
}

std::string LessonOwnVerdict(std::string_view typed, std::int32_t loop, int digits) {
  // The verb changes with the noun: "ist 1 Ziffer", but "sind 0 Ziffern" and "sind 3 Ziffern".
  return "Von " + QuotedInput(typed) +
         (digits == 1 ? " ist 1 Ziffer" : " sind " + std::to_string(digits) + " Ziffern") +
         " richtig: so viele teilt es mit y der Schleife " + std::to_string(loop) + ".";
}

std::string LessonOwnExact(std::string_view typed, std::int32_t loop) {
  return QuotedInput(typed) + " ist genau y der Schleife " + std::to_string(loop) + ".";
}

std::string LessonOwnUnread(std::string_view typed, std::string_view separator) {
  // The separator is quoted because a bare comma in the middle of the sentence would read as
  // punctuation.
  return QuotedInput(typed) + " liest der Rechner nicht als Zahl; er nimmt Ziffern mit " +
         Quoted(separator) + " als Dezimaltrennzeichen, oder einen Bruch wie 4/3.";
}

std::string LessonGridNote(std::string_view side) {
  return "Ein Kästchen hat die Seite " + std::string(side) + ".";
}

std::string LessonDistance(std::int32_t loop, std::string_view distance) {
  return "Schleife " + std::to_string(loop) + ": " + std::string(distance);
}

std::string LessonDistancePicture(std::string_view radicand, const std::vector<std::string>& loops) {
  std::string text = "Abstand zur Wurzel |y − √" + std::string(radicand) +
                     "| auf einer logarithmischen Skala: ";
  // Keeps the description short for someone listening to it or reading it through: at most 13
  // entries are written out.
  constexpr std::size_t kListed = 12;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    // The second condition keeps the ellipsis from standing for nothing. With 13 entries, index 12
    // is the last one and is simply listed; with 14, the first 12 are listed, index 12 is left out
    // and the last one follows the ellipsis.
    if (i == kListed && loops.size() > kListed + 1) {
      text += "…; " + loops.back();
      break;
    }
    if (i > 0) text += "; ";
    text += loops[i];
  }
  return text + ".";
}

std::string LessonFraction(std::int64_t numerator, std::int64_t denominator, bool nearest) {
  // The sign ≈ appears when `nearest` is false. The denominator is written even when it is 1, so a
  // whole number reads "2/1".
  return (nearest ? "" : "≈ ") + std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string LessonNestingLine(std::string_view low, std::string_view radicand,
                              std::string_view high, std::string_view low_square,
                              std::string_view high_square) {
  // With "1,4", "2", "1,5", "1,96" and "2,25" this gives "1,4 < √2 < 1,5, denn 1,4² = 1,96 < 2 <
  // 2,25 = 1,5²". Only `low` may need parentheses: `high` lies above a root and so can't be
  // negative.
  return std::string(low) + " < √" + std::string(radicand) + " < " + std::string(high) +
         ", denn " + Operand(low) + "² = " + std::string(low_square) + " < " +
         std::string(radicand) + " < " + std::string(high_square) + " = " + std::string(high) +
         "²";
}

std::string LessonNestingExact(std::string_view radicand, std::string_view root) {
  // Written with equals signs throughout, so it fits only a root whose square is the radicand
  // exactly, not a rounded one.
  return "√" + std::string(radicand) + " = " + std::string(root) + ", denn " +
         std::string(root) + "² = " + std::string(radicand);
}

std::string LessonNestingLeftOut(std::int64_t intervals) {
  return "… " + std::to_string(intervals) +
         (intervals == 1 ? " weiteres Intervall …" : " weitere Intervalle …");
}

namespace {

// Starts with a space and the pronoun "sie", so it must follow a sentence about the
// Intervallschachtelung. The two counts take their plurals separately: 1 and 3 give "1 Intervall
// und 3 Quadrate."
std::string Took(std::int32_t intervals, std::int64_t squares) {
  return " Dafür brauchte sie " + std::to_string(intervals) +
         (intervals == 1 ? " Intervall" : " Intervalle") + " und " + std::to_string(squares) +
         (squares == 1 ? " Quadrat." : " Quadrate.");
}

}  // namespace

std::string LessonNesting(std::string_view radicand, std::string_view low, std::string_view high,
                          std::int32_t intervals, std::int64_t squares) {
  return "Intervallschachtelung: √" + std::string(radicand) + " liegt zwischen " +
         std::string(low) + " und " + std::string(high) + "." + Took(intervals, squares);
}

std::string LessonNestingHit(std::string_view radicand, std::string_view root,
                             std::int32_t intervals, std::int64_t squares) {
  // "genau" marks that the method met the root itself, where LessonNesting can only name the last
  // interval around it.
  return "Intervallschachtelung: √" + std::string(radicand) + " = " + std::string(root) +
         " genau." + Took(intervals, squares);
}

std::string LessonNestingCompared(std::optional<std::int32_t> loops) {
  // No value means that Heron's method gave no result, which is different from a count of 0; that
  // would read "0 Schleifen".
  if (!loops) return "Das Heron-Verfahren kam zu keinem Ergebnis.";
  return "Das Heron-Verfahren brauchte " + std::to_string(*loops) +
         (*loops == 1 ? " Schleife." : " Schleifen.");
}

std::string LessonNoNesting(std::size_t digits, std::int32_t places) {
  return "Die Intervallschachtelung zeigt der Rechenweg für Zahlen mit bis zu " +
         std::to_string(digits) + " Ziffern und bis " + std::to_string(places) + " Stellen.";
}

std::string LessonBound(std::string_view separator, std::string_view power,
                        std::string_view bound) {
  // The division is shown only where there is a power to divide by: "10²" and "0,004" give "0,4 :
  // 10² = 0,004", while an empty power leaves just the bound. The remark on rounding is fixed
  // here, with no flag to turn it off.
  return "Schranke: " +
         (power.empty() ? std::string() : "0" + std::string(separator) + "4 : " + std::string(power) + " = ") +
         std::string(bound) +
         " (gerundet). Die Rechnung endet, sobald sich x und y um weniger als die Schranke "
         "unterscheiden.";
}

std::string LessonScaledStep(std::string_view separator, std::string_view power,
                             std::string_view scaled, bool rounded) {
  // First of the three rounding steps, before the cut and the division. For y = 1,4142 and "10²"
  // the scaled value is 141,42 + 0,5 = 141,92. The comma after the power shows that 0,5 is added
  // to the product, not to the power.
  return "Seite y" + (power.empty() ? "" : " mal " + std::string(power) + ",") + " plus 0" +
         std::string(separator) + "5" + Rounded(rounded) + ": " + std::string(scaled);
}

// Takes the number already cut: 141,92 from the step before becomes "141". The 0,5 added there is
// what turns the cutting into rounding.
std::string LessonCutStep(std::string_view truncated) {
  return "Die Stellen danach abgeschnitten: " + std::string(truncated);
}

std::string LessonDividedStep(std::string_view power, std::string_view root, bool rounded) {
  // Undoes the scaling, 141 : 10² = 1,41. There is no wording for an empty power, so this step
  // belongs only to runs that multiplied by one.
  return "Durch " + std::string(power) + " geteilt" + Rounded(rounded) + ": " + std::string(root);
}

std::string LessonEnded(std::int32_t loop) {
  // Names the same condition as LessonBound and WorksheetTask, a difference strictly below the
  // bound; the three must keep agreeing.
  return "Die Rechnung ist zu Ende: In Schleife " + std::to_string(loop) +
         " unterscheiden sich x und y um weniger als die Schranke.";
}

std::string LessonStartCompared(std::string_view start, std::optional<std::int32_t> loops,
                                std::optional<std::int32_t> window_loops) {
  const auto counted = [](std::int32_t n) {
    return std::to_string(n) + (n == 1 ? " Schleife" : " Schleifen");
  };
  std::string text = "Vom Startwert x₀ = " + std::string(start) + " aus ";
  // Each optional is tested by itself, and an empty one means a run without a result, not one of 0
  // loops. Counts of 1 and 4 give "brauchte das Verfahren 1 Schleife" and then "4 Schleifen." for
  // the window's start.
  text += loops ? "brauchte das Verfahren " + counted(*loops)
                : "kam das Verfahren zu keinem Ergebnis";
  text += window_loops ? ", vom Start des Fensters aus, x₀ = a und y₀ = 1, " + counted(*window_loops) + "."
                       : "; vom Start des Fensters aus, x₀ = a und y₀ = 1, kam es zu keinem.";
  return text;
}

std::string LessonStartUnread(std::string_view typed, std::string_view separator) {
  return QuotedInput(typed) +
         " liest der Rechner nicht als Startwert; er nimmt eine Zahl mit " + Quoted(separator) +
         " als Dezimaltrennzeichen, etwa 1 oder 1" + std::string(separator) + "5.";
}

std::string LessonStartNoQuotient(std::string_view start) {
  return "Mit x₀ = " + std::string(start) +
         " gibt es kein y₀ = a : x₀: durch 0 lässt sich nicht teilen.";
}

std::string LessonStartOverflow(std::string_view start) {
  // Happens with a start close to 0: a = 10¹⁰ and x₀ = 10⁻³⁰⁰ would need y₀ = 10³¹⁰, above the
  // largest double of about 1,8 · 10³⁰⁸.
  return "Mit x₀ = " + std::string(start) +
         " wird y₀ = a : x₀ größer als die größte Zahl, die der Rechner speichern kann.";
}

std::string WorksheetTitle(std::string_view radicand, std::int32_t places) {
  return "Arbeitsblatt: √" + std::string(radicand) + " nach Heron auf " + std::to_string(places) +
         (places == 1 ? " Stelle" : " Stellen");
}

std::string WorksheetTask(std::string_view bound) {
  return "Rechne mit der Regel Schleife für Schleife und trage x und y ein, bis sie sich um "
         "weniger als die Schranke " +
         std::string(bound) + " unterscheiden.";
}

std::string ExplainFewerPlaces(std::optional<std::int32_t> fewer, std::int32_t places,
                               std::string_view cause) {
  // The results begin with a space because they continue an explanation already begun.
  if (!fewer) {
    // `cause` is placed between a comma and a colon, so it must be a clause starting in lower case
    // and without a full stop, as NoLargerBound and kSideBeyondCut are. With 0 or negative places
    // "fewer" would say little, so the sentence then speaks of any number of places.
    return std::string(places > 0 ? " Weniger Nachkommastellen helfen hier nicht, "
                                  : " Keine Zahl von Nachkommastellen hilft hier, ") +
           std::string(cause) + ": Nur mit einer kleineren Zahl gelingt die Rechnung.";
  }
  // 0 gets a sentence of its own that says what it means, rounding to a whole number.
  if (*fewer == 0) {
    return " Mit 0 Nachkommastellen, also auf eine ganze Zahl gerundet, gelingt die Rechnung.";
  }
  return " Mit " + std::to_string(*fewer) +
         (*fewer == 1 ? " Nachkommastelle" : " Nachkommastellen") +
         " oder weniger gelingt die Rechnung.";
}

std::string NoLargerBound(std::string_view separator) {
  return "denn die Schranke wird nie größer als 0" + std::string(separator) + "4";
}

std::string ExplainNoRealRoot(std::string_view radicand) {
  const std::string a(radicand);
  // With a below 0, y = a : x has the opposite sign of x, so their difference is |x| + |y|, which
  // is at least 2 · √|a|. For a = -4 it can't fall below 4.
  return "Zu " + a +
         " gibt es kein Rechteck: sein Flächeninhalt wäre negativ. Die Seiten x und y = " + a +
         " : x haben darum immer verschiedene Vorzeichen und kommen sich nie nahe. Das Quadrat "
         "jeder reellen Zahl ist positiv oder 0, also hat eine negative Zahl keine reelle Wurzel.";
}

std::string ExplainNoRootShown(std::string_view radicand, std::string_view bound) {
  // The counterpart to ExplainNoRealRoot for a radicand so close to 0 that the run ends all the
  // same. With a = -10⁻¹⁰ the sides 10⁻⁵ and -10⁻⁵ differ by 2 · 10⁻⁵, which is below a bound of
  // 0,004.
  return "Das Ergebnis ist keine Wurzel von " + std::string(radicand) +
         ": Eine negative Zahl hat keine reelle Wurzel, denn das Quadrat jeder reellen Zahl ist "
         "positiv oder 0. Die Seiten x und y haben hier verschiedene Vorzeichen; die Rechnung "
         "endet nur, weil beide so nahe bei 0 liegen, dass ihr Unterschied unter der Schranke " +
         std::string(bound) + " liegt.";
}

std::string ExplainNoCloser(std::string_view closest, std::string_view side, std::string_view gap,
                            std::int32_t places, std::string_view bound) {
  // The gap between neighbouring doubles grows with their size. Near 10¹⁰ it is about 1,9 · 10⁻⁶,
  // so two different sides there can't come within the 4 · 10⁻¹¹ that 10 places ask for.
  return "Die Seiten x und y kommen sich bis auf " + std::string(closest) +
         " nahe und dann nicht mehr näher. Der Rechner speichert Zahlen mit etwa 16 Stellen: bei " +
         std::string(side) + " liegen zwei benachbarte Zahlen " + std::string(gap) +
         " auseinander. Für " + std::to_string(places) +
         " Nachkommastellen müsste der Unterschied unter der Schranke " + std::string(bound) +
         " liegen.";
}

std::string ExplainZeroByZero() {
  // From x₀ = 0 and y₀ = 1 the first loop gives x = 0,5 and y = 0 : 0,5 = 0; after that the mean
  // with 0 is just half of x, 0,25, 0,125 and so on, down to 0.
  return "Bei 0 wird die Seite x in jeder Schleife halbiert, bis sie so klein ist, dass der "
         "Rechner sie als 0 speichert. Dann müsste er 0 durch 0 teilen, und das hat kein "
         "Ergebnis.";
}

std::string ExplainCutBeyond(std::string_view separator, std::string_view power,
                             std::string_view scaled) {
  const std::string half = "0" + std::string(separator) + "5";
  // Without a power only the addition is described. The limit itself is already too large: 2⁶³ - 1
  // is the last whole number a signed 64-bit integer holds. A side of 10¹⁰ at 10 places reaches
  // 10²⁰ and is far beyond it.
  return (power.empty() ? "Zum Runden wird zur Seite y " + half + " addiert"
                        : "Zum Runden wird die Seite y mit " + std::string(power) +
                              " malgenommen und " + half + " addiert") +
         "; das gibt " + std::string(scaled) +
         ". Abschneiden kann der Rechner nur ganze Zahlen unter 2⁶³ = 9223372036854775808.";
}

std::string ExplainScaledOverflow(std::string_view separator, std::string_view power) {
  // Here the product itself can't be stored, so no scaled value can be quoted as ExplainCutBeyond
  // does; 10²⁰⁰ times 10²⁰⁰ is such a case. The sentence needs a power that isn't empty.
  return "Zum Runden wird die Seite y mit " + std::string(power) +
         " malgenommen, und das übersteigt die größte Zahl, die der Rechner speichern kann, "
         "etwa 1" +
         std::string(separator) + "8 · 10³⁰⁸.";
}

std::string ExplainFirstMeanZero(std::string_view radicand) {
  // True for a radicand of -1, where (-1 + 1) : 2 = 0 makes the very first division impossible.
  return "Die erste Seite x ist der Mittelwert von " + std::string(radicand) +
         " und 1, also 0. Durch 0 lässt sich nicht teilen, so gibt es keine zweite Seite y. Eine "
         "negative Zahl hat ohnehin keine reelle Wurzel.";
}

namespace {

// True for an empty text as well. Only spaces count as blank; a tab is content and gets quoted in
// the message.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::string ExplainNotAnInteger(std::string_view text, std::string_view separator) {
  // A blank field is called empty, because quoted spaces would look like nothing at all.
  const std::string what =
      Blank(text) ? "Das Feld für die Nachkommastellen ist leer."
                  : "Im Feld für die Nachkommastellen steht " + QuotedInput(text) + ".";
  // The range is that of a signed 32-bit integer, -2³¹ to 2³¹ - 1.
  return what + " Dort passt nur eine ganze Zahl von -2147483648 bis 2147483647, ohne " +
         Quoted(separator) +
         ", etwa 10 oder -2. Leerzeichen und ein Plus oder Minus davor nimmt der Rechner an, "
         "danach nichts mehr; eine Hexadezimalzahl schreibt man mit „$“ oder „0x“ davor, etwa "
         "$A für 10.";
}

std::string ExplainNotAFloat(std::string_view text, std::string_view separator) {
  const std::string sep(separator);
  const std::string what = Blank(text) ? "Das Feld für die Zahl ist leer."
                                       : "Im Feld für die Zahl steht " + QuotedInput(text) +
                                             ", und das liest der Rechner nicht als Zahl.";
  // The samples "-0,5" and "1,5E3" are built with the same separator the sentence asks for, so
  // they don't contradict it.
  return what + " Er nimmt Ziffern mit " + Quoted(separator) +
         " als Dezimaltrennzeichen, davor wahlweise ein Plus oder Minus, danach wahlweise E und "
         "einen Exponenten, etwa 2 oder -0" +
         sep + "5 oder 1" + sep + "5E3; Leerzeichen davor und danach übergeht er.";
}

std::string ExplainBeyondReading(std::string_view separator, bool negative) {
  const std::string sep(separator);
  // Two limits are named because reading reaches further than storing: 1E400 is below the first
  // and above the second. The negative case has a full sentence of its own, since "zu groß" and
  // "bis" turn into "zu klein" and "ab" and not just the sign changes.
  return negative ? "Die Zahl ist zu klein für den Rechner: Er liest Zahlen nur ab etwa -1" + sep +
                        "19 · 10⁴⁹³², knapp -10⁴⁹³³, und speichern kann er davon nur die ab "
                        "etwa -1" +
                        sep + "8 · 10³⁰⁸."
                  : "Die Zahl ist zu groß für den Rechner: Er liest Zahlen nur bis etwa 1" + sep +
                        "19 · 10⁴⁹³², knapp 10⁴⁹³³, und speichern kann er davon nur die bis etwa "
                        "1" +
                        sep + "8 · 10³⁰⁸.";
}

std::string ExplainExponentBeyondReading() {
  return "Der Exponent nach E ist zu groß für den Rechner: Er liest Exponenten nur bis 4999, "
         "etwa 1E-300 oder 2E10.";
}

std::string ExplainBeyondDoubles(std::string_view separator, std::string_view largest,
                                 bool negative) {
  const std::string sep(separator);
  // `largest` comes without a sign; the negative sentence writes the minus in front of it.
  return negative ? "Die Zahl ist kleiner als die kleinste Zahl, die der Rechner speichern kann: "
                    "etwa -1" +
                        sep + "8 · 10³⁰⁸, genau -" + std::string(largest) + "."
                  : "Die Zahl ist größer als die größte Zahl, die der Rechner speichern kann: "
                    "etwa 1" +
                        sep + "8 · 10³⁰⁸, genau " + std::string(largest) + ".";
}

namespace {

// The button that computes, as the link's notes name it.
std::string ComputeButton() {
  // Takes the caption from the window's design without its mnemonic mark, so the notes follow when
  // the button is renamed.
  return Quoted(design::WithoutMnemonic(design::DesignOf(design::kDefaultButton).caption));
}

}  // namespace

std::string LinkWithout(std::string_view name) {
  // The name is shown as it stands in a link, with "=…" for its value. Like the other two notes,
  // this one ends by saying that the link only fills in fields and that the button starts the run.
  return "Dem Link fehlt „" + std::string(name) +
         "=…“. Eingetragen ist, was er nennt; gerechnet wird erst mit " + ComputeButton() + ".";
}

std::string LinkUnreadable(std::string_view name) {
  return "Im Link ist „" + std::string(name) +
         "=…“ nicht lesbar: Nach jedem „%“ müssen zwei Hexadezimalziffern stehen, etwa %2C für "
         "ein Komma. Eingetragen ist, was sich lesen lässt; gerechnet wird erst mit " +
         ComputeButton() + ".";
}

std::string LinkWithControl(std::string_view name) {
  // Unlike in LinkUnreadable, the value could be decoded but a field can't hold it, so the note
  // says that this part was left out.
  return "Im Link steht in „" + std::string(name) +
         "=…“ ein Zeilenumbruch oder ein anderes Steuerzeichen, das kein Feld aufnimmt; "
         "eingetragen ist dieser Teil deshalb nicht. Gerechnet wird erst mit " +
         ComputeButton() + ".";
}

}  // namespace heron::texts
