#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# apt_lock_test.sh SOURCE HOLD_LOCK
# The scripts' apt runs wait for a lock that another process holds instead of
# failing: here apt-get update, on package lists of the test's own, while a
# process of the test's own holds their lock for a few seconds.
set -uo pipefail
hold_lock=$2
source "$1/scripts/setup.sh"
as_root() { "$@"; }
work=$(mktemp -d)
holder=
trap '[[ -n $holder ]] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/sources"
options=(-o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
         -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/sources")

"$hold_lock" "$work/lists/lock" 4 >"$work/held" &
holder=$!
for _ in $(seq 100); do
  [[ -s $work/held ]] && break
  sleep 0.1
done
[[ -s $work/held ]] || { echo "the lock was not taken"; exit 1; }

output=$(apt_quietly "${options[@]}" update 2>&1)
code=$?
failed=0
if ((code != 0)); then
  echo "apt-get update failed while the lock was held: $output"
  failed=1
fi
if [[ $output != *"waiting for another apt run to release $work/lists/lock"* ]]; then
  echo "no word of waiting: $output"
  failed=1
fi
if kill -0 "$holder" 2>/dev/null; then
  echo "apt-get update ran while the lock was still held"
  failed=1
fi
((failed == 0)) && echo "apt waited for the lock and then ran"
exit $failed
