// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lesson view's texts: its controls, its sentences with the run's
// numbers, the explanations of the messages and the notes on links.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heron::texts {

// The lesson view beside the page's window.
inline constexpr std::string_view kLesson = "Rechenweg";
inline constexpr std::string_view kLessonLoop = "Schleife";
inline constexpr std::string_view kLessonSideX = "Seite x";
inline constexpr std::string_view kLessonSideY = "Seite y";
inline constexpr std::string_view kLessonDifference = "Unterschied |x − y|";
inline constexpr std::string_view kLessonDigits = "richtige Ziffern";
inline constexpr std::string_view kLessonAllDigits = "alle";  // y is the root itself
inline constexpr std::string_view kLessonFractionX = "x als Bruch";
inline constexpr std::string_view kLessonFractionY = "y als Bruch";
inline constexpr std::string_view kLessonThisLoop = "Die gewählte Schleife";
inline constexpr std::string_view kLessonStepwise = "Schritt für Schritt";
inline constexpr std::string_view kLessonNextLoop = "Nächste Schleife";
inline constexpr std::string_view kLessonOwnValue = "Eigene Rechnung: y der nächsten Schleife";
inline constexpr std::string_view kLessonOwnCheck = "Prüfen";
inline constexpr std::string_view kLessonOwnEmpty = "Erst ein y eintragen, dann prüfen.";
inline constexpr std::string_view kLessonStartValue = "Startwert x₀";
inline constexpr std::string_view kLessonStartUse = "Von hier aus rechnen";
inline constexpr std::string_view kLessonStartEmpty =
    "Leer beginnt der Rechenweg wie das Fenster: x₀ = a und y₀ = 1.";
inline constexpr std::string_view kLessonPartMissing =
    "Der Rechenweg lässt sich gerade nicht laden: ein Teil der Seite kam nicht an. Das Fenster "
    "rechnet wie gewohnt; die Seite neu laden zeigt auch den Rechenweg.";
inline constexpr std::string_view kLessonEmpty =
    "Nach dem Berechnen stehen hier die Schleifen des Verfahrens.";
inline constexpr std::string_view kLessonNoLoops = "Die Rechnung endete vor der ersten Schleife.";
inline constexpr std::string_view kLessonCopy = "Kopieren";
inline constexpr std::string_view kLessonCsv = "Als CSV speichern";
inline constexpr std::string_view kLessonCsvName = "rechenweg.csv";
inline constexpr std::string_view kLessonPrint = "Drucken";
inline constexpr std::string_view kLessonWorksheet = "Arbeitsblatt drucken";
inline constexpr std::string_view kLessonLink = "Link kopieren";
inline constexpr std::string_view kLessonCopied = "In die Zwischenablage kopiert.";
// Where the browser refuses the clipboard (a learning platform's frame
// without the right to it, plain http): the text stands selected instead.
inline constexpr std::string_view kLessonCopyRefused =
    "Der Browser lässt die Seite hier nicht in die Zwischenablage schreiben. Der Text steht "
    "markiert darunter: mit Strg+C kopieren (am Mac mit ⌘+C).";
inline constexpr std::string_view kLessonCopyField = "Text zum Kopieren";
inline constexpr std::string_view kLessonWhy = "Warum diese Meldung?";
inline constexpr std::string_view kLessonWhyResult = "Was das Ergebnis bedeutet";
// A link followed while a box shows or a run goes on: it waits for them.
inline constexpr std::string_view kLessonLinkWaitsForBox =
    "Der Link stellt seine Aufgabe, sobald die Meldung geschlossen ist.";
inline constexpr std::string_view kLessonLinkWaitsForRun =
    "Der Link stellt seine Aufgabe, sobald die laufende Rechnung endet oder abgebrochen ist.";
inline constexpr std::string_view kLessonLinkHere =
    "Kopiert ist der Teil der Adresse ab „#“. Ein Link auf diese Datei öffnet sie nur auf "
    "diesem Gerät; an die Adresse der Seite oder einer Kopie der Datei angehängt, stellt der "
    "kopierte Teil dieselbe Aufgabe.";
inline constexpr std::string_view kLessonOwn = "eigene Rechnung";
inline constexpr std::string_view kLessonAllIntervals = "Alle Intervalle";
inline constexpr std::string_view kLessonEarlierResult =
    "Im Fenster steht noch das Ergebnis einer früheren Rechnung.";
inline constexpr std::string_view kLessonSolutions = "Lösungen";
inline constexpr std::string_view kLessonDistanceTitle = "Abstand zur Wurzel";
inline constexpr std::string_view kLessonDistanceLoops = "Schleife";

// The lesson view's sentences, with the run's numbers in the school's
// notation and the decimal separator in force. A field's text is quoted as
// the messages quote it.
std::string LessonCaption(std::string_view typed, std::int32_t places);
// The method's rule with its indices; with `start` the start value typed in
// the view, else a and 1.
std::string LessonRule(std::string_view radicand, bool start);
// What the computer stores of the number typed, where that differs, and by
// how much; `distance` empty where it is too long to tell.
std::string LessonStored(std::string_view typed, std::string_view stored,
                         std::string_view distance, bool below);
