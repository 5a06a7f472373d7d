#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A line whose separator column is empty stops heron-cases (the command
# given, perhaps under an emulator) with exit code 2 and names the line; the
# lines before it are answered, the line itself is not computed.
set -uo pipefail
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
answers=$(printf '2\t2\n2\t2\t\n4\t0\n' | "$@" 2>"$errors")
code=$?
echo "exit code $code; answers: $answers; errors: $(cat "$errors")"
[[ $code == 2 ]] && [[ $answers == $'ok\t1,41\t3' ]] && grep -q 'line 2: .*separator' "$errors"
