// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report of a compute of two field texts, as the form gives it to its
// view, the run traced as the page's worker traces it: without a form.

#include <string>

#include "core/lesson/lesson.h"
#include "core/run/commands.h"
#include "core/run/compute_report.h"
#include "core/run/traced_compute.h"
#include "core/texts/errors.h"

namespace heron::testing {

inline ComputeReport ReportOf(const std::string& radicand, const std::string& places,
                              const std::string& separator = ",") {
  ComputeReport report;
  report.separator = separator;
  Field field = Field::Edit1;
  try {
    const double a = RadicandOf(radicand, separator);
    field = Field::Edit2;
    report.inputs = {a, PlacesOf(places)};
    report.radicand_text = radicand;
  } catch (const Exception& error) {
    report.refused = RefusalOf(error, field, field == Field::Edit1 ? radicand : places);
    return report;
  }
  HeronOptions options;
  options.max_loops = 5000;
  report.outcome = TraceCompute(report.inputs, options);
  return report;
}

inline Lesson LessonOf(const std::string& radicand, const std::string& places,
                       const std::string& separator = ",") {
  return heron::LessonOf(ReportOf(radicand, places, separator));
}

}  // namespace heron::testing
