// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson_texts.h"

#include "core/texts/error_text.h"
#include "core/texts/quote.h"
#include "core/window/design.h"

namespace heron::texts {
namespace {

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }
// What a field or a paste holds, as given, and as much of it as a box shows.
std::string QuotedInput(std::string_view text) {
  return Quoted(ShortenedForBox(SafeQuote(text)));
}

}  // namespace

std::string LessonCaption(std::string_view radicand, std::int32_t places) {
  return "Rechenweg für " + SafeQuote(radicand) + " auf " + std::to_string(places) +
         (places == 1 ? " Stelle" : " Stellen");
}

std::string LessonPictureCaption(std::int32_t loop) {
  return "Das Rechteck der Schleife " + std::to_string(loop);
}

std::string LessonPicture(std::int32_t loop, std::string_view x, std::string_view y) {
  return "Schleife " + std::to_string(loop) + ": ein Rechteck mit den Seiten " + std::string(x) +
         " und " + std::string(y);
}

std::string LessonPictureSquare(std::string_view side) {
  return ", gestrichelt das Quadrat mit der Seite " + std::string(side);
}

std::string LessonLeftOut(std::int64_t loops) {
  return "… " + std::to_string(loops) + " Schleifen …";
}

namespace {

// A negative number after an operator, in parentheses.
std::string Operand(std::string_view number) {
  return number.starts_with('-') ? "(" + std::string(number) + ")" : std::string(number);
}

constexpr std::string_view kRounded = " (gerundet)";

}  // namespace

std::string LessonStartStep(std::string_view radicand) {
  return "Start: x = " + std::string(radicand) + ", die Zahl selbst, und y = 1";
}

std::string LessonMeanStep(std::string_view x, std::string_view y, std::string_view mean,
                           bool rounded) {
  return "x = (" + std::string(x) + " + " + Operand(y) + ") : 2 = " + std::string(mean) +
         (rounded ? std::string(kRounded) : "");
}

std::string LessonQuotientStep(std::string_view radicand, std::string_view x,
                               std::string_view quotient, bool rounded) {
  return "y = " + std::string(radicand) + " : " + Operand(x) + " = " + std::string(quotient) +
         (rounded ? std::string(kRounded) : "");
}

std::string LessonInterval(std::string_view radicand, std::string_view low, std::string_view high) {
  return "√" + std::string(radicand) + " liegt zwischen " + std::string(low) + " und " +
         std::string(high);
}

std::string LessonSameSide(std::string_view radicand) {
  return "x und y liegen hier beide auf derselben Seite von √" + std::string(radicand) +
         ": so nahe an der Wurzel hat der Rechner gerundet.";
}

std::string LessonNoInterval(std::string_view radicand) {
  return "Zu " + std::string(radicand) +
         " gibt es kein Intervall: Eine negative Zahl hat keine reelle Wurzel.";
}

std::string LessonRectanglesPicture(std::int32_t first, std::int32_t last, std::string_view grid,
                                    std::string_view radicand, std::string_view root) {
  std::string text = "Die Rechtecke der Schleifen " + std::to_string(first) + " bis " +
                     std::to_string(last) + " von einer Ecke aus, auf Kästchen mit der Seite " +
                     std::string(grid);
  if (root.empty()) {
    return text + ", mit den Beträgen der Seiten: Zu " + std::string(radicand) +
           " gibt es kein Rechteck, die Seiten haben verschiedene Vorzeichen.";
  }
  return text + "; durch ihre fernen Ecken die Hyperbel y = " + std::string(radicand) +
         " : x, gestrichelt das Quadrat mit der Seite " + std::string(root) + ".";
}

std::string LessonOwnVerdict(std::string_view typed, std::int32_t loop, int digits) {
  return "Von " + QuotedInput(typed) +
         (digits == 1 ? " ist 1 Stelle" : " sind " + std::to_string(digits) + " Stellen") +
         " richtig: so viele teilt es mit y der Schleife " + std::to_string(loop) + ".";
}

std::string LessonOwnUnread(std::string_view typed, std::string_view separator) {
  return QuotedInput(typed) + " liest der Rechner nicht als Zahl; er nimmt Ziffern mit " +
         Quoted(separator) + " als Dezimaltrennzeichen.";
}

