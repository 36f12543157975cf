#!/usr/bin/env bash
# journey_test.sh BUILD_FOLDER, under a display: plays the real program with the real mouse, from the menu to a
# saved game and out again. Places are those of the buttons at 1920 x 1080, from the top left.
set -uo pipefail
saves=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1/marrowvale" --windowed 960x540 --lang en --user-dir "$saves" &
game=$!
trap 'kill "$game" 2>/dev/null; rm -rf "$saves"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name Marrowvale) || exit 1

click() {
    xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) sleep 0.2 click 1 sleep 0.6
}

is_saved() { [[ -n $(find "$saves" -name 'save_001*' -size +0) ]]; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }

# The screen cannot be read from here and the machine may be slow, so each leg is a round of clicks that do no
# harm out of turn, repeated until its result shows.
repeat() {
    local leg=$1 finished=$2
    for _ in {1..15}; do
        "$leg" 2>/dev/null
        "$finished" && return
        has_quit && break
    done
    echo "$leg never led to $finished"
    exit 1
}

found_and_save() {
    click 1820 1020 # Skip
    click 418 595   # New game, and then Free play
    click 418 595
    click 715 490   # Baghdad
    click 1612 938  # Settle here
    click 960 940   # Enter
    click 1876 44   # the menu
    click 960 406   # Save game
    click 1340 810  # Save
}

leave_and_quit() {
    click 1468 216 # close the saves
    click 960 758  # Leave the colony
    click 1415 676 # Save and leave
    click 418 834  # Quit
}

repeat found_and_save is_saved
repeat leave_and_quit has_quit
wait "$game"
