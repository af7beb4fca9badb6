# Sourced by the start-up checks, which drive the game as a player would, through the X server.
# The caller defines fail(), window() (prints the game's visible window, or nothing), and sets
# pid (the game's process), start (its $SECONDS at launch) and timeout_s.

# Sets win once the game's window is visible.
await_window() {
    win=
    while [ -z "$win" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before its window opened"
        [ $((SECONDS - start)) -lt $timeout_s ] || fail "no window after ${timeout_s} s"
        sleep 0.3
        win=$(window)
    done
}

# Holds Escape until the game ends, tapping Space for the title (which ignores presses while it
# fades in); the profile screen then quits on the held Escape. Fails unless the status is 0.
# Each window the game opens gets the keyboard focus: the game may replace its window.
quit_with_escape() {
    local pressed= status
    while kill -0 "$pid" 2>/dev/null; do
        [ $((SECONDS - start)) -lt $timeout_s ] || fail "still running ${timeout_s} s after start"
        win=$(window)
        if [ -n "$win" ]; then
            xdotool windowfocus --sync "$win" 2>/dev/null
            if [ -z "$pressed" ]; then
                xdotool keydown Escape
                pressed=1
            fi
            xdotool key space
        fi
        sleep 0.2
    done
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
}