std::string LessonRowHeading(std::int32_t loop);
std::string LessonPictureCaption(std::int32_t loop);
std::string LessonLeftOut(std::int64_t loops);
// A loop's arithmetic with its indices, and the interval it gives.
std::string LessonStartStep(std::string_view radicand);
std::string LessonStartFromStep(std::string_view radicand, std::string_view x,
                                std::string_view y, bool rounded);
std::string LessonMeanStep(std::int32_t loop, std::string_view x, std::string_view y,
                           std::string_view mean, bool rounded);
std::string LessonQuotientStep(std::int32_t loop, std::string_view radicand, std::string_view x,
                               std::string_view quotient, bool rounded);
std::string LessonInterval(std::string_view radicand, std::string_view low, std::string_view high);
std::string LessonSameSide(std::string_view radicand);
std::string LessonNoInterval(std::string_view radicand);
// The picture of the loops from `first` to `last`: `root` empty for a
// negative radicand, `leaving` the loop whose rectangle reaches past it.
std::string LessonRectanglesPicture(std::int32_t first, std::int32_t last, std::string_view grid,
                                    std::string_view radicand, std::string_view root,
                                    std::optional<std::int32_t> leaving);
std::string LessonGridNote(std::string_view side);
std::string LessonOwnVerdict(std::string_view typed, std::int32_t loop, int digits);
std::string LessonOwnExact(std::string_view typed, std::int32_t loop);
std::string LessonOwnUnread(std::string_view typed, std::string_view separator);
std::string LessonDistance(std::int32_t loop, std::string_view distance);
std::string LessonDistancePicture(std::string_view radicand, const std::vector<std::string>& loops);
std::string LessonFraction(std::int64_t numerator, std::int64_t denominator, bool nearest);
// The interval method beside Heron's, digit by digit: each interval with its
// deciding squares, or the root itself; then what it took, and Heron's
// loops against it (`loops` none where Heron's gave no result).
std::string LessonNestingLine(std::string_view low, std::string_view radicand,
                              std::string_view high, std::string_view low_square,
                              std::string_view high_square);
std::string LessonNestingExact(std::string_view radicand, std::string_view root);
std::string LessonNestingLeftOut(std::int64_t intervals);
std::string LessonNesting(std::string_view radicand, std::string_view low, std::string_view high,
                          std::int32_t intervals, std::int64_t squares);
std::string LessonNestingHit(std::string_view radicand, std::string_view root,
                             std::int32_t intervals, std::int64_t squares);
std::string LessonNestingCompared(std::optional<std::int32_t> loops);
std::string LessonNoNesting(std::size_t digits, std::int32_t places);
// The bound and the rounding's steps; `power` the places' power of ten.
std::string LessonBound(std::string_view separator, std::string_view power, std::string_view bound);
std::string LessonScaledStep(std::string_view separator, std::string_view power,
                             std::string_view scaled, bool rounded);
std::string LessonCutStep(std::string_view truncated);
std::string LessonDividedStep(std::string_view power, std::string_view root, bool rounded);
// Said once the last loop shows, loop by loop.
std::string LessonEnded(std::int32_t loop);
// A start value of the view's own: its loops against the window's, or why
// it gave none.
std::string LessonStartCompared(std::string_view start, std::optional<std::int32_t> loops,
                                std::optional<std::int32_t> window_loops);
std::string LessonStartUnread(std::string_view typed, std::string_view separator);
std::string LessonStartNoQuotient(std::string_view start);
std::string LessonStartOverflow(std::string_view start);
// A worksheet of the run: its title and what to do.
std::string WorksheetTitle(std::string_view radicand, std::int32_t places);
std::string WorksheetTask(std::string_view bound);

// Why a compute ended in its message, for a pupil: what happened, with the
// run's own numbers, and what to do instead.
// `fewer` is the most places with which the compute ends, where fewer than
// `places` do; `cause` says why none do.
std::string ExplainFewerPlaces(std::optional<std::int32_t> fewer, std::int32_t places,
                               std::string_view cause);
std::string NoLargerBound(std::string_view separator);
inline constexpr std::string_view kSideBeyondCut =
    "denn schon die Seite y selbst ist größer als 2⁶³";
std::string ExplainNoRealRoot(std::string_view radicand);
std::string ExplainNoRootShown(std::string_view radicand, std::string_view bound);
std::string ExplainNoCloser(std::string_view closest, std::string_view side, std::string_view gap,
                            std::int32_t places, std::string_view bound);
std::string ExplainZeroByZero();
std::string ExplainCutBeyond(std::string_view separator, std::string_view power,
                             std::string_view scaled);
std::string ExplainScaledOverflow(std::string_view separator, std::string_view power);
std::string ExplainFirstMeanZero(std::string_view radicand);
std::string ExplainNotAnInteger(std::string_view text, std::string_view separator);
std::string ExplainNotAFloat(std::string_view text, std::string_view separator);
std::string ExplainBeyondReading(std::string_view separator, bool negative);
std::string ExplainExponentBeyondReading();
std::string ExplainBeyondDoubles(std::string_view separator, std::string_view largest,
                                 bool negative);

// What is wrong with a link that sets up an example.
std::string LinkWithout(std::string_view name);
std::string LinkUnreadable(std::string_view name);
std::string LinkWithControl(std::string_view name);

}  // namespace heron::texts
