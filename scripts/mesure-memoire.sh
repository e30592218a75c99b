#!/usr/bin/env bash
# Prints the resident memory of the game with its music, a piece at a time,
# and with no piece, without the web module, as a player would find it once
# the game has settled. Each run copies the executable (and the piece)
# into a folder of its own and starts it on an Xvfb of its own (no network
# listener); through `unshare` (below) the game is still the process started.
#
#   scripts/mesure-memoire.sh [--soundfont FILE] [--secondes N] [BUILD]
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
build=build
while [ $# -gt 0 ]; do
    case "$1" in
    --soundfont) banque=$(realpath "$2"); shift 2 ;;
    --secondes) secondes=$2; shift 2 ;;
    -h | --help) sed -n '2,15p' "$0"; exit 0 ;;
    *) build=$1; shift ;;
    esac
done

app=$(realpath "$build/app")
[ -x "$app/korvand" ] || { echo "no $app/korvand: build first (make build)" >&2; exit 1; }
compilee=$(sed -n 's/^#define KORVAND_SOUNDFONT "\(.*\)"$/\1/p' "$app/reglages/BanqueSons.h")
[ -n "$banque" ] || banque=$(realpath "$compilee")

travail=$(mktemp -d)
xvfb=""
jeu=""
finit() {
    [ -n "$jeu" ] && kill "$jeu" 2>/dev/null && wait "$jeu" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$travail"
}
trap finit EXIT

# The resident memory of the game started in folder $1, in MiB.
mesure() {
    local dossier=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/affichage" 2>/dev/null &
    xvfb=$!
    while [ ! -s "$dossier/affichage" ]; do sleep 0.05; done
    local lance=("$dossier/korvand")
    if [ "$banque" != "$(realpath "$compilee")" ]; then
        local ns=(unshare --mount --propagation private)
        [ "$(id -u)" -eq 0 ] || ns+=(--map-root-user)
        lance=("${ns[@]}" sh -c 'mount --bind "$0" "$1" && exec "$2"' "$banque" "$compilee" "$dossier/korvand")
    fi
    DISPLAY=":$(cat "$dossier/affichage")" "${lance[@]}" 2>"$dossier/erreurs" &
    jeu=$!
    sleep "$secondes"
    awk '/^Rss:/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$jeu/smaps_rollup"
    kill "$jeu"
    wait "$jeu" 2>/dev/null || true
    jeu=""
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
}

echo "soundfont: $banque ($(du -h "$banque" | cut -f1))"
for piece in "$app"/korvand-*.mid; do
    dossier="$travail/$(basename "$piece" .mid)"
    mkdir "$dossier"
    cp "$app/korvand" "$piece" "$dossier/"
    echo "with music, $(basename "$piece"): $(mesure "$dossier") resident"
done
mkdir "$travail/sans"
cp "$app/korvand" "$travail/sans/"
echo "with no piece: $(mesure "$travail/sans") resident"
