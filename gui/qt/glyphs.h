// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

#include "core/window/design.h"
#include "core/window/pictures.h"

namespace heron {

QImage ToImage(const Picture& picture);

// A button's picture at `size` pixels, with its greyed variant for the
// disabled state.
QIcon GlyphIcon(design::Glyph glyph, int size = design::kGlyphSize);

// The application icon: one 32 by 32 picture, as the design has it, since
// every size drawn costs start-up time and travels with the window.
QIcon ApplicationIcon();

}  // namespace heron
