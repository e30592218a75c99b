#!/usr/bin/env bash
# Prints the processor time the game takes, all its threads together, over
# 10 seconds in three states: a piece playing, the music switched off by its
# button, and no piece at all. Each measure falls between two of the game's
# connection checks (every 20 s from its start; the first loads Qt's
# network information). Each run copies the executable (and the
# pieces) into a folder of its own and starts it on an Xvfb of its own (no
# network listener), without the web module.
#
#   scripts/mesure-repos.sh [--pulse] [--morceau N] [--secondes N] [BUILD]
#
# The game's threads that took 0.1 ms or more follow each measure, by name
# ("musique" is the music thread, "sortie-muette" the silent output,
# "pulse-audio" and "threaded-ml" FluidSynth's PulseAudio output and its
# sound library).
#
# --pulse starts a PulseAudio server of its own (a null sink, a Unix socket
# in the run's folder) and plays through it, as on a desktop: each measure
# then adds the server's own processor time to the game's (a player pays
# both), and gives the playback streams the server has and, while a piece
# plays, their latency. The same run first measures a piece playing through
# the silent output (no sound server, no ALSA device: the game's own cost),
# and gives the ratio of the two. --morceau N leaves korvand-N.mid alone in
# the game's folder, so that every measure plays the same piece (the game
# draws one at random, and their costs differ). --secondes is the length of
# each measure (10 by default, at most 15). BUILD is the build folder
# (build/ by default). The music button is clicked through xdotool.
set -euo pipefail

secondes=10
pulse=""
morceaux="korvand-*.mid"
build=build
while [ $# -gt 0 ]; do
    case "$1" in
    --pulse) pulse=1; shift ;;
    --morceau) morceaux="korvand-$2.mid"; shift 2 ;;
    --secondes) secondes=$2; shift 2 ;;
    -h | --help) sed -n '2,28p' "$0"; exit 0 ;;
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
fi

# Starts the game of folder $1 on an Xvfb of its own: $jeu and $xvfb; waits
# for its window. The rest of the arguments are put in its environment.
demarre() {
    local dossier=$1
    shift
    demarre_xvfb "$dossier"
    env "$@" "$dossier/korvand" 2>"$dossier/erreurs" &
    jeu=$!
    debut=$(date +%s.%N)
    until xdotool search --onlyvisible --name GRENALDOVISTA >/dev/null 2>&1; do
        kill -0 "$jeu" 2>/dev/null || { cat "$dossier/erreurs" >&2; exit 1; }
        sleep 0.1
    done
}

# The game's environment: through the server of the run, or through
# nothing at all (no sound server there, and an ALSA configuration without
# a device).
par_serveur=("PULSE_SERVER=unix:$travail/son/native")
par_silence=("PULSE_SERVER=unix:$travail/aucun-serveur" "ALSA_CONFIG_PATH=/dev/null")

# Sleeps until $1 seconds after the game's start.
jusqua() {
    sleep "$(awk -v d="$debut" -v t="$1" -v n="$(date +%s.%N)" 'BEGIN { r = d + t - n; print (r > 0 ? r : 0) }')"
}

# The processor time of each thread of the game and of the sound server so
# far, in nanoseconds: one "who, thread, name, time" line each, separated by
# tabs.
processeur() {
    local qui p t
    for qui in jeu serveur; do
        p=${!qui}
        [ -n "$p" ] || continue
        for t in /proc/"$p"/task/*; do
            printf '%s\t%s\t%s\t%s\n' "$qui" "${t##*/}" "$(cat "$t/comm" 2>/dev/null)" \
                "$(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)"
        done
    done
}

# What the server says of its playback streams: how many, and the latency
# of each (its buffer and the sink's), in ms.
flux() {
    pactl --server="${par_serveur[0]#PULSE_SERVER=}" list sink-inputs | awk '
        /^Sink Input/ { n++ }
        /Buffer Latency:/ { b = $3 / 1000 }
        /Sink Latency:/ { l = l sprintf(" %.1f + %.1f ms", b, $3 / 1000) }
        END { printf ", %d playback stream(s) on the server%s", n, (l == "" ? "" : ", latency" l) }'
}

# Prints the processor time taken over the next $secondes, as $1: the time
# of each thread alive at the end, less what it had at the start; the
# game's, and the server's when there is one; then the game's threads that
# took 0.1 ms or more, by name. Keeps the total in $total.
mesure() {
    processeur >"$travail/avant"
    sleep "$secondes"
    processeur >"$travail/apres"
    local f=""
    [ -n "$serveur" ] && f=$(flux)
    awk -F '\t' -v q="$1" -v s="$secondes" -v f="$f" '
        NR == FNR { avant[$1 " " $2] = $4; next }
        {
            d = $4 - avant[$1 " " $2]
            t[$1] += d
            if ($1 == "jeu") fil[$3] += d
        }
        END {
            if ("serveur" in t)
                printf "%-22s %7.1f ms of processor time in %d s (game %.1f, sound server %.1f)%s\n",
                    q, (t["jeu"] + t["serveur"]) / 1e6, s, t["jeu"] / 1e6, t["serveur"] / 1e6, f
            else
                printf "%-22s %7.1f ms of processor time in %d s\n", q, t["jeu"] / 1e6, s
            l = ""
            for (n in fil)
                if (fil[n] >= 1e5) l = l sprintf(" %s %.1f,", n, fil[n] / 1e6)
            if (l != "") printf "%-22s  by thread:%s\n", "", substr(l, 1, length(l) - 1)
            printf "%.1f\n", (t["jeu"] + t["serveur"]) / 1e6 > "/dev/stderr"
        }' "$travail/avant" "$travail/apres" 2>"$travail/total"
    total=$(cat "$travail/total")
}

mkdir "$travail/musique"
cp "$app/korvand" "$app"/$morceaux "$travail/musique/"
if [ -n "$pulse" ]; then
    # The game's own cost, in the same run: the server is not counted.
    sans_serveur=$serveur
    serveur=""
    mkdir "$travail/silence"
    cp "$app/korvand" "$app"/$morceaux "$travail/silence/"
    demarre "$travail/silence" "${par_silence[@]}"
    jusqua 22
    mesure "silent output:"
    silencieux=$total
    arrete
    serveur=$sans_serveur
    demarre "$travail/musique" "${par_serveur[@]}"
else
    demarre "$travail/musique"
fi
jusqua 22
mesure "a piece playing:"
[ -n "$pulse" ] && awk -v a="$total" -v b="$silencieux" \
    'BEGIN { printf "%-22s %7.1f times the silent output\n", "", (b > 0 ? a / b : 0) }'
xdotool mousemove 380 20 click 1 # the music button: off
jusqua 42
mesure "music switched off:"
arrete

mkdir "$travail/sans"
cp "$app/korvand" "$travail/sans/"
if [ -n "$pulse" ]; then demarre "$travail/sans" "${par_serveur[@]}"; else demarre "$travail/sans"; fi
jusqua 22
mesure "no piece at all:"
