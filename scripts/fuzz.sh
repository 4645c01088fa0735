#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) and runs each for a short fixed time; fails on any crash
# or sanitizer report. FUZZ_SECONDS sets the total time shared by all targets (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
TOTAL_SECONDS="${FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target tolvane_fuzzers
fuzzers=()
for src in fuzz/*.cpp; do
  [ -e "$src" ] && fuzzers+=("build/fuzz/fuzz/$(basename "$src" .cpp)")
done
if [ ${#fuzzers[@]} -eq 0 ]; then echo "no fuzz targets were built" >&2; exit 1; fi
per=$(( TOTAL_SECONDS / ${#fuzzers[@]} ))
[ "$per" -ge 1 ] || per=1
status=0
for f in "${fuzzers[@]}"; do
  name=$(basename "$f")
  corpus="build/fuzz/corpus/$name"
  log="build/fuzz/$name.log"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "fuzzing $name for ${per}s"
  if "$f" -max_total_time="$per" -print_final_stats=1 -artifact_prefix="build/fuzz/$name-" \
      "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::average_exec_per_sec)' "$log" || true
  else
    echo "$name FAILED (full log: $log):" >&2
    tail -n 60 "$log" >&2
    status=1
  fi
done
exit $status
