#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the program, its
# desktop entry and its icons.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/heron share/applications/heron.desktop share/icons/hicolor/32x32/apps/heron.png \
            share/icons/hicolor/scalable/apps/heron.svg; do
  [[ -s $prefix/$file ]] || { echo "missing: $file"; exit 1; }
done
[[ -x $prefix/bin/heron ]]
desktop-file-validate "$prefix/share/applications/heron.desktop"
grep -qx 'Name=Wurzel nach Heron' "$prefix/share/applications/heron.desktop"
grep -qx 'StartupWMClass=heron' "$prefix/share/applications/heron.desktop"
# The picture is the 32 by 32 one it claims to be.
[[ $(head -c 24 "$prefix/share/icons/hicolor/32x32/apps/heron.png" | od -An -tx1 -j16 | tr -d ' \n') == 0000002000000020 ]]
echo "installed and valid"
