#!/bin/sh
# Start-up instructions of the main window against a bare Qt window with the
# same tabs (goal: at most 1.8 times), and the wake-ups of both while idle
# (goal: none beyond the bare window's). Figures only.
#   bench/window/startup.sh build/release/bench/window/bench_window [idle-seconds]
# Needs perf (linux-perf) or valgrind; runs on the display it is given
# (QT_QPA_PLATFORM=offscreen without one).
program=${1:?path to bench_window}
idle=${2:-10}
count() {
    # perf where the machine counts instructions (not in every VM), else callgrind.
    if perf stat -x, -e instructions:u true 2>&1 | grep -q '^[0-9]'; then
        perf stat -x, -e instructions:u "$program" "$1" 2>&1 >/dev/null | awk -F, '/instructions/ {print $1}'
    else
        out=$(mktemp)
        valgrind --tool=callgrind --callgrind-out-file="$out" "$program" "$1" >/dev/null 2>&1
        awk '/^summary:/ {print $2}' "$out"
        rm -f "$out"
    fi
}
bare=$(count bare)
mine=$(count tolvarin)
echo "start-up instructions: bare $bare, tolvarin $mine"
awk -v b="$bare" -v m="$mine" 'BEGIN { if (b > 0) printf "ratio: %.2f (goal: at most 1.80)\n", m / b }'
"$program" bare "$idle"
"$program" tolvarin "$idle"
