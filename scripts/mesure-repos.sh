#!/usr/bin/env bash
# Prints the processor time the game takes, all its threads together, over
# 10 seconds in three states: a piece playing, the music switched off by its
# button, and no piece at all. Each measure falls between two of the game's
# connection checks (every 20 s from its start; the first loads Qt's
# network information). Each run copies the executable (and the
# pieces) into a folder of its own and starts it on an Xvfb of its own (no
# network listener), without the web module.
#
#   scripts/mesure-repos.sh [--pulse] [--secondes N] [BUILD]
#
# --pulse starts a PulseAudio server of its own (a null sink, a Unix socket
# in the run's folder) and plays through it, as on a desktop; it then also
# prints the playback streams the server has in each state. --secondes is
# the length of each measure (10 by default, at most 15). BUILD is the build folder
# (build/ by default). The music button is clicked through xdotool.
set -euo pipefail

secondes=10
pulse=""
build=build
while [ $# -gt 0 ]; do
    case "$1" in
    --pulse) pulse=1; shift ;;
    --secondes) secondes=$2; shift 2 ;;
    -h | --help) sed -n '2,15p' "$0"; exit 0 ;;
    *) build=$1; shift ;;
    esac
done
command -v xdotool >/dev/null || { echo "xdotool clicks the music button: apt-get install xdotool" >&2; exit 1; }

app=$(realpath "$build/app")
[ -x "$app/korvand" ] || { echo "no $app/korvand: build first (make build)" >&2; exit 1; }

travail=$(mktemp -d)
. "$(dirname "$0")/jeu-sur-xvfb.sh"
serveur=""
trap 'arrete; [ -n "$serveur" ] && kill "$serveur" 2>/dev/null; rm -rf "$travail"' EXIT

if [ -n "$pulse" ]; then
    mkdir "$travail/son"
    HOME="$travail/son" XDG_RUNTIME_DIR="$travail/son" XDG_CONFIG_HOME="$travail/son" \
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L "module-null-sink sink_name=nul" \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$travail/son/native" 2>/dev/null &
    serveur=$!
    while [ ! -S "$travail/son/native" ]; do sleep 0.05; done
    export PULSE_SERVER="unix:$travail/son/native"
fi

# Starts the game of folder $1 on an Xvfb of its own: $jeu and $xvfb; waits
# for its window.
demarre() {
    local dossier=$1
    demarre_xvfb "$dossier"
    "$dossier/korvand" 2>"$dossier/erreurs" &
    jeu=$!
    debut=$(date +%s.%N)
    until xdotool search --onlyvisible --name GRENALDOVISTA >/dev/null 2>&1; do sleep 0.1; done
}

# Sleeps until $1 seconds after the game's start.
jusqua() {
    sleep "$(awk -v d="$debut" -v t="$1" -v n="$(date +%s.%N)" 'BEGIN { r = d + t - n; print (r > 0 ? r : 0) }')"
}

# The processor time of each thread of the game so far, in nanoseconds: one
# "thread time" line each.
processeur() {
    for t in /proc/"$jeu"/task/*; do
        echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)"
    done
}

# Prints the processor time taken over the next $secondes, as $1: the time
# of each thread alive at the end, less what it had at the start.
mesure() {
    processeur >"$travail/avant"
    sleep "$secondes"
    processeur >"$travail/apres"
    local flux=""
    [ -n "$pulse" ] && flux=", $(pactl list short sink-inputs | wc -l) playback stream(s) on the server"
    awk -v q="$1" -v s="$secondes" -v f="$flux" '
        NR == FNR { avant[$1] = $2; next }
        { total += $2 - avant[$1] }
        END { printf "%-22s %7.1f ms of processor time in %d s%s\n", q, total / 1e6, s, f }' \
        "$travail/avant" "$travail/apres"
}

mkdir "$travail/musique"
cp "$app/korvand" "$app"/korvand-*.mid "$travail/musique/"
demarre "$travail/musique"
jusqua 22
mesure "a piece playing:"
xdotool mousemove 380 20 click 1 # the music button: off
jusqua 42
mesure "music switched off:"
arrete

mkdir "$travail/sans"
cp "$app/korvand" "$travail/sans/"
demarre "$travail/sans"
jusqua 22
mesure "no piece at all:"
