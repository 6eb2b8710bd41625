#!/usr/bin/env bash
# Installs the Debian packages the build, the client and the tests need; only what is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build ccache pkg-config g++ lld clang
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-svg-dev qt6-multimedia-dev qt6-5compat-dev qt6-webengine-dev libqt6sql6-sqlite qt6-translations-l10n
  libopencore-amrnb-dev libssl-dev libquazip1-qt6-dev libfreexl-dev
  libxcb1-dev libxcb-keysyms1-dev libx11-dev libxss-dev libxkbcommon-dev libxkbcommon-x11-dev
  xvfb xauth gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  pulseaudio pulseaudio-utils fonts-wqy-microhei fontconfig
  imagemagick x11-utils xdotool openbox python3
)

# One query for all of them (a query per package cost about five CPU-seconds on a slow machine).
declare -A installed=()
while read -r status package; do
  [ "$status" = ii ] && installed[$package]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq || true
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
