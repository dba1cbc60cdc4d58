#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; extra arguments name further
# packages (CI adds its second compiler). SDL2 and libepoxy build the window and its OpenGL renderer;
# Xvfb, xauth and Mesa's software GL (llvmpipe) let their tests run without a screen or a GPU.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          libfreetype-dev libpng-dev fonts-roboto pkg-config
          libopenal-dev libsndfile1-dev sox espeak-ng
          libsdl2-dev libepoxy-dev xvfb xauth mesa-utils libgl1-mesa-dri libegl-mesa0 libglx-mesa0 "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
