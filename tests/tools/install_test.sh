#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks the program, its
# desktop entry and software-centre metadata, its icons, man pages and
# licence.
set -euo pipefail
build=$1
docs=${2:-1}  # 0 where the man pages and the licence are left to the packaging
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.example.heron
for file in bin/heron share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/32x32/apps/heron.png share/icons/hicolor/scalable/apps/heron.svg; do
  [[ -s $prefix/$file ]] || { echo "missing: $file"; exit 1; }
done
[[ -x $prefix/bin/heron ]]
desktop=$prefix/share/applications/$id.desktop
[[ -z $(desktop-file-validate "$desktop") ]]  # no error, and no warning either
grep -qx 'Name\[de\]=Wurzel nach Heron' "$desktop"
grep -qx 'StartupWMClass=heron' "$desktop"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
fi
if [[ $docs == 1 ]]; then
  for page in man1/heron.1 de/man1/heron.1; do
    [[ -s $prefix/share/man/$page ]] || { echo "missing: share/man/$page"; exit 1; }
    if command -v man >/dev/null; then  # renders without a warning
      man -l "$prefix/share/man/$page" 2>&1 >/dev/null | { ! grep .; }
    fi
  done
  grep -q 'GNU GENERAL PUBLIC LICENSE' "$prefix/share/doc/heron/LICENSE"
fi
# The picture is the 32 by 32 one it claims to be.
[[ $(head -c 24 "$prefix/share/icons/hicolor/32x32/apps/heron.png" | od -An -tx1 -j16 | tr -d ' \n') == 0000002000000020 ]]
echo "installed and valid"
