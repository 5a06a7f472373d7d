# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: installs what is missing from Debian's packages and
# configures and builds a preset. Works as root or through sudo, without
# questions.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

# The usage of the script that sourced this file: the comment at its top,
# after the licence line.
script_usage() {
  sed -n '3,/^[^#]/{/^#/{s/^# \{0,1\}//;p}}' "$0"
}

# Answers --help and -h with the usage, before anything is installed or
# built.
answer_help() {
  for argument in "$@"; do
    if [[ $argument == --help || $argument == -h ]]; then
      script_usage
      exit 0
    fi
  done
}

# Refuses the arguments, with the usage, and exit code 2.
refuse() {
  echo "${0##*/}: $*" >&2
  script_usage >&2
  exit 2
}

as_root() {
  if [[ $(id -u) == 0 ]]; then "$@"; else sudo "$@"; fi
}

# What builds the program and its window; what its tests, benchmarks and
# tools need besides; what the tests of a real window need.
window_packages=(g++ cmake make pkgconf qt6-base-dev qt6-translations-l10n libgl-dev zlib1g-dev fonts-dejavu-core
  fonts-dejavu-extra)
build_packages=("${window_packages[@]}" libgtest-dev libgmp-dev libbenchmark-dev libxcb1-dev locales
  desktop-file-utils appstream dpkg-dev file)
display_packages=(xvfb xauth xdotool imagemagick x11-utils)
# The Windows program, cross-built and run under wine; googletest brings the
# sources its tests are built from.
windows_packages=(cmake make file mingw-w64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 fonts-wine googletest)

# The page in WebAssembly: Debian's python subsets the font, which the
# DejaVu packages bring; binaryen splits the module; Debian's terser and
# clean-css, under its node, minify the scripts and styles.
page_packages=(cmake make emscripten binaryen googletest python3-fonttools python3-brotli fonts-dejavu-core
  fonts-dejavu-extra nodejs node-terser node-clean-css)
# The page and the browsers that test it (WebKitGTK through its WebDriver,
# in an X server of its own); googletest brings the sources its suites are
# built from, g++ the native case runner they are compared with.
web_packages=("${page_packages[@]}" g++ ca-certificates chromium firefox-esr webkit2gtk-driver xvfb xauth
  poppler-utils)

# Debian's web servers, nginx and Apache, to test the school's guide
# against: unpacked under build/servers rather than installed, so that no
# service starts on this machine; the libraries they run with are
# installed.
server_libraries=(curl libapr1 libaprutil1 libaprutil1-dbd-sqlite3 libaprutil1-ldap libbrotli1 libcurl4
  libjansson4 libldap-2.5-0 liblua5.3-0 libnghttp2-14 libpcre2-8-0 libssl3 libxml2 media-types)
unpack_servers() {  # DIR
  ensure_packages "${server_libraries[@]}" || return 1
  [[ -x $1/usr/sbin/nginx && -x $1/usr/sbin/apache2 ]] && return 0
  local debs
  debs=$(mktemp -d)
  chmod 777 "$debs"  # apt's own user fetches into it
  (cd "$debs" && apt-get download -q nginx nginx-common apache2 apache2-bin >/dev/null) || return 1
  mkdir -p "$1"
  for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$1"; done
  rm -rf "$debs"
}

# node and npm: Debian's, unless this machine has its own already.
ensure_node() {
  command -v node >/dev/null || ensure_packages nodejs
  command -v npm >/dev/null || ensure_packages npm
}

