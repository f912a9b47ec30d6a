#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it with lintian: no errors (warnings are
# printed). Exits 77 (skipped) without lintian or dpkg-deb.
# Usage: koe_paketti.sh <build folder>
set -euo pipefail
rakennus=$(cd "$1" && pwd)
command -v lintian >/dev/null && command -v dpkg-deb >/dev/null || { echo "lintian puuttuu"; exit 77; }
tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT
(cd "$tyo" && cpack -G DEB --config "$rakennus/CPackConfig.cmake" -B "$tyo" >/dev/null)
deb=$(ls "$tyo"/*.deb)
dpkg-deb -c "$deb" | awk '{print $6}'
raportti=$(lintian --tag-display-limit 0 "$deb" || true)
echo "$raportti"
if grep -q '^E:' <<<"$raportti"; then
  echo "lintian: virheitä"
  exit 1
fi
