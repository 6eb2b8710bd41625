#!/usr/bin/env bash
# Start-up and memory of the client against a bare Qt Widgets window built by the same build, under
# an X server (an Xvfb of its own when there is none). Builds what it runs first.
#
#   bash scripts/bench-start.sh [ROUNDS] [LABEL=PROGRAM ...]
#
# ROUNDS (default 10) counted starts of each program, in turns after two warm-ups; further
# LABEL=PROGRAM pairs are timed in the same rounds (an older build of the client, say, to compare
# before and after in one run). Then the resident memory of the signed-in client on the demo world,
# and of one process listing 5,000 contacts with a 10,000-message chat open. Prints plain lines.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KQ_BUILD_DIR:-$ROOT/build}"
ROUNDS="${1:-10}"
[ $# -gt 0 ] && shift

KQ_BUILD_TARGETS="Calvrenna bench_startup bench_barewindow bench_memory" bash "$ROOT/scripts/build.sh" >/dev/null

source "$ROOT/scripts/xvfb.sh"
trap kq_stop_services EXIT
kq_start_xvfb
kq_start_audio

echo "start-up: $ROUNDS rounds, machine load $(cut -d' ' -f1-3 /proc/loadavg)"
"$BUILD/bench/bench_startup" "$ROUNDS" "bare=$BUILD/bench/bench_barewindow" "client=$BUILD/bin/Calvrenna" "$@"
"$BUILD/bench/bench_memory" 2>/dev/null
"$BUILD/bench/bench_memory" lists 2>/dev/null
