// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/form/command_runner.h"

class QWidget;

namespace heron {

// Shows the box in a modal message box owned by `owner`, captioned with the
// application title, with the stop icon and one OK button. A shortened text
// keeps the whole one in the box's details.
void ShowErrorBox(QWidget* owner, const QString& title, const ErrorBox& box);

}  // namespace heron
