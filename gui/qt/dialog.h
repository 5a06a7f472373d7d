// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <Qt>

#include "core/window/design.h"

namespace heron {

// The frame of the error box and the progress window: a title and a close
// box, no minimise or maximise.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A font of the design, at `pixel_height`: its stand-in where the design's
// font is missing.
QFont DesignFont(const design::Font& font, int pixel_height);

}  // namespace heron
