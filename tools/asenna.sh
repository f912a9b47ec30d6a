#!/usr/bin/env bash
# Installs the Debian 12 packages Tolvakko needs, those of them that are missing:
#   asenna.sh             what building and playing the game need
#   asenna.sh --paketti   also what building its Debian package needs
#   asenna.sh --testit    also the rest for the tests and tools (the tests build the package too)
#   asenna.sh --deb FILE  installs a built package with what it depends on
# --luettelo prints the chosen packages, one a line, and installs nothing. As root apt-get runs
# as it is (a fresh machine has no sudo), otherwise through sudo.
set -euo pipefail
peli=(build-essential cmake pkg-config qt6-base-dev qt6-multimedia-dev libfluidsynth-dev
      timgm6mb-soundfont libgl-dev libxcb1-dev libfontconfig-dev qt6-translations-l10n)
paketti=(dpkg-dev file)
testit=(libgtest-dev libbenchmark-dev xvfb xauth xdotool lintian)

paketit=("${peli[@]}")
luettelo=0
deb=""
while [ $# -gt 0 ]; do
  case "$1" in
    --paketti) paketit+=("${paketti[@]}") ;;
    --testit) paketit+=("${paketti[@]}" "${testit[@]}") ;;
    --luettelo) luettelo=1 ;;
    --deb)
      [ $# -ge 2 ] || { echo "asenna.sh: --deb tarvitsee paketin tiedoston" >&2; exit 2; }
      deb=$2
      shift ;;
    *) echo "asenna.sh: tuntematon valitsin $1 (--paketti, --testit, --deb TIEDOSTO, --luettelo)" >&2; exit 2 ;;
  esac
  shift
done

mapfile -t paketit < <(printf '%s\n' "${paketit[@]}" | awk '!nahty[$0]++')
if [ $luettelo -eq 1 ]; then
  printf '%s\n' "${paketit[@]}"
  exit 0
fi

# apt-get as root, or through sudo.
juurena() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "asenna.sh: sudo puuttuu; aja komento juurena (root)." >&2
    exit 1
  fi
}

if [ -n "$deb" ]; then
  [ -f "$deb" ] || { echo "asenna.sh: pakettia $deb ei ole" >&2; exit 1; }
  # apt-get takes a local file by a path with a slash in it.
  juurena env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"
  exit 0
fi

puuttuvat=()
for p in "${paketit[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || puuttuvat+=("$p")
done
if [ ${#puuttuvat[@]} -gt 0 ]; then
  juurena apt-get update -qq
  juurena env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${puuttuvat[@]}"
fi
