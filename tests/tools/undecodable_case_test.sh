#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bytes of a case that are no UTF-8 come back in heron-cases' answer (the
# command given, perhaps under an emulator) as U+FFFD, one for each
# undecodable part, as the windows and the page show them.
set -uo pipefail
answer=$(printf '\xff\xfe2\xe2\x82\t1\t,\n' | "$@")
expected=$'error\t\'\xef\xbf\xbd\xef\xbf\xbd2\xef\xbf\xbd\' ist kein g\xc3\xbcltiger Gleitkommawert.'
echo "answer: $answer"
[[ $answer == "$expected" ]]
