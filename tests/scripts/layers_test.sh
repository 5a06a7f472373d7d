#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: layers_test.sh SOURCE_DIR
# Every folder of code says in its README which folders its files may
# include ("Includes:", the folders in backticks); no file includes past
# them, so the layers run one way.
set -euo pipefail
cd "$1"
failed=0
while IFS= read -r readme; do
  folder=${readme%/README.md}
  line=$(grep -m1 '^Includes:' "$readme" || true)
  if [[ -z $line ]]; then
    echo "$readme: no line 'Includes:'"
    failed=1
    continue
  fi
  allowed=("$folder/")
  while IFS= read -r name; do [[ -n $name ]] && allowed+=("$name"); done < <(grep -o '`[^`]*/`' <<<"$line" | tr -d '`')
  for source in "$folder"/*.h "$folder"/*.cpp "$folder"/*.in; do
    [[ -f $source ]] || continue
    while IFS= read -r included; do
      [[ $included == */* ]] || continue
      ok=0
      for prefix in "${allowed[@]}"; do
        [[ $included == "$prefix"* ]] && ok=1
      done
      if ((ok == 0)); then
        echo "$source includes $included, beyond what $readme allows: ${allowed[*]}"
        failed=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$source")
  done
done < <(find core math platform gui tools -name README.md | sort)
exit "$failed"
