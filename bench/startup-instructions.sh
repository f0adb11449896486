#!/usr/bin/env bash
# The start-up in instructions: both processes of bench_startup (the program to the end of its
# first-show set-up, the bare window to its first activation) counted by callgrind up to the moment
# each takes its figures. The same binaries give the same counts whatever else the machine is doing,
# so a change that costs or saves a few hundred thousand instructions shows where the clock cannot.
#   bash bench/startup-instructions.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {
  # Both probes read their processor time (getrusage) where their start ends: counting stops there.
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --dump-before=getrusage \
    --callgrind-out-file="$work/$2" "$1" >/dev/null 2>&1
  grep -m1 '^summary' "$work/$2.1" | cut -d' ' -f2
}
program=$(count "$build/app/startup_probe" program)
bare=$(count "$build/bench/bare_window" bare)
awk -v p="$program" -v b="$bare" 'BEGIN {
  printf "instructions to the end of the start: program %.1f M, bare window %.1f M\n", p / 1e6, b / 1e6
  printf "ratio: %.3f\n", p / b
}'
