#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window_test.sh PREFIX DRIVER HERON
# Runs the window test under wine in a prefix of its own, whose server sees
# this X display, and ends that server afterwards.
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
status=0
wine "$2" "$3" || status=$?
wineserver -k 2>/dev/null || true
exit $status
