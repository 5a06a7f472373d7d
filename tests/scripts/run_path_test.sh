#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: run_path_test.sh BIN_DIR
# Every program in BIN_DIR has no run path with an empty entry: the loader
# takes an empty entry for the current directory and searches it at every
# start.
set -euo pipefail
failed=0
checked=0
for program in "$1"/*; do
  [[ -f $program && -x $program ]] || continue
  head=$(head -c 4 "$program" | od -An -c | tr -d ' ')
  [[ $head == 177ELF ]] || continue
  checked=$((checked + 1))
  dynamic=$(readelf -d "$program")
  while read -r path; do
    if [[ $path == "" || $path == :* || $path == *: || $path == *::* ]]; then
      echo "run_path_test: $program has the run path [$path]" >&2
      failed=1
    fi
  done < <(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
done
((checked > 0)) || { echo "run_path_test: no program in $1" >&2; exit 1; }
exit "$failed"
