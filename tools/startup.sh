#!/usr/bin/env bash
# Start-up figure: the time from starting a program to its window being visible, and its
# resident memory once shown, for tarnhold, for a bare Qt dialog of the same size and for
# that dialog with one line of text, taking turns on one private X display. Prints the
# median of each and tarnhold's ratio to each.
# Usage: bash tools/startup.sh [runs]   (after tools/prepare.sh has built build/)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
source tests/e2e/xsession.sh
start_display

now() { date +%s%N; }
# Starts a program, waits for its window to be visible, prints "milliseconds kilobytes".
measure() { # window title, program and its arguments
  local title=$1 started pid window elapsed rss
  shift
  started=$(now)
  QT_QPA_PLATFORM=xcb "$@" > /tmp/startup.$$.log 2>&1 &
  pid=$!
  window=
  while [ -z "$window" ]; do
    kill -0 "$pid" 2> /dev/null || { echo "$1 ended before it showed its window:" >&2; cat /tmp/startup.$$.log >&2; exit 1; }
    window=$(xdotool search --onlyvisible --name "$title" 2> /dev/null | head -1) || true
  done
  elapsed=$(( ($(now) - started) / 1000000 ))
  sleep 0.5 # let it settle: its first paints are part of what it holds
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  echo "$elapsed $rss"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

names=(tarnhold bare text)
measure_one() { # name
  case $1 in
    tarnhold) measure "Tarnhold 1.0 by Velmar" build/tarnhold ;;
    bare) measure "Bare dialog" build/tarnhold_bare_dialog ;;
    text) measure "Bare dialog" build/tarnhold_bare_dialog --text ;;
  esac
}
for name in "${names[@]}"; do
  measure_one "$name" > /dev/null # warms the file cache
  : > "/tmp/startup.$$.$name"
done
for _ in $(seq "$runs"); do
  for name in "${names[@]}"; do
    measure_one "$name" >> "/tmp/startup.$$.$name"
  done
done
declare -A ms kib
for name in "${names[@]}"; do
  ms[$name]=$(cut -d' ' -f1 "/tmp/startup.$$.$name" | median)
  kib[$name]=$(cut -d' ' -f2 "/tmp/startup.$$.$name" | median)
  rm -f "/tmp/startup.$$.$name"
done
rm -f /tmp/startup.$$.log
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
echo "start to a visible window, median of $runs: tarnhold ${ms[tarnhold]} ms, bare Qt dialog ${ms[bare]} ms" \
  "(ratio $(ratio "${ms[tarnhold]}" "${ms[bare]}")), bare dialog with one text ${ms[text]} ms" \
  "(ratio $(ratio "${ms[tarnhold]}" "${ms[text]}"))"
echo "resident memory once shown, median: tarnhold $((kib[tarnhold] / 1024)) MiB, bare Qt dialog" \
  "$((kib[bare] / 1024)) MiB, with one text $((kib[text] / 1024)) MiB"
