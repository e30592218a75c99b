# Sourced by the measuring scripts: the game started on an Xvfb of its own
# (no network listener), and both stopped again. Sets $jeu and $xvfb.
xvfb=""
jeu=""

# Stops the game and its Xvfb, when they run.
arrete() {
    [ -n "$jeu" ] && kill "$jeu" 2>/dev/null && wait "$jeu" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    jeu=""
    xvfb=""
}

# Starts an Xvfb of its own for the game of folder $1, which it tells its
# display number there, and points DISPLAY at it.
demarre_xvfb() {
    local dossier=$1
    rm -f "$dossier/affichage" # a display number told to an earlier run
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/affichage" 2>/dev/null &
    xvfb=$!
    while [ ! -s "$dossier/affichage" ]; do sleep 0.05; done
    export DISPLAY=":$(cat "$dossier/affichage")"
}
