#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and packaging
# (dpkg-shlibdeps and file for cpack) Trelix need.
set -euo pipefail
packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          liblpsolve55-dev libcminpack-dev p7zip-full
          libcairo2-dev libpixman-1-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra poppler-utils
          libx11-dev libxtst-dev xvfb xdotool openbox wmctrl dpkg-dev file graphviz)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
