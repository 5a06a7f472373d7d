#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# under_load.sh [--for SECONDS] COMMAND [ARGUMENTS...]
# Runs the command while every processor is busy with other work: one
# spinning process for each, ended when the command ends, and after SECONDS
# (default 7200) at the latest. The exit code is the command's.
set -uo pipefail
limit=7200
if [[ ${1:-} == --for ]]; then
  limit=$2
  shift 2
fi
(($# > 0)) || { echo "usage: under_load.sh [--for SECONDS] COMMAND [ARGUMENTS...]" >&2; exit 2; }
spinners=()
for _ in $(seq "$(nproc)"); do
  timeout "$limit" sh -c 'while :; do :; done' &
  spinners+=($!)
done
trap 'kill "${spinners[@]}" 2>/dev/null; wait 2>/dev/null' EXIT
echo "under_load: $(nproc) processors busy for ${limit}s at most"
status=0
"$@" || status=$?
exit $status
