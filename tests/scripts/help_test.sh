#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every script answers --help and -h with its usage, which names every
# option it takes, and does nothing else, and refuses an unknown argument
# with that usage and exit code 2. The
# commands that install or build are stubs here that note being called.
set -uo pipefail
scripts=$1/scripts
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for command in apt-get sudo dpkg dpkg-query cmake ctest make locale-gen wine Xvfb clang++ makensis; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$command" "$stubs" >"$stubs/$command"
  chmod +x "$stubs/$command"
done
failed=0
for script in "$scripts"/*; do
  name=${script##*/}
  [[ $name == setup.sh || $name == README.md ]] && continue
  for option in --help -h; do
    output=$(PATH=$stubs:$PATH "$script" "$option" 2>&1)
    code=$?
    if [[ $code != 0 || $output != "usage: scripts/$name"* ]]; then
      echo "$name $option: exit code $code, output: ${output:0:80}"
      failed=1
    fi
  done
  # Every option the script takes (a pattern of its case statements), its
  # usage lines name.
  usage=$(PATH=$stubs:$PATH "$script" --help 2>&1 | sed -n '1p; /^ \{7\}scripts\//p')
  options=$(grep -oE '^\s*--[a-z0-9-]+(\|--?[a-z0-9-]+)*\)' "$script" | grep -oE -- '--[a-z0-9-]+' | sort -u)
  for option in $options; do
    if [[ $usage != *"$option"* ]]; then
      echo "$name: its usage does not name $option: $usage"
      failed=1
    fi
  done
  output=$(PATH=$stubs:$PATH "$script" --no-such-option 2>&1 >/dev/null)
  code=$?
  if [[ $code != 2 || $output != *"usage: scripts/$name"* ]]; then
    echo "$name --no-such-option: exit code $code, errors: ${output:0:80}"
    failed=1
  fi
done
if [[ -s $stubs/called ]]; then
  echo "called while only asked for help:"
  cat "$stubs/called"
  failed=1
fi
((failed == 0)) && echo "every script answers --help and -h"
exit $failed
