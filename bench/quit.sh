#!/usr/bin/env bash
# Quit: from Ctrl+Q in the main window to the end of the process. The
# program is started with fresh user folders and a runtime folder in memory,
# the start screen is accepted (Return) and, once the main window has
# settled (the welcome page's update check and news have set out), Ctrl+Q
# is sent; the time runs from the key press until the process has gone.
# Once without a plan, once with a sample plan given on the command line.
# With SILENT_DNS=1 (as root) every run sees a name server that never
# answers, as on a machine without a network: /etc/resolv.conf is replaced,
# in a mount namespace of the runs' own, by one naming a local UDP port
# that swallows every question.
# Prints each run and the median of each case (target <= 300 ms).
#   [SILENT_DNS=1] bench/quit.sh [build folder] [runs]
set -euo pipefail

build=${1:-build}
runs=${2:-5}
program=$build/bin/velmarond

if [ "${SILENT_DNS:-0}" = 1 ] && [ -z "${QUIT_BENCH_NAMESPACE:-}" ]; then
    resolv=$(mktemp)
    echo "nameserver 127.0.0.77" >"$resolv"
    python3 -c 'import socket
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.77", 53))
while True: s.recvfrom(2048)' &
    hole=$!
    trap 'kill $hole; rm -f "$resolv"' EXIT
    QUIT_BENCH_NAMESPACE=1 unshare -m sh -c 'mount --bind "$1" /etc/resolv.conf && shift && exec "$@"' \
        sh "$resolv" "$0" "$build" "$runs"
    exit
fi
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$build" "$runs"
fi
command -v xdotool >/dev/null || { echo "xdotool is needed" >&2; exit 1; }
cmake --build "$build" --target velmarond >/dev/null

now() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

sample=$(ls "$build"/test-data/samples/1.plan 2>/dev/null || true)

# Milliseconds from Ctrl+Q to the end of one run; $@ are the program's
# arguments.
run() {
    local home runtime pid start window
    home=$(mktemp -d)
    runtime=$(mktemp -d -p /dev/shm)
    chmod 700 "$runtime"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
        XDG_RUNTIME_DIR=$runtime "$program" "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 3
    xdotool key Return
    sleep 3
    window=$(xdotool search --pid "$pid" --onlyvisible --name Velmarond 2>/dev/null | head -1 || true)
    [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null || true
    start=$(now)
    xdotool key ctrl+q
    while kill -0 "$pid" 2>/dev/null; do
        if [ $(($(now) - start)) -gt 20000000000 ]; then
            kill "$pid"
            break
        fi
        sleep 0.005
    done
    echo $((($(now) - start) / 1000000))
    wait "$pid" 2>/dev/null || true
    rm -rf "$home" "$runtime"
}

measure() {
    local name=$1 results
    shift
    results=$(mktemp)
    for _ in $(seq "$runs"); do
        run "$@" | tee -a "$results" | sed "s/^/  $name run: /; s/$/ ms/"
    done
    printf '%-14s median %6.0f ms (target <= 300)\n' "$name" "$(median <"$results")"
    rm -f "$results"
}

printf 'Ctrl+Q to the end of the process, %d runs each\n' "$runs"
measure "no plan"
if [ -n "$sample" ]; then
    measure "plan open" "$sample"
fi
