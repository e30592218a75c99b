#!/usr/bin/env bash
# Prints the resident memory of the game with its music, without the web
# module, as a player would find it. Each run copies the executable (and the
# pieces) into a folder of its own and starts it on an Xvfb of its own (no
# network listener); through `unshare` (below) the game is still the process
# started.
#
#   scripts/mesure-memoire.sh [--soundfont FILE] [--secondes N] [BUILD]
#   scripts/mesure-memoire.sh --session MINUTES [--soundfont FILE] [BUILD]
#
# The first form measures once the game has settled: a piece at a time, then
# with no piece. The second plays a session of MINUTES with all the pieces: a
# sample every 10 seconds and a change of piece every minute (the music
# button clicked off and on again, as a player would, through xdotool), then
# the highest sample.
#
# BUILD is the build folder (build/ by default). --soundfont runs the game
# with FILE in place of the soundfont it was built with, in a mount namespace
# of its own (nothing changes for the rest of the machine); it needs root or
# unprivileged user namespaces. --secondes is the wait before the measure: 25
# by default, past the game's first connection check (at 20 s, which loads
# Qt's network information); the piece has started well before.
set -euo pipefail

banque=""
secondes=25
session=""
build=build
while [ $# -gt 0 ]; do
    case "$1" in
    --soundfont) banque=$(realpath "$2"); shift 2 ;;
    --secondes) secondes=$2; shift 2 ;;
    --session) session=$2; shift 2 ;;
    -h | --help) sed -n '2,22p' "$0"; exit 0 ;;
    *) build=$1; shift ;;
    esac
done
if [ -n "$session" ] && ! command -v xdotool >/dev/null; then
    echo "xdotool clicks the music button in a session: apt-get install xdotool" >&2
    exit 1
fi

app=$(realpath "$build/app")
[ -x "$app/korvand" ] || { echo "no $app/korvand: build first (make build)" >&2; exit 1; }
compilee=$(sed -n 's/^#define KORVAND_SOUNDFONT "\(.*\)"$/\1/p' "$app/reglages/BanqueSons.h")
[ -n "$banque" ] || banque=$(realpath "$compilee")

travail=$(mktemp -d)
. "$(dirname "$0")/jeu-sur-xvfb.sh"
trap 'arrete; rm -rf "$travail"' EXIT

# Starts the game of folder $1 on an Xvfb of its own: $jeu and $xvfb.
demarre() {
    local dossier=$1
    demarre_xvfb "$dossier"
    local lance=("$dossier/korvand")
    if [ "$banque" != "$(realpath "$compilee")" ]; then
        local ns=(unshare --mount --propagation private)
        [ "$(id -u)" -eq 0 ] || ns+=(--map-root-user)
        lance=("${ns[@]}" sh -c 'mount --bind "$0" "$1" && exec "$2"' "$banque" "$compilee" "$dossier/korvand")
    fi
    "${lance[@]}" 2>"$dossier/erreurs" &
    jeu=$!
}

# The game's resident memory, in KiB.
residente() {
    awk '/^Rss:/ { print $2 }' "/proc/$jeu/smaps_rollup"
}

mib() {
    awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'
}

if [ -n "$session" ]; then
    echo "soundfont: $banque ($(du -h "$banque" | cut -f1)), $session minutes, a change of piece each minute"
    cp "$app/korvand" "$app"/korvand-*.mid "$travail/"
    demarre "$travail"
    until xdotool search --onlyvisible --name GRENALDOVISTA >/dev/null 2>&1; do sleep 0.1; done
    plus=0
    for ((s = 10; s <= session * 60; s += 10)); do
        sleep 10
        kill -0 "$jeu" 2>/dev/null || { echo "the game has ended:" >&2; cat "$travail/erreurs" >&2; exit 1; }
        rss=$(residente)
        printf '%4d s  %s\n' "$s" "$(mib "$rss")"
        [ "$rss" -gt "$plus" ] && plus=$rss
        if ((s % 60 == 0)); then
            # The music button, off then on: a newly drawn piece.
            xdotool mousemove 380 20 click 1 sleep 0.3 click 1
        fi
    done
    echo "highest: $(mib "$plus")"
    exit 0
fi

echo "soundfont: $banque ($(du -h "$banque" | cut -f1))"
for piece in "$app"/korvand-*.mid; do
    dossier="$travail/$(basename "$piece" .mid)"
    mkdir "$dossier"
    cp "$app/korvand" "$piece" "$dossier/"
    demarre "$dossier"
    sleep "$secondes"
    echo "with music, $(basename "$piece"): $(mib "$(residente)") resident"
    arrete
done
mkdir "$travail/sans"
cp "$app/korvand" "$travail/sans/"
demarre "$travail/sans"
sleep "$secondes"
echo "with no piece: $(mib "$(residente)") resident"
