#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Does nothing when they are all present, so repeated runs stay fast.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-webengine-dev
    libfluidsynth-dev timgm6mb-soundfont
    libxrandr-dev libxdamage-dev libxext-dev libxtst-dev fonts-liberation fonts-dejavu-core
    libgtest-dev libbenchmark-dev
    xvfb xauth
    tigervnc-standalone-server x11-xserver-utils pkg-config
    pulseaudio pulseaudio-utils
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
