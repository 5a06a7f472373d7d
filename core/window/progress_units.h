/* SPDX-License-Identifier: GPL-3.0-or-later */
#pragma once

/* The progress window's layout in dialog units: plain macros, so that a
   Windows resource script reads the same numbers as the code. A dialog unit
   is a quarter of the font's mean character width across and an eighth of its
   height down. */

#define HERON_PROGRESS_WIDTH 196
#define HERON_PROGRESS_HEIGHT 64
#define HERON_PROGRESS_TEXT 7, 7, 182, 16
#define HERON_PROGRESS_BAR 7, 26, 182, 8
#define HERON_PROGRESS_CANCEL 139, 42, 50, 14
