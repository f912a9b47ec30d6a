#!/usr/bin/env bash
# Installs the Debian 12 packages Tolvakko needs to build, run and test, if any are missing.
set -euo pipefail
paketit=(build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev libfluidsynth-dev
         timgm6mb-soundfont libgtest-dev libbenchmark-dev libgl-dev libxcb1-dev libfontconfig-dev xvfb xauth xdotool
         qt6-translations-l10n lintian dpkg-dev)
puuttuvat=()
for p in "${paketit[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || puuttuvat+=("$p")
done
if [ ${#puuttuvat[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${puuttuvat[@]}"
fi
