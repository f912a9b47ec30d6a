#!/usr/bin/env bash
# Installs the built program into a temporary root and starts the installed copy offscreen to
# its start menu: the installed program must find its floor pictures and help in the share
# folder and its sound device module in its library folder, and the desktop entry, icon and
# AppStream metadata must be where the desktop looks.
# Usage: koe_asennus.sh <build folder>
set -euo pipefail
rakennus=$1
juuri=$(mktemp -d)
trap 'rm -rf "$juuri"' EXIT
cmake --install "$rakennus" --prefix "$juuri/usr" >/dev/null

for f in usr/games/tolvakko usr/share/tolvakko/kartta1.gif usr/share/tolvakko/kartta2.gif \
         usr/share/tolvakko/tvk.html usr/share/applications/fi.haprakko.tolvakko.desktop \
         usr/share/icons/hicolor/128x128/apps/tolvakko.png usr/share/icons/hicolor/32x32/apps/tolvakko.png \
         usr/share/metainfo/fi.haprakko.tolvakko.metainfo.xml usr/share/doc/tolvakko/copyright usr/share/man/man6/tolvakko.6.gz; do
  [ -e "$juuri/$f" ] || { echo "puuttuu: $f"; exit 1; }
done
grep -qx 'Categories=Game;Simulation;' "$juuri/usr/share/applications/fi.haprakko.tolvakko.desktop"
grep -qx 'Icon=tolvakko' "$juuri/usr/share/applications/fi.haprakko.tolvakko.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$juuri/usr/share/applications/fi.haprakko.tolvakko.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$juuri/usr/share/metainfo/fi.haprakko.tolvakko.metainfo.xml" || true
fi

# The installed copy, with nothing beside it: a home of its own, the build folder out of reach.
mkdir -p "$juuri/koti"
tulos=$(cd / && HOME="$juuri/koti" XDG_CONFIG_HOME="$juuri/koti/.config" XDG_DATA_HOME="$juuri/koti/.local/share" \
        QT_QPA_PLATFORM=offscreen TOLVAKKO_KAYNNISTYSKOE=1 timeout 60 "$juuri/usr/games/tolvakko")
echo "$tulos"
grep -qx 'alkuvalikko auki' <<<"$tulos"
grep -qx "kansio $juuri/usr/share/tolvakko" <<<"$tulos"
grep -qx 'kerrosvarit luettu' <<<"$tulos"
grep -qx 'ohje on' <<<"$tulos"
grep -qx 'aanimoduuli on' <<<"$tulos"
echo "asennettu ohjelma käynnistyi alkuvalikkoon"
