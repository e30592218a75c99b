#!/bin/bash
# The memory of the game with its web panes: the game's process and the web
# engine's processes (its zygotes and renderers), summed, once both bands show
# their pages. The game runs from a scratch folder with the executable, the
# web module and the logo page, and no MIDI piece, so no music plays; then
# again without the module, for the game alone. It runs on an Xvfb of its own
# (no TCP, no VNC port), and stops what it started.
#
#   scripts/memoire-panneaux.sh [build folder]    (build/ by default)
#
# Rss counts the pages that the engine's processes share once in each; Pss
# shares them out, so the Pss total is what the whole takes.
set -euo pipefail

construction=$(realpath "${1:-build}")
attente=${KORVAND_ATTENTE:-12} # seconds: the pages load, before the first connection check (20 s)
for f in korvand libkorvand_panneaux.so logovex200.htm; do
    [[ -f $construction/app/$f ]] || { echo "no $construction/app/$f: build first (make build)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

dossier=$(mktemp -d)
xvfb=
jeu=
arrete() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
fin() {
    if [[ -n $jeu ]]; then arrete "$jeu"; fi
    if [[ -n $xvfb ]]; then arrete "$xvfb"; fi
    rm -rf -- "$dossier"
}
trap fin EXIT

mkfifo "$dossier/ecran"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dossier/ecran" 2>/dev/null &
xvfb=$!
read -r -t 10 ecran <"$dossier/ecran" || { echo "Xvfb did not start" >&2; exit 1; }
# The engine refuses to start as root with its sandbox on, and the game with it.
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1

# The process and all its descendants, one a line.
descendance() {
    echo "$1"
    local enfant
    for enfant in $(pgrep -P "$1" || true); do descendance "$enfant"; done
}

# Starts the game from the scratch folder, waits, and prints the sums in MB.
mesure() {
    local titre=$1 rss=0 pss=0 n=0 seul=0 p r s
    DISPLAY=:$ecran "$dossier/korvand" >/dev/null 2>&1 &
    jeu=$!
    sleep "$attente"
    for p in $(descendance "$jeu"); do
        r=$(awk '/^Rss:/ {print $2}' "/proc/$p/smaps_rollup" 2>/dev/null || true)
        s=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup" 2>/dev/null || true)
        [[ -n $r && -n $s ]] || continue
        rss=$((rss + r)) pss=$((pss + s)) n=$((n + 1))
        [[ $p != "$jeu" ]] || seul=$r
    done
    arrete "$jeu"
    jeu=
    printf '%-24s %d processes: Rss %3d MB, Pss %3d MB (the game'"'"'s own: Rss %3d MB)\n' "$titre" "$n" \
        $((rss / 1024)) $((pss / 1024)) $((seul / 1024))
}

cp "$construction/app/korvand" "$construction/app/libkorvand_panneaux.so" "$construction/app/logovex200.htm" \
    "$dossier/"
mesure "with the web panes"
rm -- "$dossier/libkorvand_panneaux.so"
mesure "without the web module"
