#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: crossings_test.sh SOURCE_DIR
# Every call between the page's JavaScript and the module's C++ is named in
# gui/web/crossings.txt, and every name there is such a call: what the
# bindings export to the page ("module") and what the module calls on the
# page ("page").
set -euo pipefail
cd "$1/gui/web"
listed=$(grep -v '^#' crossings.txt | sort)
bound=$(grep -ho '\(\.function\|emscripten::function\)("[A-Za-z]*"' bindings.cpp | sed 's/.*("\(.*\)"/module \1/')
called=$(grep -ho '\(page_\|page()\)\.call<[^>]*>("[A-Za-z]*"' ./*.cpp ./*.h | sed 's/.*("\(.*\)"/page \1/')
found=$(printf '%s\n%s\n' "$bound" "$called" | sort -u)
if [[ $listed != "$found" ]]; then
  echo "crossings.txt and the code differ (< listed only, > in the code only):"
  diff <(echo "$listed") <(echo "$found") | grep '^[<>]'
  exit 1
fi
echo "$(wc -l <<<"$found") crossings, each named in crossings.txt"
