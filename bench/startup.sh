#!/usr/bin/env bash
# Start-up to a responsive main window: the program, which ends once its
# main window has been painted behind the start screen and control is back
# in the event loop (VELMAROND_QUIT_AT_MAIN_WINDOW), against a bare Qt
# Widgets program showing a maximised QMainWindow with a menu bar, a tool
# bar and a tab strip, ended the same way (startup_bare_window), and against
# the same bare program that first shows a start dialog with a text box and
# two buttons and waits for its paint (startup_bare_window --start-dialog),
# as the program's start screen stands before its main window. The three
# run in turn, A B C A B C ..., after one warm-up each, under one X server,
# with the same fresh user folders and, as in a desktop session, a runtime
# folder in memory (where the program keeps its single-instance lock); wall
# time of each whole process.
# Prints the median of each and the median of the ratios of each run of the
# program to the floors' runs beside it (target <= 1.3 against the floor
# with the start dialog).
#   bench/startup.sh [build folder] [runs]
set -euo pipefail

build=${1:-build}
pairs=${2:-20}
program=$build/bin/velmarond
bare=$build/bench/startup_bare_window

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$build" "$pairs"
fi
cmake --build "$build" --target velmarond startup_bare_window >/dev/null

home=$(mktemp -d)
runtime=$(mktemp -d -p /dev/shm)
chmod 700 "$runtime"
trap 'rm -rf "$home" "$runtime"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export XDG_RUNTIME_DIR=$runtime
export VELMAROND_QUIT_AT_MAIN_WINDOW=1

now() { date +%s%N; }

# Nanoseconds one run of a command takes.
run() {
    local start
    start=$(now)
    "$@" >/dev/null 2>&1 || true
    echo $(($(now) - start))
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run "$program" >/dev/null
run "$bare" >/dev/null
run "$bare" --start-dialog >/dev/null
results=$(mktemp)
for _ in $(seq "$pairs"); do
    a=$(run "$program")
    b=$(run "$bare")
    c=$(run "$bare" --start-dialog)
    echo "$a $b $c" >>"$results"
done
ours=$(awk '{ print $1 / 1e6 }' "$results" | median)
floor=$(awk '{ print $2 / 1e6 }' "$results" | median)
dialog=$(awk '{ print $3 / 1e6 }' "$results" | median)
ratio=$(awk '{ print $1 / $2 }' "$results" | median)
dialogRatio=$(awk '{ print $1 / $3 }' "$results" | median)
rm -f "$results"
printf 'start-up to the responsive main window, median of %d runs each\n' "$pairs"
printf '  program                        %8.1f ms\n' "$ours"
printf '  bare window                    %8.1f ms\n' "$floor"
printf '  bare window with start dialog  %8.1f ms\n' "$dialog"
printf '  ratio to the bare window       %8.3f\n' "$ratio"
printf '  ratio to the start dialog one  %8.3f (target <= 1.3)\n' "$dialogRatio"
