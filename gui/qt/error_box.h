// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/errors.h"

class QWidget;

namespace heron {

// Shows the report's message in a modal box owned by `owner`, captioned with
// the application title, with the stop icon and one OK button. A very long
// message is shortened there and kept whole in the box's details.
void ShowErrorBox(QWidget* owner, const QString& title, const Exception& error);

}  // namespace heron
