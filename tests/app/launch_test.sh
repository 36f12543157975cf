#!/usr/bin/env bash
# launch_test.sh BUILD_FOLDER: starts the real program, with bad flags, with no display, in a window,
# and installed.
set -uo pipefail
game=$1/marrowvale
scene=Colony_Bagdad

# Under a display: with no sound device, the game survives input and a resize, and quits when told.
if [[ ${2:-} == --play ]]; then
    "$game" --windowed 800x450 --lang zh --scene "$scene" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Marrowvale)
    xdotool getwindowgeometry "$window"
    xdotool mousemove --window "$window" 20 20 click 3 key w sleep 1 windowsize "$window" 700 560 sleep 2
    kill -TERM "$pid"
    wait "$pid"
    exit
fi

# Told to end a second into the launch, it ends within a second, with the status of a game that was quit.
if [[ ${2:-} == --stop ]]; then
    "$game" --scene "$scene" &
    pid=$!
    sleep 1
    started=$SECONDS
    kill -TERM "$pid"
    wait "$pid" || exit
    echo "ended in $((SECONDS - started)) s"
    exit
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=none
passed=0
failed=0

# expect STATUS PATTERN COMMAND...
expect() {
    local wanted=$1 pattern=$2 output status
    shift 2
    output=$(timeout 120 "$@" 2>&1)
    status=$?
    if ((status == wanted)) && [[ $output =~ $pattern ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf '%s\n  wanted status %d and /%s/, got %d and:\n%s\n' "$*" "$wanted" "$pattern" "$status" "$output"
    fi
}

one_line=$'[^\n]*'
expect 0 '--windowed WxH' "$game" --help
expect 0 '^Marrowvale [0-9]+\.[0-9]+' "$game" --version
for flag in --fast --lang=fr --windowed=800 --windowed=0x0 --windowed=800x600x2 --scene; do
    expect 2 'Usage' "$game" "$flag"
done
expect 2 "--scene takes the name of a scene${one_line}not \"\.\./secret\"" "$game" --scene ../secret
expect 1 "^${one_line}no display${one_line}$" env DISPLAY=:nowhere "$game" --scene "$scene"
expect 1 "^${one_line}OpenGL ES 3${one_line}$" env SDL_VIDEODRIVER=dummy "$game" --scene "$scene"
expect 0 'Geometry: 800x450' xvfb-run -a "$0" "$1" --play

# Installed, and then moved: it must find its content from wherever it stands.
expect 0 'marrowvale.desktop' cmake --install "$1" --prefix "$work/prefix"
mkdir "$work/moved" && mv "$work/prefix"/* "$work/moved"
expect 0 'Geometry: 800x450' xvfb-run -a "$0" "$work/moved/bin" --play

# Told to end while it reads a file of 400,000 definitions, it ends at once and as cleanly as in play.
many=$work/moved/share/marrowvale/data/Data_en/many.yaml
awk 'BEGIN { print "GroupData:"; for (i = 0; i < 400000; i++) printf "  many%d: {title: {en: Many, zh: 多}}\n", i }' >"$many"
expect 0 'ended in [01] s' env SDL_VIDEODRIVER=offscreen "$0" "$work/moved/bin" --stop
rm "$many"

echo "$passed passed, $failed failed"
((failed == 0))
