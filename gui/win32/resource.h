/* SPDX-License-Identifier: GPL-3.0-or-later */
#pragma once

/* The identifiers of the program's resources and of the progress window's
   controls, for the resource script and the code alike. */

#define IDD_PROGRESS 100
#define IDC_PROGRESS_TEXT 1001
#define IDC_PROGRESS_BAR 1002

/* The error box: its icon and its message, where a message box has its
   text. */
#define IDD_ERROR 101
#define IDC_ERROR_ICON 1011
#define IDC_ERROR_TEXT 0xFFFF
