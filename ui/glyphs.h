#pragma once

#include <QIcon>

namespace heron {

// The button pictures, 18 by 18, each with a greyed variant for the disabled
// state, and the 32 by 32 application icon. All drawn in code.
QIcon TickGlyph();
QIcon CrossGlyph();
QIcon DoorGlyph();
QIcon ApplicationIcon();

}  // namespace heron
