# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: installs what is missing from Debian's packages and
# configures the build. Works as root or through sudo, without questions.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

as_root() {
  if [[ $(id -u) == 0 ]]; then "$@"; else sudo "$@"; fi
}

# The packages that build and test the program, its window and its tools.
build_packages=(g++ cmake make pkgconf libgtest-dev libgmp-dev libbenchmark-dev libxcb1-dev qt6-base-dev fonts-dejavu-core fonts-dejavu-extra locales
  desktop-file-utils appstream dpkg-dev file)
window_packages=(libgl-dev xvfb xauth xdotool imagemagick x11-utils)

ensure_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "installing: ${missing[*]}"
  if [[ ! -f /var/tmp/heron-apt-updated ]] || ! as_root apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null || return 1
    as_root touch /var/tmp/heron-apt-updated
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null || return 1
  fi
}

# The tests run under a German locale too, whose decimal separator is a comma.
# They are listed in /etc/locale.gen, so that an upgrade of the C library,
# which builds the locales anew from that list, keeps them.
ensure_locales() {
  local wanted=(de_DE.UTF-8 en_US.UTF-8) missing=()
  for name in "${wanted[@]}"; do
    locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || missing+=("$name")
  done
  ((${#missing[@]} == 0)) && return 0
  for name in "${missing[@]}"; do
    if ! grep -q "^$name UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null || return 1
    fi
  done
  as_root locale-gen >/dev/null || return 1
}

# Every optional part is ON here: the packages above bring what they need,
# so a part that is missing is an error, not a quiet skip.
configure_and_build() {
  local dir=$1 type=$2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DHERON_WINDOW=ON -DHERON_BENCH=ON \
    -DHERON_EXACT_REFERENCE=ON >/dev/null && cmake --build "$dir" -j"$(nproc)"
}
