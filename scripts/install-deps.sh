#!/usr/bin/env bash
# Installs what building, running and testing the program needs (Debian 12, as root).
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-webengine-dev libgl-dev
  libjpeg-dev libfontconfig-dev libgtest-dev
  fonts-dejavu fonts-liberation
  qt6-translations-l10n locales
  desktop-file-utils  # the tests check the shortcut entries with desktop-file-validate
  libxcb1-dev  # owned windows follow their owner's new X11 window
  libxcb-xfixes0-dev  # the tray watch follows the tray selection's owner
  libx11-dev  # the tray watch reads Xlib's default screen of Qt's display
  # the desktop suite: X server, window manager, tray, clicks
  xvfb openbox trayer xdotool
  x11-xserver-utils  # xrandr: the desktop suite splits a screen into two monitors
  dbus-daemon  # a session bus of its own, where the desktop suite counts bus connections
  btrfs-progs  # mkfs.btrfs: the file writer's row of btrfs-only flags, on a loop device
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The Russian UTF-8 locale, for the test that a comma locale does not leak into parsing.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
  sed -i 's/^# *\(ru_RU\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU\.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi
