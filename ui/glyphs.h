// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace heron {

// The button pictures, 18 by 18, each with a greyed variant for the disabled
// state, and the 32 by 32 application icon. All drawn in code.
QIcon TickGlyph();
QIcon CrossGlyph();
QIcon DoorGlyph();
QIcon ApplicationIcon();

// The application icon drawn at `size` by `size` pixels; the icon theme gets
// it at each of these sizes.
QPixmap ApplicationIconPixmap(int size);
inline constexpr int kApplicationIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace heron
