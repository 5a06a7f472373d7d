// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own texts for its window, its boxes and its start, other than
// the window's captions, which are part of its design, and the lesson view's
// (core/lesson/lesson_texts.h). Every window and tool takes them from here.

#include <cstdint>
#include <string>
#include <string_view>

namespace heron::texts {

// The error reports' messages.
inline constexpr std::string_view kZeroDivide = "Gleitkommadivision durch Null";
inline constexpr std::string_view kOverflow = "Gleitkommaüberlauf";
inline constexpr std::string_view kInvalidOp = "Ungültige Gleitkommaoperation";
// After the quoted text that a conversion refuses.
inline constexpr std::string_view kNotAFloat = "ist kein gültiger Gleitkommawert";
inline constexpr std::string_view kNotAnInteger = "ist kein gültiger Integerwert";
inline constexpr std::string_view kNoRealRoot = "Eine negative Zahl hat keine reelle Wurzel";
inline constexpr std::string_view kPrecisionUnreachable =
    "Die gewünschte Genauigkeit ist nicht erreichbar: die Näherung kommt nicht mehr weiter";
inline constexpr std::string_view kAborted = "Vorgang abgebrochen";
inline constexpr std::string_view kOutOfMemory = "Zu wenig Arbeitsspeicher";

// The caption of the box of an error that ends the program, and its message
// for an error that has no text of its own.
inline constexpr std::string_view kApplicationError = "Anwendungsfehler";

// Start-up failures, shown in that box or printed after its caption.
inline constexpr std::string_view kNoDisplay =
    "Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.";
inline constexpr std::string_view kWindowSystemFails =
    "Das Fenstersystem lässt sich nicht starten: ";
inline constexpr std::string_view kWindowNotCreated = "Das Fenster lässt sich nicht anlegen.";

// Why what computes the long runs in a browser failed, after
// kApplicationError.
inline constexpr std::string_view kWorkerFailed =
    "Der Rechner der Seite ist ausgefallen. Die Eingaben sind erhalten; Berechnen versucht es "
    "noch einmal";
inline constexpr std::string_view kWorkerSilent =
    "Der Rechner der Seite antwortet nicht. Die Eingaben sind erhalten; Berechnen versucht es "
    "noch einmal";
inline constexpr std::string_view kNoWorkerForLongRuns =
    "Dieser Browser gibt der Seite keinen eigenen Rechner, und ohne ihn rechnet sie nur kurze "
    "Rechnungen. Ein anderer Browser, oder die Seite von einem Server statt als Datei, rechnet "
    "auch diese";

// The progress window's button, and the error box's.
inline constexpr std::string_view kCancel = "Abbrechen";
inline constexpr std::string_view kOk = "OK";

// The page's own: its window's frame, the error box's whole text, the end.
inline constexpr std::string_view kMinimise = "Minimieren";
inline constexpr std::string_view kMaximise = "Maximieren";
inline constexpr std::string_view kRestore = "Wiederherstellen";
inline constexpr std::string_view kClose = "Schließen";
inline constexpr std::string_view kEnded = "Das Programm ist beendet.";
inline constexpr std::string_view kStartAgain = "Neu starten";
inline constexpr std::string_view kNoOfflineUse =
    "Ohne Netz lässt sich die Seite hier nicht öffnen: der Browser konnte sie nicht dafür "
    "speichern. Mit Netz geht alles wie gewohnt.";
// Over plain http from another host than this computer, browsers keep no
// page for use without a network.
inline constexpr std::string_view kNoOfflineOverHttp =
    "Ohne Netz lässt sich die Seite hier nicht öffnen und nicht als App installieren: das geht "
    "nur, wenn sie über https kommt oder von localhost. Mit Netz geht alles wie gewohnt.";

// The page's notes while its module arrives, and if it cannot start: what
// failed, then what to do.
inline constexpr std::string_view kLoading = "Wurzel nach Heron wird geladen …";
inline constexpr std::string_view kLoadFailed = "Wurzel nach Heron lässt sich nicht starten.";
inline constexpr std::string_view kLoadNoWebAssembly =
    "Dieser Browser führt kein WebAssembly aus, oder es ist in ihm abgeschaltet; die Seite "
    "rechnet damit.";
inline constexpr std::string_view kLoadMissingFile =
    "Ein Teil der Seite kam nicht an: eine ihrer Dateien fehlt auf dem Server oder ist keine "
    "Datei der Seite.";
inline constexpr std::string_view kLoadModuleFailed =
    "Ihr Rechenteil, das WebAssembly-Modul, ließ sich nicht laden oder starten: er fehlt, kam "
    "nicht vollständig an oder ist beschädigt.";
inline constexpr std::string_view kLoadSandboxed =
    "Die Seite steht in einem abgeschirmten Rahmen (sandbox) ohne eigenen Ursprung; dort darf "
    "sie ihre Teile nicht vom Server laden. Die einzelne Datei heron.html, die alles in sich "
    "trägt, läuft auch dort; oder der Rahmen erlaubt der Seite ihren Ursprung "
    "(allow-same-origin).";
inline constexpr std::string_view kLoadWhatToDo =
    "Bitte die Seite neu laden. Hilft das nicht, die Seite in einem anderen, aktuellen Browser "
    "öffnen, oder die Person fragen, die sie bereitstellt, etwa die Schule oder wer den Server "
    "betreibt.";
inline constexpr std::string_view kLoadDetails = "Einzelheiten: ";

// The progress window's text, with the loop count as the user reads it, and
// its bar's value for a screen reader.
std::string ProgressText(std::string_view loops);
std::string ProgressValue(std::string_view loops);

// What a screen reader says once a compute has shown its result: the root
// and the loop count as the fields show them.
std::string ResultSentence(std::string_view root, std::int32_t loops, std::string_view loops_text);

}  // namespace heron::texts
