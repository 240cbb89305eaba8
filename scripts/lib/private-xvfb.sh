# Sourced by scripts: a private Xvfb of a given size on a free display.
# Only the Xvfb started here is ever stopped.
XVFB_PID=""
start_xvfb() {  # WIDTHxHEIGHT work-folder
    rm -f "$2/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$2/display" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 50); do [ -s "$2/display" ] && break; sleep 0.1; done
    DISPLAY=":$(cat "$2/display")"
    export DISPLAY
}
stop_xvfb() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
}
