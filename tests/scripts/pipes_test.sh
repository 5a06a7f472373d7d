#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pipes_test.sh SOURCE
# No shell script of the project pipes into a reader that may stop before
# the writer has written everything (grep -q, -m or -l, head): under
# pipefail the writer then dies of SIGPIPE, and the pipeline fails although
# the reader found what it sought. Capture the output first, or use grep
# without -q.
set -uo pipefail
source=$1

# Prints FILE:LINE: TEXT for each such pipe; a pipe may be broken over lines.
early_readers() {
  awk '
    FNR == 1 { held = "" }
    /^[ \t]*#/ { next }
    {
      text = held == "" ? $0 : held " " $0
      if (held == "") first = FNR
      if (text ~ /(\||\\)[ \t]*$/) { held = text; next }
      held = ""
      if (text ~ /(^|[^|])\|[ \t]*(grep([ \t]+-[^ \t]+)*[ \t]+(-[A-Za-z]*[qml][A-Za-z0-9]*|--quiet|--silent|--max-count[^ \t]*|--files-with-matches)|head)([ \t]|$)/)
        printf "%s:%d: %s\n", FILENAME, first, text
    }' "$@"
}

failed=0
# The check finds what it looks for.
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
cat >"$fixture/caught" <<'SCRIPT'
file "$bin/heron.exe" | grep -q 'PE32+'
msiinfo export "$target" Property |
  grep -qx $'ALLUSERS\t1' || exit 1
user=$(ls "$home" | grep -v Public | head -1)
dpkg --print-foreign-architectures | grep -E -q arm64
SCRIPT
cat >"$fixture/passed" <<'SCRIPT'
# a comment: cmd | grep -q x
out=$(file "$bin/heron.exe"); grep -q 'PE32+' <<<"$out"
grep -v Public <<<"$users" | sort
[[ -n $a ]] || grep -q x file
find . -type f | grep -c x
SCRIPT
caught=$(early_readers "$fixture/caught" "$fixture/passed")
if [[ $(wc -l <<<"$caught") != 4 || $caught == *passed* ]]; then
  echo "the check finds the wrong lines:"
  echo "$caught"
  failed=1
fi

mapfile -t scripts < <(find "$source/scripts" "$source/tests" "$source/debian/tests" "$source/.ci" \
  -type f \( -name '*.sh' -o -perm -u+x \) ! -path '*/node_modules/*' ! -path '*/corpus/*' |
  sort)
shell=()
for script in "${scripts[@]}"; do
  [[ $script -ef ${BASH_SOURCE[0]} ]] && continue  # its examples above
  first=$(head -c 64 "$script")
  [[ $script == *.sh || $first == '#!'*sh* ]] && shell+=("$script")
done
found=$(early_readers "${shell[@]}")
if [[ -n $found ]]; then
  echo "pipes into a reader that may stop early:"
  echo "$found"
  failed=1
fi
((failed == 0)) && echo "no pipe into grep -q or head in ${#shell[@]} scripts"
exit $failed
