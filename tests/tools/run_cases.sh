#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds the inputs of a case table (the first three columns) to the command
# given after it (heron-cases, perhaps under an emulator) and compares its
# answers with the answer columns of each line, the fourth to the sixth.
set -euo pipefail
table=$1
shift
cases=$(grep -v '^#' "$table")
diff -u --label expected --label actual <(cut -f4-6 <<<"$cases") <(cut -f1-3 <<<"$cases" | "$@")
