#!/usr/bin/env bash
# Installs the Debian packages the project needs, and any extra ones named as arguments (scripts/fuzz.sh
# asks for clang that way). Does nothing when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config clang-format
  libsdl2-dev libepoxy-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev librecast-dev
  libpugixml-dev libcurl4-openssl-dev libsqlite3-dev nlohmann-json3-dev libstb-dev libturbojpeg0-dev libpng-dev
  fonts-dejavu-core fonts-comfortaa
  googletest libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
