#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program under the given environment changes and expects it to
# exit with code 1 after saying "Anwendungsfehler: " and why.
set -u
program=$1
shift
errors=$(env "$@" "$program" 2>&1 >/dev/null)
code=$?
echo "exit code $code: $errors"
[[ $code == 1 ]] && grep -q "^Anwendungsfehler: ." <<<"$errors"