# apt's own words are kept and shown only when it fails, or, with
# HERON_APT_REPORT set, what it set up. Another apt run that holds one of
# apt's locks (a new machine's daily update, say) is waited for, up to ten
# minutes: dpkg's by apt itself, the package lists' and the download cache's,
# which apt does not wait for, here.
apt_quietly() {
  local log waited=0 limit=600
  log=$(mktemp)
  while true; do
    if as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$limit" "$@" \
       >"$log" 2>&1; then
      if [[ -n ${HERON_APT_REPORT:-} ]] && grep -qE '^(Setting up|Unpacking) ' "$log"; then
        echo "installed or upgraded:"
        grep -E '^(Setting up|Unpacking) ' "$log" | sed -E 's/^(Setting up|Unpacking) /  /; s/ \(.*//' |
          sort -u
      fi
      rm -f "$log"
      return 0
    fi
    local held
    held=$(sed -n 's/^E: Could not get lock \([^ ]*[^. ]\).*/\1/p' "$log")
    if [[ -z $held ]] || ((waited >= limit)); then break; fi
    if ((waited == 0)); then
      echo "waiting for another apt run to release ${held%%$'\n'*} (up to $((limit / 60)) minutes)"
    fi
    sleep 2
    waited=$((waited + 2))
  done
  local verb=
  for argument in "$@"; do
    [[ -z $verb && $argument != -* && ${previous:-} != -o ]] && verb=$argument
    local previous=$argument
  done
  echo "apt-get $verb failed:" >&2
  tail -n 30 "$log" >&2
  rm -f "$log"
  return 1
}

ensure_packages() {
  local missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "installing: ${missing[*]}"
  # The package lists are fetched once, and again when an install fails.
  if [[ -f /var/tmp/heron-apt-updated ]] &&
     apt_quietly install -y -q --no-install-recommends "${missing[@]}" 2>/dev/null; then
    return 0
  fi
  apt_quietly update -q || return 1
  as_root touch /var/tmp/heron-apt-updated
  apt_quietly install -y -q --no-install-recommends "${missing[@]}"
}

# The tests run under a German locale too, whose decimal separator is a comma.
# They are listed in /etc/locale.gen, so that an upgrade of the C library,
# which builds the locales anew from that list, keeps them.
ensure_locales() {
  local wanted=(de_DE.UTF-8 en_US.UTF-8) missing=() available
  available=$(locale -a 2>/dev/null || true)
  for name in "${wanted[@]}"; do
    grep -qix "${name/UTF-8/utf8}" <<<"$available" || missing+=("$name")
  done
  ((${#missing[@]} == 0)) && return 0
  for name in "${missing[@]}"; do
    if ! grep -q "^$name UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null || return 1
    fi
  done
  as_root locale-gen >/dev/null || return 1
}

# Runs wine in the prefix DIR from here on, made by scripts/wine-prefix if it
# is not yet one: quiet, without offering to install .NET or a browser
# engine, and with the fonts a Windows PC has rather than this machine's.
use_wine_prefix() {
  scripts/wine-prefix "$1"
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export FONTCONFIG_FILE=$PWD/tests/gui/win32/wine-fonts.conf
}

# True when what COMMAND writes matches the basic regular expression PATTERN,
# and says what it wrote otherwise. The output is taken whole before it is
# searched, so that a search that ends at its first match cannot cut the
# command short.
output_has() {  # PATTERN COMMAND...
  local pattern=$1 output
  shift
  output=$("$@") || return 1
  grep -q -- "$pattern" <<<"$output" && return 0
  echo "$* says: ${output:0:300}" >&2
  return 1
}

# The program's version, which the CMake project holds.
project_version() {
  sed -n 's/^project(heron VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

# A value of a configure preset's cache, such as HERON_TRIPLET.
preset_variable() {  # PRESET NAME
  cmake --preset "$1" -N 2>/dev/null | sed -n "s/^  $2=\"\(.*\)\"\$/\1/p"
}

# The time of the last commit, for what must be the same in every build of
# it; the newest file's time without git.
commit_time() {
  if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git log -1 --format=%ct
  else
    find . -path ./build -prune -o -type f -printf '%T@\n' | sort -n | tail -1 | cut -d. -f1
  fi
}

# Configures and builds a preset of CMakePresets.json; more arguments go to
# the build (--target NAME, say).
configure_and_build() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j"$(nproc)" "$@"
}
