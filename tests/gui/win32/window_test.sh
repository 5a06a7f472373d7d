#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window_test.sh SOURCE PREFIX DRIVER HERON
# Runs the window test under wine in a prefix of its own, made by
# scripts/wine-prefix so that it draws with the fonts a Windows PC has, whose
# server sees this X display, and ends that server afterwards.
set -euo pipefail
source=$1 prefix=$2
"$source/scripts/wine-prefix" "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export FONTCONFIG_FILE=$source/tests/gui/win32/wine-fonts.conf
status=0
wine "$3" "$4" "$source/tests/gui" || status=$?
wineserver -k 2>/dev/null || true
exit $status
