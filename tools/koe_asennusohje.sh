#!/usr/bin/env bash
# The README's commands and tools/asenna.sh: the play command installs and builds the game
# alone, the test command is the one CI runs, the package command needs no sudo as root; and
# asenna.sh runs apt-get itself as root (a fresh machine has no sudo), through sudo otherwise.
# Usage: koe_asennusohje.sh <source folder>
set -euo pipefail
juuri=$(cd "$1" && pwd)
asenna="$juuri/tools/asenna.sh"
virheita=0
vaadi() { # <what> <command...>
  local mita=$1
  shift
  if ! "$@"; then
    echo "EI: $mita"
    virheita=$((virheita + 1))
  fi
}
sisaltaa() { [[ "$1" == *"$2"* ]]; }
ei_sisalla() { [[ "$1" != *"$2"* ]]; }

# --- The README's three commands.
mapfile -t komennot < <(grep -E '^    bash tools/asenna\.sh' "$juuri/README.md")
[ ${#komennot[@]} -eq 3 ] || { echo "README: odotettiin kolmea asenna.sh-komentoa, löytyi ${#komennot[@]}"; exit 1; }
pelaa=${komennot[0]} testaa=${komennot[1]} paketoi=${komennot[2]}
vaadi "pelikomento asentaa vain pelin tarpeet" sisaltaa "$pelaa" "bash tools/asenna.sh &&"
vaadi "pelikomento ilman testejä" sisaltaa "$pelaa" "-DTOLVAKKO_TESTIT=OFF"
vaadi "pelikomento rakentaa vain pelin" sisaltaa "$pelaa" "--target tolvakko &&"
vaadi "pelikomento käynnistää pelin" sisaltaa "$pelaa" "./build/tolvakko"
vaadi "testikomento asentaa loput" sisaltaa "$testaa" "asenna.sh --testit"
vaadi "testikomento testien kanssa" sisaltaa "$testaa" "-DTOLVAKKO_TESTIT=ON"
vaadi "testikomento ajaa ctestin" sisaltaa "$testaa" "ctest"
vaadi "CI ajaa README:n testikomennon" grep -qxF "$testaa" <(sed 's/^/    /' "$juuri/.ci/run")
vaadi "pakettikomento tekee paketin" sisaltaa "$paketoi" "cpack -G DEB"
vaadi "pakettikomento ilman sudoa" ei_sisalla "$paketoi" "sudo"
vaadi "pakettikomento asentaa asenna.sh:lla" sisaltaa "$paketoi" "asenna.sh --deb build/"

# --- The package sets.
peli=$(bash "$asenna" --luettelo)
paketti=$(bash "$asenna" --paketti --luettelo)
testit=$(bash "$asenna" --testit --luettelo)
for p in libgtest-dev libbenchmark-dev lintian xvfb xdotool dpkg-dev; do
  vaadi "pelin paketeissa ei $p" ei_sisalla "$peli" "$p"
  vaadi "testien paketeissa $p" grep -qx "$p" <<<"$testit"
done
for p in qt6-base-dev libfluidsynth-dev timgm6mb-soundfont cmake; do
  vaadi "pelin paketeissa $p" grep -qx "$p" <<<"$peli"
done
while read -r p; do
  vaadi "testien paketeissa myös $p" grep -qx "$p" <<<"$testit"
done <<<"$paketti"
vaadi "paketin teossa dpkg-dev ja file" grep -qx file <<<"$paketti"

# --- Root or sudo: the commands run against stand-ins that record what they were asked.
tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT
mkdir "$tyo/bin"
for t in grep awk env dirname basename; do ln -s "$(command -v $t)" "$tyo/bin/$t"; done
cat >"$tyo/bin/id" <<'EOF'
#!/bin/sh
echo "$KOE_UID"
EOF
cat >"$tyo/bin/dpkg-query" <<'EOF'
#!/bin/sh
exit 1
EOF
cat >"$tyo/bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$KOE_LOKI"
EOF
cat >"$tyo/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$KOE_LOKI"
exec "$@"
EOF
chmod +x "$tyo/bin/"* "$tyo/sudo"
touch "$tyo/peli.deb"
aja() { # <uid> <sudo: on|ei> <arguments...>
  local uid=$1 sudo=$2
  shift 2
  : >"$tyo/loki"
  rm -f "$tyo/bin/sudo"
  [ "$sudo" = on ] && ln -s "$tyo/sudo" "$tyo/bin/sudo"
  (cd "$tyo" && PATH="$tyo/bin" KOE_UID=$uid KOE_LOKI="$tyo/loki" "$BASH" "$asenna" "$@")
}
aja 0 ei >/dev/null
vaadi "rootina ilman sudoa apt-get ajetaan sellaisenaan" grep -q '^apt-get update' "$tyo/loki"
vaadi "rootina asennetaan pelin paketit" grep -q '^apt-get install .*timgm6mb-soundfont' "$tyo/loki"
vaadi "rootina ei sudoa" ei_sisalla "$(cat "$tyo/loki")" "sudo"
aja 1000 on >/dev/null
vaadi "käyttäjänä sudon kautta" grep -q '^sudo apt-get update' "$tyo/loki"
vaadi "käyttäjänä asennus sudon kautta" grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get install' "$tyo/loki"
if aja 1000 ei 2>"$tyo/virhe"; then
  vaadi "käyttäjänä ilman sudoa pysähdytään" false
fi
vaadi "käyttäjälle kerrotaan, miksi" grep -q 'sudo puuttuu' "$tyo/virhe"
vaadi "ilman sudoa ei asenneta mitään" ei_sisalla "$(cat "$tyo/loki")" "apt-get"
aja 0 ei --deb peli.deb >/dev/null
vaadi "paketti asennetaan polulla rootina" grep -qx "apt-get install -y -qq $tyo/peli.deb" "$tyo/loki"

[ $virheita -eq 0 ] || { echo "$virheita virhettä"; exit 1; }
echo "README:n komennot ja asenna.sh kunnossa"
