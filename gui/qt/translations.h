// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace heron {

// Qt's own texts (a field's context menu, a message box's buttons) in
// German whatever the user's locale, since the window speaks German. False
// when Qt's German translations are not installed; the texts stay English
// then.
bool InstallGermanQtTexts(QCoreApplication& application);

}  // namespace heron
