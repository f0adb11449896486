#!/usr/bin/env bash
# Runs every fuzz target in turn for SECONDS each (default 60), seeded from the project's own
# files; ends non-zero on the first finding (the input that found it is left in build-fuzz/findings/).
# The targets are built in build-fuzz (clang, -DKSW_FUZZ=ON) unless BUILD names another folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${BUILD:-build-fuzz}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKSW_FUZZ=ON
fi
cmake --build "$build" --target fuzz

# Seeds: the files each reader meets in the installation and in the tests.
seeds() {
  case "$1" in
    datafile) ls tests/data/*.hex ;;
    project) ls tests/data/project/*.cfg ;;
    raster) ls data/*.map tests/data/*.map ;;
    satellitelist | satdocument | satlookup) ls data/Channellists/*.txt tests/data/*.txt ;;
    hwcfg) ls data/HW.cfg ;;
    scantable) find tests/data/dvb -type f ;;
    channelsconf) find tests/data/vdr -type f ;;
    cp1252) ls data/Channellists/*.txt data/HW.cfg ;;
    numbers) printf '%s\n' 11778 10,960MHz 1e300 -1e300 4294967296 9.2e18 1178.5 "&H1F" ;;
  esac
}

# Allocation and free stacks are not recorded while fuzzing (malloc_context_size=0): Qt's libraries
# have no frame pointers, so every stack through them comes out different, and the sanitizer's
# store of stacks then grows with every allocation and costs more than the reader itself. What is
# checked stays the same (every access, every leak); a finding's input is run once more with the
# stacks so that its report shows where the memory came from.
run_options="detect_leaks=1:malloc_context_size=0"
report_options="detect_leaks=1"

findings="$build/findings"
mkdir -p "$findings"
status=0
for target in ${TARGETS:-datafile project raster satellitelist satdocument satlookup hwcfg scantable channelsconf cp1252 numbers}; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  if [ "$target" = numbers ]; then
    i=0
    while read -r text; do printf '%s' "$text" > "$corpus/seed-$i"; i=$((i + 1)); done < <(seeds numbers)
  else
    seeds "$target" | while IFS= read -r f; do cp -f "$f" "$corpus/"; done
  fi
  echo "== fuzz_$target, $seconds s"
  log="$build/fuzz_$target.log"
  if ! ASAN_OPTIONS="$run_options" "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 \
      -rss_limit_mb=1024 -artifact_prefix="$findings/$target-" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
    echo "fuzz_$target found a fault; see $log and $findings/"
    tail -n 30 "$log"
    input=$(ls -t "$findings/$target-"* 2>/dev/null | head -n 1)
    if [ -n "$input" ]; then
      echo "-- $input again, with allocation stacks:"
      ASAN_OPTIONS="$report_options" "$build/fuzz/fuzz_$target" "$input" 2>&1 | tail -n 60 || true
    fi
    status=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "fuzz_$target: ${runs:-?} inputs, $(( ${runs:-0} / seconds )) per second, no finding"
done
exit $status
