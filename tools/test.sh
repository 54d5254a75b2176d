#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite on the normal
# build, again under AddressSanitizer and UndefinedBehaviorSanitizer (all but the real
# window's tests and four of the five display scales), then a short run of each fuzz target.
set -uo pipefail
cd "$(dirname "$0")/.."
bash tools/prepare.sh || exit 1
passed=0
failed=0
suite() { # name, command...
  local name=$1
  shift
  echo "=== $name"
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "=== $name FAILED"; fi
}

suite "tests" bash -c 'cd build && ctest -j2 --output-on-failure --timeout 900'

# Only on the normal build: the tests of the whole program on a real display (its code runs
# under the sanitizers in the offscreen suite), the display scales but one, and the matches
# of whole games between the computer's players (their moves run under the sanitizers in
# every other engine test; whole matches there take minutes).
once='^(EndToEnd|Package)\.|^DisplayScale/(1\.25|1\.75|2|3)$|^EngineHard\.(BeatsPlayersItDoesNotModel|WinsTheChainFightOnEightByEight)$|^EngineLevels\.MatchesShowTheirOrder$'
# The sanitized and the fuzz builds are made at -O1 with line tables only: what the
# sanitizers recommend, and it builds in about half the time of -O2 with full debug data.
quick="-O1 -g1"
sanitized() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$quick" \
    -DTARNHOLD_BENCH=OFF -DTARNHOLD_VALGRIND=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" > /dev/null &&
    cmake --build build-asan --target tarnhold_tests tarnhold_app_tests tarnhold-engine &&
    (cd build-asan &&
      ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp \
      TARNHOLD_SOAK_EVENTS=4000 ctest -j2 --output-on-failure --timeout 900 -E "$once")
}
suite "tests under AddressSanitizer and UndefinedBehaviorSanitizer" sanitized

fuzz() {
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$quick" -DTARNHOLD_TESTS=OFF \
    -DTARNHOLD_BENCH=OFF -DTARNHOLD_FUZZ=ON > /dev/null &&
    cmake --build build-fuzz --target tarnhold_fuzz_parse_int tarnhold_fuzz_board || return 1
  local target corpus work
  for target in parse_int board; do
    corpus=tests/fuzz/corpus/$target
    work=$(mktemp -d)
    # New inputs go to a scratch folder; the committed seeds are only read.
    (cd "$work" && ASAN_OPTIONS=detect_leaks=1 "$OLDPWD/build-fuzz/tarnhold_fuzz_$target" -max_total_time=30 \
      -rss_limit_mb=4096 -timeout=60 -print_final_stats=1 "$work" "$OLDPWD/$corpus" 2>&1 |
      grep -E "^Done|stat::number_of_executed_units|ERROR|SUMMARY|crash-|runtime error") || true
    if ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* > /dev/null 2>&1; then
      echo "fuzz target $target failed; inputs in $work"
      return 1
    fi
  done
}
suite "fuzz targets" fuzz

echo "suites: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
