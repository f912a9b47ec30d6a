#!/bin/bash
# CPU of the game while the player walks the corridor, beside another program in the same
# seconds (for example a minimal Qt program drawing the same kind of view).
#
#   tools/mittaa_kavely.sh [-n ROUNDS] [-s SECONDS] [-v "COMMAND"] [GAME]
#
# Each round starts GAME (default ./build/tolvakko) fresh at 1x on its own Xvfb with an empty
# home, starts a new game, sets the clock to 9.55 on Monday (the class on its way to the next
# lesson) with the code console, and walks Eetu up and down the corridor for SECONDS (default
# 20) while reading both programs' CPU time (the sum of their threads' schedstat). COMMAND, if
# given, runs beside it for the whole measurement on a second Xvfb. Prints one line a round and
# the median ratio. Needs Xvfb and xdotool; run as root it gives both programs real-time
# priority so that other work on the machine disturbs the comparison less.
set -euo pipefail

KIERROKSIA=3
SEKUNTEJA=20
VERTAILU=""
while getopts "n:s:v:" o; do
    case $o in
    n) KIERROKSIA=$OPTARG ;;
    s) SEKUNTEJA=$OPTARG ;;
    v) VERTAILU=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
PELI=$(realpath "${1:-./build/tolvakko}")

NAYTTO_P=:$((70 + RANDOM % 20))
NAYTTO_V=:$((90 + RANDOM % 9))
KOTI=$(mktemp -d)
pidit=()
lopuksi() {
    for p in "${pidit[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$KOTI"
}
trap lopuksi EXIT

Xvfb "$NAYTTO_P" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pidit+=($!)
Xvfb "$NAYTTO_V" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pidit+=($!)
sleep 1

etuoikeus() {
    [ "$(id -u)" = 0 ] || return 0
    for t in /proc/"$1"/task/*; do chrt -f -p 10 "$(basename "$t")" >/dev/null 2>&1 || true; done
}
suoritin() { # CPU nanoseconds of a process, all threads
    local s=0 a
    for f in /proc/"$1"/task/*/schedstat; do
        read -r a _ <"$f"
        s=$((s + a))
    done
    echo "$s"
}

VPID=""
if [ -n "$VERTAILU" ]; then
    DISPLAY=$NAYTTO_V setsid $VERTAILU >/dev/null 2>&1 &
    VPID=$!
    pidit+=("$VPID")
    sleep 1
    etuoikeus "$VPID"
fi

suhteet=()
for k in $(seq 1 "$KIERROKSIA"); do
    rm -rf "${KOTI:?}" && mkdir -p "$KOTI"
    HOME=$KOTI XDG_CONFIG_HOME=$KOTI/.config XDG_DATA_HOME=$KOTI/.local/share DISPLAY=$NAYTTO_P \
        QT_SCALE_FACTOR=1 setsid "$PELI" rovasti >/dev/null 2>&1 &
    GPID=$!
    export DISPLAY=$NAYTTO_P
    sleep 0.2
    etuoikeus "$GPID"
    timeout 30 xdotool search --sync --onlyvisible --classname tolvakko >/dev/null
    sleep 2
    # Start menu "Aloita uusi peli", skip the principal's talk, "Jatka", the day's programme.
    xdotool mousemove 639 460 click 1
    sleep 2
    xdotool mousemove 445 747 click 1
    sleep 0.5
    xdotool mousemove 792 745 click 1
    sleep 2
    xdotool key space
    sleep 1.5
    xdotool key shift+F12
    sleep 1
    xdotool type --delay 30 "tim 9:55"
    xdotool key Return
    sleep 0.7
    xdotool key Escape
    sleep 0.7
    etuoikeus "$GPID"

    g0=$(suoritin "$GPID")
    v0=0
    [ -n "$VPID" ] && v0=$(suoritin "$VPID")
    loppu=$(($(date +%s) + SEKUNTEJA))
    nappain=Up
    while [ "$(date +%s)" -lt "$loppu" ]; do
        xdotool keydown $nappain
        sleep 3
        xdotool keyup $nappain
        if [ $nappain = Up ]; then nappain=Down; else nappain=Up; fi
    done
    g1=$(suoritin "$GPID")
    kill "$GPID" 2>/dev/null || true
    wait "$GPID" 2>/dev/null || true
    peli=$(((g1 - g0) / 1000000))
    if [ -n "$VPID" ]; then
        v1=$(suoritin "$VPID")
        vert=$(((v1 - v0) / 1000000))
        suhde=$(python3 -c "print(round($peli / max(1, $vert), 2))")
        suhteet+=("$suhde")
        echo "kierros $k: peli $peli ms, vertailu $vert ms, suhde $suhde"
    else
        echo "kierros $k: peli $peli ms"
    fi
done
if [ ${#suhteet[@]} -gt 0 ]; then
    python3 -c "import statistics, sys; print('suhteen mediaani', statistics.median(map(float, sys.argv[1:])))" "${suhteet[@]}"
fi
