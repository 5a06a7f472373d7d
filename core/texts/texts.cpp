// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texts/texts.h"

namespace heron::texts {

std::string ProgressText(std::string_view loops) {
  return "Die Wurzel wird berechnet \u2026\n" + ProgressValue(loops);
}

std::string ProgressValue(std::string_view loops) {
  return std::string(loops) + " Schleifen bisher";
}

std::string ResultSentence(std::string_view root, std::int32_t loops, std::string_view loops_text) {
  // The number `loops` only picks the noun: 1 gives "Schleife", any other count, 0 included,
  // "Schleifen". The count itself is spoken from `loops_text`, so both must stand for the same
  // value.
  return "Die Wurzel ist " + std::string(root) + ". Dazu brauchte das Programm " +
         std::string(loops_text) + (loops == 1 ? " Schleife." : " Schleifen.");
}

}  // namespace heron::texts
