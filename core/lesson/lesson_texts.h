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
inline constexpr std::string_view kLessonDigits = "richtige Stellen";
inline constexpr std::string_view kLessonFractionX = "x als Bruch";
inline constexpr std::string_view kLessonFractionY = "y als Bruch";
inline constexpr std::string_view kLessonThisLoop = "Die gewählte Schleife";
inline constexpr std::string_view kLessonStepwise = "Schritt für Schritt";
inline constexpr std::string_view kLessonNextLoop = "Nächste Schleife";
inline constexpr std::string_view kLessonOwnValue = "Eigene Rechnung: y der nächsten Schleife";
inline constexpr std::string_view kLessonOwnCheck = "Prüfen";
inline constexpr std::string_view kLessonOwnEmpty = "Erst ein y eintragen, dann prüfen.";
inline constexpr std::string_view kLessonEmpty =
    "Nach dem Berechnen stehen hier die Schleifen des Verfahrens.";
inline constexpr std::string_view kLessonNoLoops =
    "Die Rechnung endete vor der ersten Schleife, ohne ein Rechteck.";
inline constexpr std::string_view kLessonCopy = "Kopieren";
inline constexpr std::string_view kLessonCsv = "Als CSV speichern";
inline constexpr std::string_view kLessonCsvName = "rechenweg.csv";
inline constexpr std::string_view kLessonPrint = "Drucken";
inline constexpr std::string_view kLessonLink = "Link kopieren";
inline constexpr std::string_view kLessonCopied = "In die Zwischenablage kopiert.";
inline constexpr std::string_view kLessonWhy = "Warum diese Meldung?";
inline constexpr std::string_view kLessonWhyResult = "Was das Ergebnis bedeutet";
inline constexpr std::string_view kLessonLinkHere =
    "Kopiert ist der Teil der Adresse ab „#“. Ein Link auf diese Datei öffnet sie nur auf "
    "diesem Gerät; an die Adresse der Seite oder einer Kopie der Datei angehängt, stellt der "
    "kopierte Teil dieselbe Aufgabe.";
inline constexpr std::string_view kLessonOwn = "eigene Rechnung";

// The lesson view's sentences, with the run's numbers as the view shows them
// and the decimal separator in force. A field's text is quoted as given.
std::string LessonCaption(std::string_view radicand, std::int32_t places);
std::string LessonPictureCaption(std::int32_t loop);
std::string LessonPicture(std::int32_t loop, std::string_view x, std::string_view y);
std::string LessonPictureSquare(std::string_view side);  // after LessonPicture
std::string LessonLeftOut(std::int64_t loops);
// A loop's arithmetic in the school's notation, and the interval it gives.
std::string LessonStartStep(std::string_view radicand);
std::string LessonMeanStep(std::string_view x, std::string_view y, std::string_view mean,
                           bool rounded);
std::string LessonQuotientStep(std::string_view radicand, std::string_view x,
                               std::string_view quotient, bool rounded);
std::string LessonInterval(std::string_view radicand, std::string_view low, std::string_view high);
std::string LessonSameSide(std::string_view radicand);
std::string LessonNoInterval(std::string_view radicand);
// The pictures of all loops: `root` empty for a negative radicand.
std::string LessonRectanglesPicture(std::int32_t first, std::int32_t last, std::string_view grid,
                                    std::string_view radicand, std::string_view root);
std::string LessonGridNote(std::string_view side);
std::string LessonOwnVerdict(std::string_view typed, std::int32_t loop, int digits);
std::string LessonOwnUnread(std::string_view typed, std::string_view separator);
std::string LessonDistance(std::int32_t loop, std::string_view distance);
std::string LessonDistancePicture(std::string_view radicand, const std::vector<std::string>& loops);
inline constexpr std::string_view kLessonDistanceTitle = "Abstand zur Wurzel";
std::string LessonFraction(std::int64_t numerator, std::int64_t denominator, bool nearest);
// The interval method beside Heron's; `loops` none where Heron's gave no
// result.
std::string LessonNesting(std::string_view radicand, std::string_view low, std::string_view high,
                          std::int32_t intervals, std::int64_t squares,
                          std::optional<std::int32_t> loops);
std::string LessonNoNesting(std::string_view largest, std::int32_t places);
// The power of ten that the places make.
std::string PowerOfTen(std::int32_t places);
std::string LessonBound(std::string_view separator, std::string_view power, std::string_view bound);
std::string LessonScaledStep(std::string_view separator, std::string_view power,
                             std::string_view scaled);
std::string LessonCutStep(std::string_view truncated);
std::string LessonDividedStep(std::string_view power, std::string_view root);

// Why a compute ended in its message, for a pupil: what happened, with the
// run's own numbers, and what to do instead.
// `fewer` is the most places with which the compute ends, where fewer than
// `places` do; `cause` says why none do.
std::string ExplainFewerPlaces(std::optional<std::int32_t> fewer, std::int32_t places,
                               std::string_view cause);
std::string NoLargerBound(std::string_view separator);
inline constexpr std::string_view kSideBeyondCut =
    "denn schon die Seite y selbst ist größer als 2^63";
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
