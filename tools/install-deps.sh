#!/usr/bin/env bash
# Installs the Debian packages of tools/packages.txt that are missing, and makes sure apt knows
# Debian's source packages (the browser build compiles the SDL stack from them). Safe to run again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$here/packages.txt")
missing=()
for p in "${wanted[@]}"; do
  # A node from another archive may bring its own npm, which Debian's npm package conflicts with.
  [ "$p" = npm ] && command -v npm > /dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive

# The same archive and suite as the binary packages, for `apt-get source`.
src_list=/etc/apt/sources.list.d/petal-salon-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' 'Components: main' \
    'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | $sudo_cmd tee "$src_list" > /dev/null
  need_update=1
fi
[ ${#missing[@]} -eq 0 ] && [ $need_update -eq 0 ] && exit 0
$sudo_cmd apt-get update -qq
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
