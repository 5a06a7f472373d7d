#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# servers_test.sh SITE_DIR GUIDE SERVERS_DIR
# The school's guide's lines for nginx and Apache, as they stand in GUIDE,
# on Debian's own servers (unpacked in SERVERS_DIR, with their stock
# configuration) serving SITE_DIR: every kind of file with its type and
# its caching, the frame header once its "#" is removed, and Apache's
# refusal of the lines without mod_headers. Each server runs on a port of
# this machine's loopback, in a folder of its own, as this user.
set -uo pipefail
site=$(realpath "$1") guide=$2 servers=$(realpath "$3")
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# The guide's block of a language, as it stands.
block() {  # LANGUAGE
  awk -v start="\`\`\`$1" '$0 == start {inside = 1; next} inside && /^```$/ {exit} inside {print}' "$guide"
}
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
# The site where any user may read it (the servers' own users among them).
mkdir -p "$work/www"
cp -r "$site" "$work/www/heron"
chmod -R a+rX "$work"
parts=("$site"/page.*.js)
hashed_js=${parts[0]##*/}
parts=("$site"/heron-module.*.wasm)
hashed_wasm=${parts[0]##*/}
[[ $hashed_js =~ ^page\.[0-9a-f]{16}\.js$ && $hashed_wasm =~ \.[0-9a-f]{16}\.wasm$ ]] ||
  fail "the site's parts carry no hash in their names: $hashed_js $hashed_wasm"

header() {  # HEADERS NAME: the header's value, or nothing
  awk -v name="$2" 'tolower($0) ~ "^" tolower(name) ":" {sub(/^[^:]*: */, ""); sub(/\r$/, ""); print; exit}' <<<"$1"
}
# Each kind of file: its status, type and caching.
check_site() {  # SERVER PORT FRAMED
  local base=http://127.0.0.1:$2 headers
  for case in "heron.html|text/html|no-cache" "|text/html|no-cache" \
              "service-worker.js|javascript|no-cache" \
              "manifest.webmanifest|application/manifest+json|no-cache" \
              "$hashed_js|javascript|public, max-age=31536000, immutable" \
              "$hashed_wasm|application/wasm|public, max-age=31536000, immutable"; do
    IFS='|' read -r path type caching <<<"$case"
    headers=$(curl -sS -o /dev/null -D - "$base/$path") || { fail "$1: /$path not served"; continue; }
    [[ $headers == "HTTP/1.1 200"* ]] || fail "$1: /$path answers ${headers%%$'\r'*}"
    [[ $(header "$headers" Content-Type) == *"$type"* ]] ||
      fail "$1: /$path is $(header "$headers" Content-Type), not $type"
    [[ $(header "$headers" Cache-Control) == "$caching" ]] ||
      fail "$1: /$path is cached as \"$(header "$headers" Cache-Control)\", not \"$caching\""
  done
  headers=$(curl -sS -o /dev/null -D - "$base/heron.html")
  local policy
  policy=$(header "$headers" Content-Security-Policy)
  if [[ $3 == framed ]]; then
    [[ $policy == "frame-ancestors 'self'" ]] || fail "$1: the page's frame header is \"$policy\""
  else
    [[ -z $policy ]] || fail "$1: a frame header though its line is commented out: $policy"
  fi
}
wait_for() {  # PORT SERVER LOG
  for _ in $(seq 100); do
    curl -s -o /dev/null "http://127.0.0.1:$1/" && return 0
    sleep 0.1
  done
  fail "$2 did not start: $(tail -5 "$3")"
  return 1
}

# nginx: Debian's nginx.conf, its paths in the work folder, the guide's
# server block as the one site enabled.
run_nginx() {  # FRAMED
  local conf=$work/nginx-$1 port
  port=$(free_port)
  cp -r "$servers/etc/nginx" "$conf"
  mkdir -p "$conf/temp" "$conf/sites-enabled"
  sed -i -e "/^user /d" -e "s|^pid .*|pid $conf/nginx.pid;|" -e "s|/var/log/nginx|$conf|" \
         -e "s|/etc/nginx|$conf|g" \
         -e "s|^http {|http {\n\tclient_body_temp_path $conf/temp/body;\n\tproxy_temp_path $conf/temp/proxy;\n\tfastcgi_temp_path $conf/temp/fastcgi;\n\tuwsgi_temp_path $conf/temp/uwsgi;\n\tscgi_temp_path $conf/temp/scgi;|" \
         "$conf/nginx.conf"
  block nginx | sed -e "s|listen 80;|listen 127.0.0.1:$port;|" -e "/listen \[::\]:80;/d" \
                    -e "s|/var/www/heron|$work/www/heron|" >"$conf/sites-enabled/heron"
  [[ $1 == framed ]] && sed -i 's|# add_header Content-Security-Policy|add_header Content-Security-Policy|' \
                          "$conf/sites-enabled/heron"
  "$servers/usr/sbin/nginx" -p "$conf" -c "$conf/nginx.conf" -g "daemon off; error_log $conf/error.log;" \
    2>"$conf/error.log" &
  pids+=($!)
  wait_for "$port" nginx "$conf/error.log" && check_site "nginx ($1)" "$port" "$1"
  kill "${pids[-1]}"
  wait "${pids[-1]}" 2>/dev/null
}

# Apache: Debian's configuration tree with the modules and confs that its
# package enables on a fresh install, mod_headers as the guide says, and
# the guide's site as the one enabled.
apache_tree() {  # DIR PORT WITH_HEADERS
  local conf=$1
  cp -r "$servers/etc/apache2" "$conf"
  sed -i "s|/usr/lib/apache2/modules|$servers/usr/lib/apache2/modules|" "$conf"/mods-available/*.load
  enable() {  # MODULE, with the modules it depends on
    [[ -e $conf/mods-enabled/$1.load ]] && return
    local need
    for need in $(sed -n 's/^# Depends: //p' "$conf/mods-available/$1.load"); do enable "$need"; done
    ln -s "../mods-available/$1.load" "$conf/mods-enabled/"
    [[ -e $conf/mods-available/$1.conf ]] && ln -s "../mods-available/$1.conf" "$conf/mods-enabled/"
  }
  for module in mpm_event authz_host auth_basic access_compat authn_file authz_user alias dir autoindex \
                env mime negotiation setenvif filter deflate status reqtimeout; do
    enable "$module"
  done
  [[ $3 == with-headers ]] && enable headers
  for item in charset security; do ln -s "../conf-available/$item.conf" "$conf/conf-enabled/"; done
  echo "Listen 127.0.0.1:$2" >"$conf/ports.conf"
  block apache | sed -e "s|\*:80|127.0.0.1:$2|" -e "s|/var/www/heron|$work/www/heron|g" \
    >"$conf/sites-enabled/heron.conf"
  mkdir -p "$conf/run" "$conf/lock" "$conf/log"
}
apache() {  # DIR ARGUMENTS...
  local conf=$1
  shift
  APACHE_RUN_USER=www-data APACHE_RUN_GROUP=www-data APACHE_PID_FILE=$conf/run/apache2.pid \
    APACHE_RUN_DIR=$conf/run APACHE_LOCK_DIR=$conf/lock APACHE_LOG_DIR=$conf/log LANG=C \
    "$servers/usr/sbin/apache2" -d "$conf" "$@"
}
run_apache() {  # FRAMED
  local conf=$work/apache-$1 port
  port=$(free_port)
  apache_tree "$conf" "$port" with-headers
  [[ $1 == framed ]] && sed -i 's|# Header set Content-Security-Policy|Header set Content-Security-Policy|' \
                          "$conf/sites-enabled/heron.conf"
  # Not through the function, whose subshell $! would name, but Apache itself.
  APACHE_RUN_USER=www-data APACHE_RUN_GROUP=www-data APACHE_PID_FILE=$conf/run/apache2.pid \
    APACHE_RUN_DIR=$conf/run APACHE_LOCK_DIR=$conf/lock APACHE_LOG_DIR=$conf/log LANG=C \
    "$servers/usr/sbin/apache2" -d "$conf" -DFOREGROUND 2>"$conf/log/start.log" &
  pids+=($!)
  wait_for "$port" Apache "$conf/log/start.log" && check_site "Apache ($1)" "$port" "$1"
  kill "${pids[-1]}"
  wait "${pids[-1]}" 2>/dev/null
}

[[ -n $(block nginx) && -n $(block apache) ]] || fail "$guide has no nginx or no apache block"
for framed in plain framed; do
  run_nginx "$framed"
  run_apache "$framed"
done
# A stock Apache without mod_headers refuses the lines, as the guide says.
port=$(free_port)
apache_tree "$work/apache-stock" "$port" without-headers
refusal=$(apache "$work/apache-stock" -t 2>&1) && fail "Apache took the lines without mod_headers"
[[ $refusal == *"Invalid command 'Header', perhaps misspelled or defined by a module not included in the server configuration"* ]] ||
  fail "Apache without mod_headers says: $refusal"
[[ $(tr -s ' \n' '  ' <"$guide") == *"Invalid command 'Header', perhaps misspelled or defined by a module not included in the server configuration"* ]] ||
  fail "the guide does not quote Apache's refusal"
((failed == 0)) && echo "the guide's lines work on Debian's nginx and Apache"
exit $failed
