#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# version_test.sh SOURCE VERSION
# The files that must name the project's version (the CMake project's) name
# it: the Debian changelog's newest entry, the newest release of both
# packages' AppStream metadata and both man pages.
set -uo pipefail
source=$1 version=$2
failed=0
check() {  # WHAT FOUND
  if [[ $2 != "$version" ]]; then
    echo "$1 says ${2:-nothing}, the project $version" >&2
    failed=1
  fi
}
check debian/changelog "$(sed -n '1s/^heron (\([^)]*\)).*/\1/p' "$source/debian/changelog")"
for id in org.example.heron org.example.heron.rechenweg; do
  check "the AppStream metadata of $id" \
    "$(grep -m1 -o '<release version="[^"]*"' "$source/packaging/$id.metainfo.xml" | cut -d'"' -f2)"
done
for page in "$source"/docs/man/heron.1 "$source"/docs/man/heron.de.1; do
  check "${page#"$source"/}" "$(sed -n 's/^\.TH HERON 1 [^ ]* "heron \([^"]*\)".*/\1/p' "$page")"
done
exit $failed
