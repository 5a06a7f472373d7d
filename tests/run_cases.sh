#!/usr/bin/env bash
# Feeds the inputs of a case table (the first three columns) to heron-cases
# and compares its answers with the rest of each line.
set -euo pipefail
runner=$1 table=$2
shift 2
cases=$(grep -v '^#' "$table")
diff -u --label expected --label actual <(cut -f4- <<<"$cases") <(cut -f1-3 <<<"$cases" | "$runner" "$@")
