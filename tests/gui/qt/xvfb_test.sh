#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real X server (scripts/with-xvfb gives it one): where its
# window stands, its error box, and Alt+E ending it with exit code 0.
set -euo pipefail
program=$1
"$program" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window() {
  local ids
  ids=$(timeout 10 xdotool search --sync --onlyvisible --name "$1")
  echo "${ids%%$'\n'*}"
}
main=$(find_window "^Wurzel nach Heron von Alexandria$")
geometry=$(xdotool getwindowgeometry "$main" | tr -d '\n')
echo "$geometry"
[[ $geometry == *"Position: 242,114"*"Geometry: 425x266"* ]]
[[ $(xprop -id "$main" WM_CLASS) == *'"heron", "heron"'* ]]

timeout 5 xdotool windowfocus --sync "$main" type "abc"
xdotool key --window "$main" Return
box=$(find_window "^heron$")
[[ -n $box ]]
# The box may be mapped a moment before it takes keys: press until it closes.
for attempt in 1 2 3 4 5; do
  timeout 5 xdotool windowfocus --sync "$box" key Return || true
  sleep 0.3
  xdotool search --onlyvisible --name "^heron$" >/dev/null || break
done
! xdotool search --onlyvisible --name "^heron$" >/dev/null
timeout 5 xdotool windowfocus --sync "$main" key alt+e
code=0
if ! timeout 10 tail --pid=$pid -f /dev/null; then
  kill $pid
  code=124
fi
wait $pid || code=$?
echo "exit code $code"
[[ $code == 0 ]]
