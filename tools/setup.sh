#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages that building, running and
# testing Tobrik need, and only those that are missing, so that a second run
# starts at once. Sourced by run.sh and test.sh.
set -euo pipefail

tobrik_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  xvfb xauth openbox
)

# tobrik_install_missing [extra packages...]
tobrik_install_missing() {
  local missing=()
  for package in "${tobrik_packages[@]}" "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# tobrik_build DIR BUILD_TYPE [targets...]
tobrik_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S "$(dirname "${BASH_SOURCE[0]}")/.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build "$dir" "$@"
}
