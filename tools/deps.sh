#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing; the last
# line is for the Debian package, its man page and completion (tools/package.sh).
set -euo pipefail
packages=(build-essential cmake pkg-config clang libclang-rt-14-dev lld libncurses-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev libboost-json1.81-dev libboost1.81-dev libfmt-dev
  tmux hyperfine cups-client cups-daemon libcairo2-dev libfontconfig-dev fontconfig
  fonts-dejavu-core poppler-utils libxml2-utils libpugixml-dev libxxhash-dev libreoffice-calc-nogui
  debhelper pandoc lintian bash-completion zsh man-db bsdextrautils file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
