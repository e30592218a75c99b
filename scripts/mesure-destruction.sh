#!/usr/bin/env bash
# Another program destroys the game's window, as `xdotool windowclose` does,
# or force-quits it, as a window manager does (`xkill -id`: the X server
# closes the game's connection), and the script prints how long the game
# took to end, its exit status and the display mode afterwards. Each run
# starts an Xvnc of its own at 800 x 600 (no network listener, no VNC port),
# the game from a folder of its own (the executable and its pieces), agrees
# to the switch to 1024 x 768 with a click, waits for the window and a second
# more, then destroys the window or force-quits it.
#
#   scripts/mesure-destruction.sh [--fois N] [--limite S] [--xkill] [BUILD]
#
# N runs (10 by default); a game still running S seconds after the destroy
# (10 by default) is killed and counted as a failure. A run succeeds when the
# mode is back at 800 x 600 and the status is 0 after a destroy, 1 after a
# force-quit (Qt's, when its connection breaks). BUILD is the build folder
# (build/ by default). Needs xdotool and xrandr, and xkill for --xkill.
set -euo pipefail

fois=10
limite=10
build=build
xkill=""
while [ $# -gt 0 ]; do
    case "$1" in
    --fois) fois=$2; shift 2 ;;
    --limite) limite=$2; shift 2 ;;
    --xkill) xkill=1; shift ;;
    -h | --help) sed -n '2,18p' "$0"; exit 0 ;;
    *) build=$1; shift ;;
    esac
done
outils=(xdotool xrandr Xvnc)
[ -n "$xkill" ] && outils+=(xkill)
for outil in "${outils[@]}"; do
    command -v "$outil" >/dev/null || { echo "$outil is missing: apt-get install xdotool x11-xserver-utils x11-utils tigervnc-standalone-server" >&2; exit 1; }
done
attendu=0
[ -n "$xkill" ] && attendu=1
app=$(realpath "$build/app")
[ -x "$app/korvand" ] || { echo "no $app/korvand: build first (make build)" >&2; exit 1; }

travail=$(mktemp -d)
xvnc=""
jeu=""
arrete() {
    if [ -n "$jeu" ]; then kill -KILL "$jeu" 2>/dev/null; wait "$jeu" 2>/dev/null || true; fi
    if [ -n "$xvnc" ]; then kill "$xvnc" 2>/dev/null; wait "$xvnc" 2>/dev/null || true; fi
    jeu=""
    xvnc=""
}
trap 'arrete; rm -rf "$travail"' EXIT
trap 'exit 1' INT TERM HUP

# The mode of the screen's output, as xrandr marks it in force.
mode() {
    xrandr 2>/dev/null | awk '/\*/ { print $1; exit }'
}

# Waits for a mapped window that xdotool finds with the options given, and
# prints its id.
attendFenetre() {
    local w=""
    until w=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1) && [ -n "$w" ]; do
        sleep 0.05
    done
    echo "$w"
}

reussis=0
for ((i = 1; i <= fois; i++)); do
    dossier="$travail/$i"
    mkdir "$dossier"
    cp "$app/korvand" "$app"/korvand-*.mid "$dossier/"
    Xvnc -displayfd 3 -rfbport -1 -nolisten tcp -noreset -SecurityTypes None -geometry 800x600 -depth 24 \
        3>"$dossier/affichage" 2>/dev/null &
    xvnc=$!
    while [ ! -s "$dossier/affichage" ]; do sleep 0.05; done
    export DISPLAY=":$(cat "$dossier/affichage")"
    QT_QPA_PLATFORM=xcb "$dossier/korvand" 2>"$dossier/erreurs" &
    jeu=$!

    # The consent dialog (the game's only window then; it has no caption)
    # and its agreement button, 235 x 112 pixels into it.
    dialogue=$(attendFenetre --class korvand)
    eval "$(xdotool getwindowgeometry --shell "$dialogue")"
    xdotool mousemove $((X + 235)) $((Y + 112)) click 1
    fenetre=$(attendFenetre --name "^GRENALDOVISTA$")
    sleep 1
    pendant=$(mode)

    debut=$(date +%s%N)
    if [ -n "$xkill" ]; then
        xkill -id "$fenetre" >/dev/null
    else
        xdotool windowclose "$fenetre"
    fi
    fini=""
    while [ -z "$fini" ] && (($(date +%s%N) - debut < limite * 1000000000)); do
        kill -0 "$jeu" 2>/dev/null || fini=1
        [ -n "$fini" ] || sleep 0.01
    done
    if [ -n "$fini" ]; then
        statut=0
        wait "$jeu" || statut=$?
        ms=$((($(date +%s%N) - debut) / 1000000))
        jeu=""
        apres=$(mode)
        printf 'run %2d: ended after %4d ms, status %d, mode %s during the game, %s after\n' \
            "$i" "$ms" "$statut" "$pendant" "$apres"
        [ "$statut" -eq "$attendu" ] && [ "$pendant" = 1024x768 ] && [ "$apres" = 800x600 ] && reussis=$((reussis + 1))
    else
        printf 'run %2d: still running %d s after the destroy (mode %s during the game, %s now)\n' \
            "$i" "$limite" "$pendant" "$(mode)"
    fi
    sed 's/^/        /' "$dossier/erreurs"
    arrete
done
echo "$reussis of $fois runs ended with status $attendu and the mode back"
[ "$reussis" -eq "$fois" ]
