#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# heron-cases --trace on the cases of trace_cases.tsv gives trace_expected.txt:
# the kept loops' lines before each answer.
set -euo pipefail
here=$(dirname "$0")
diff -u --label expected --label actual "$here/trace_expected.txt" \
  <(grep -v '^#' "$here/trace_cases.tsv" | "$@" --trace)
