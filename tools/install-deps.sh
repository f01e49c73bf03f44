#!/usr/bin/env bash
# Installs every Debian package the project builds, tests or runs with.
# This is the one list of them; nothing else in the tree names a package.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libbox2d-dev libbullet-dev
  libglm-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libstb-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libv4l-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  clang libclang-rt-dev python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