std::string LessonGridNote(std::string_view side) {
  return "Ein Kästchen hat die Seite " + std::string(side) + ".";
}

std::string LessonDistance(std::int32_t loop, std::string_view distance) {
  return "Schleife " + std::to_string(loop) + ": " + std::string(distance);
}

std::string LessonDistancePicture(std::string_view radicand,
                                  const std::vector<std::string>& loops) {
  std::string text =
      "Abstand zur Wurzel |y − √" + std::string(radicand) + "| auf einer logarithmischen Skala: ";
  constexpr std::size_t kListed = 12;
  for (std::size_t i = 0; i < loops.size(); ++i) {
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
  return (nearest ? "" : "≈ ") + std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string LessonNesting(std::string_view radicand, std::string_view low, std::string_view high,
                          std::int32_t intervals, std::int64_t squares,
                          std::optional<std::int32_t> loops) {
  return "Intervallschachtelung: √" + std::string(radicand) + " liegt zwischen " +
         std::string(low) + " und " + std::string(high) + ". Dafür braucht sie " +
         std::to_string(intervals) + (intervals == 1 ? " Intervall" : " Intervalle") + " und " +
         std::to_string(squares) + (squares == 1 ? " Quadrat" : " Quadrate") +
         (loops ? "; das Heron-Verfahren brauchte " + std::to_string(*loops) +
                      (*loops == 1 ? " Schleife." : " Schleifen.")
                : "; das Heron-Verfahren kam zu keinem Ergebnis.");
}

std::string LessonNoNesting(std::string_view largest, std::int32_t places) {
  return "Die Intervallschachtelung zeigt der Rechenweg für Zahlen von 0 bis unter " +
         std::string(largest) + " und bis " + std::to_string(places) + " Stellen.";
}

std::string PowerOfTen(std::int32_t places) { return "10^" + std::to_string(places); }

std::string LessonBound(std::string_view separator, std::string_view power,
                        std::string_view bound) {
  return "Schranke: 0" + std::string(separator) + "4 durch " + std::string(power) + " = " +
         std::string(bound) + ". Die Rechnung endet, sobald sich x und y um weniger unterscheiden.";
}

std::string LessonScaledStep(std::string_view separator, std::string_view power,
                             std::string_view scaled) {
  return "Seite y mal " + std::string(power) + ", plus 0" + std::string(separator) +
         "5: " + std::string(scaled);
}

std::string LessonCutStep(std::string_view truncated) {
  return "Die Stellen danach abgeschnitten: " + std::string(truncated);
}

std::string LessonDividedStep(std::string_view power, std::string_view root) {
  return "Durch " + std::string(power) + " geteilt: " + std::string(root);
}

std::string ExplainFewerPlaces(std::optional<std::int32_t> fewer, std::int32_t places,
                               std::string_view cause) {
  if (!fewer) {
    return std::string(places > 0 ? " Weniger Nachkommastellen helfen hier nicht, "
                                  : " Keine Zahl von Nachkommastellen hilft hier, ") +
           std::string(cause) + ": Nur mit einer kleineren Zahl gelingt die Rechnung.";
  }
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
  return "Zu " + a +
         " gibt es kein Rechteck: sein Flächeninhalt wäre negativ. Die Seiten x und y = " + a +
         " : x haben darum immer verschiedene Vorzeichen und kommen sich nie nahe. Das Quadrat "
         "jeder reellen Zahl ist positiv oder 0, also hat eine negative Zahl keine reelle Wurzel.";
}

std::string ExplainNoRootShown(std::string_view radicand, std::string_view bound) {
  return "Das Ergebnis ist keine Wurzel von " + std::string(radicand) +
         ": Eine negative Zahl hat keine reelle Wurzel, denn das Quadrat jeder reellen Zahl ist "
         "positiv oder 0. Die Seiten x und y haben hier verschiedene Vorzeichen; die Rechnung "
         "endet nur, weil beide so nahe bei 0 liegen, dass ihr Unterschied unter der Schranke " +
         std::string(bound) + " liegt.";
}

std::string ExplainNoCloser(std::string_view closest, std::string_view side, std::string_view gap,
                            std::int32_t places, std::string_view bound) {
  return "Die Seiten x und y kommen sich bis auf " + std::string(closest) +
         " nahe und dann nicht mehr näher. Der Rechner speichert Zahlen mit etwa 16 Stellen: bei " +
         std::string(side) + " liegen zwei benachbarte Zahlen " + std::string(gap) +
         " auseinander. Für " + std::to_string(places) +
         " Nachkommastellen müsste der Unterschied unter der Schranke " + std::string(bound) +
         " liegen.";
}

std::string ExplainZeroByZero() {
  return "Bei 0 wird die Seite x in jeder Schleife halbiert, bis sie so klein ist, dass der "
         "Rechner sie als 0 speichert. Dann müsste er 0 durch 0 teilen, und das hat kein "
         "Ergebnis.";
}

std::string ExplainCutBeyond(std::string_view separator, std::string_view power,
                             std::string_view scaled) {
  return "Zum Runden wird die Seite y mit " + std::string(power) + " malgenommen und 0" +
         std::string(separator) + "5 addiert; das gibt " + std::string(scaled) +
         ". Abschneiden kann der Rechner nur ganze Zahlen unter 2^63 = 9223372036854775808.";
}

std::string ExplainScaledOverflow(std::string_view separator, std::string_view power) {
  return "Zum Runden wird die Seite y mit " + std::string(power) +
         " malgenommen, und das übersteigt die größte Zahl, die der Rechner speichern kann, "
         "etwa 1" +
         std::string(separator) + "8E308.";
}

std::string ExplainFirstMeanZero(std::string_view radicand) {
  return "Die erste Seite x ist der Mittelwert von " + std::string(radicand) +
         " und 1, also 0. Durch 0 lässt sich nicht teilen, so gibt es keine zweite Seite y. Eine "
         "negative Zahl hat ohnehin keine reelle Wurzel.";
}

namespace {

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::string ExplainNotAnInteger(std::string_view text, std::string_view separator) {
  const std::string what =
      Blank(text) ? "Das Feld für die Nachkommastellen ist leer."
                  : "Im Feld für die Nachkommastellen steht " + QuotedInput(text) + ".";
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
  return what + " Er nimmt Ziffern mit " + Quoted(separator) +
         " als Dezimaltrennzeichen, davor wahlweise ein Plus oder Minus, danach wahlweise E und "
         "einen Exponenten, etwa 2 oder -0" +
         sep + "5 oder 1" + sep + "5E3; Leerzeichen davor und danach übergeht er.";
}

std::string ExplainBeyondReading(std::string_view separator, bool negative) {
  const std::string sep(separator);
  return negative ? "Die Zahl ist zu klein für den Rechner: Er liest Zahlen nur ab etwa -1" + sep +
                        "19E4932, knapp -1E4933, und speichern kann er davon nur die ab etwa -1" +
                        sep + "8E308."
                  : "Die Zahl ist zu groß für den Rechner: Er liest Zahlen nur bis etwa 1" + sep +
                        "19E4932, knapp 1E4933, und speichern kann er davon nur die bis etwa 1" +
                        sep + "8E308.";
}

std::string ExplainExponentBeyondReading() {
  return "Der Exponent nach E ist zu groß für den Rechner: Er liest Exponenten nur bis 4999, "
         "etwa 1E-300 oder 2E10.";
}

std::string ExplainBeyondDoubles(std::string_view separator, std::string_view largest,
                                 bool negative) {
  const std::string sep(separator);
  return negative ? "Die Zahl ist kleiner als die kleinste Zahl, die der Rechner speichern kann: "
                    "etwa -1" +
                        sep + "8E308, genau -" + std::string(largest) + "."
                  : "Die Zahl ist größer als die größte Zahl, die der Rechner speichern kann: "
                    "etwa 1" +
                        sep + "8E308, genau " + std::string(largest) + ".";
}

namespace {

// The button that computes, as the link's notes name it.
std::string ComputeButton() {
  return Quoted(design::WithoutMnemonic(design::DesignOf(design::kDefaultButton).caption));
}

}  // namespace

std::string LinkWithout(std::string_view name) {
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
  return "Im Link steht in „" + std::string(name) +
         "=…“ ein Zeilenumbruch oder ein anderes Steuerzeichen, das kein Feld aufnimmt; "
         "eingetragen ist dieser Teil deshalb nicht. Gerechnet wird erst mit " +
         ComputeButton() + ".";
}

}  // namespace heron::texts
