#!/usr/bin/env bash
# Builds a copy of the working tree cold in a temporary folder and prints the CPU time (user + sys)
# per kind of build step, so the cost of a cold build can be checked again as code lands.
# Not a test and not part of CI. The copy and its build are deleted afterwards.
#   bash scripts/build-cost.sh           cold build, no compiler cache
#   bash scripts/build-cost.sh --tests   also runs the whole test suite and counts its CPU time
#   bash scripts/build-cost.sh --warm    two copies in different folders share a fresh compiler cache:
#                                        prints the second copy's cost and its ccache statistics
#   --top N                              also lists the N most expensive steps
#   --targets "a b"                      builds only these targets (and what they need)
#   -D NAME=VALUE                        passed to CMake (e.g. -D KQ_UNITY=OFF to compare)
# Parallel jobs: CMAKE_BUILD_PARALLEL_LEVEL (default: the number of cores).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MODE=cold TESTS=0 TOP=0 TARGETS="" DEFS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --warm) MODE=warm ;;
    --tests) TESTS=1 ;;
    --top) TOP="$2"; shift ;;
    --targets) TARGETS="$2"; shift ;;
    -D) DEFS+=("-D$2"); shift ;;
    *) echo "usage: $0 [--warm] [--tests] [--top N] [--targets \"a b\"] [-D NAME=VALUE]..." >&2; exit 2 ;;
  esac
  shift
done
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

WORK="$(mktemp -d /tmp/kq-build-cost.XXXXXX)"
cleanup() { rm -rf "$WORK"; }
trap cleanup EXIT

copy_tree() { # the working tree as it stands, tracked and new files, without build folders
  mkdir -p "$1"
  git -C "$ROOT" ls-files -coz --exclude-standard --deduplicate \
    | tar -C "$ROOT" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$1" -xf -
}

# build <source copy> <log>: configures and builds, writing the configure and build totals to the log.
build() {
  local src="$1" log="$2"
  local env=(SOURCE_DATE_EPOCH=1700000000 CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1)
  env "${env[@]}" /usr/bin/time -a -o "$log" -f "configure %U %S %e -" \
    cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKQ_COST_LOG="$log" "${DEFS[@]}" >/dev/null
  env "${env[@]}" /usr/bin/time -a -o "$log" -f "build %U %S %e -" \
    cmake --build "$src/build" ${TARGETS:+--target $TARGETS} >"$WORK/build-output.txt" 2>&1 \
    || { tail -40 "$WORK/build-output.txt"; exit 1; }
}

if [ "$MODE" = cold ]; then
  export CCACHE_DISABLE=1
  copy_tree "$WORK/a"
  build "$WORK/a" "$WORK/a.log"
  LOG="$WORK/a.log" SRC="$WORK/a"
else
  export CCACHE_DIR="$WORK/ccache"
  unset CCACHE_DISABLE
  copy_tree "$WORK/a"
  copy_tree "$WORK/b"
  build "$WORK/a" "$WORK/a.log"
  ccache -z >/dev/null
  build "$WORK/b" "$WORK/b.log"
  LOG="$WORK/b.log" SRC="$WORK/b"
fi

if [ "$TESTS" = 1 ]; then
  # shellcheck source=xvfb.sh
  source "$ROOT/scripts/xvfb.sh"
  kq_start_xvfb
  kq_start_audio
  /usr/bin/time -a -o "$LOG" -f "tests %U %S %e -" \
    ctest --test-dir "$SRC/build" --no-tests=error -j "$CMAKE_BUILD_PARALLEL_LEVEL" \
    >"$WORK/ctest.txt" 2>&1 || true
  kq_stop_services
  tail -1 "$WORK/ctest.txt"
fi

echo "Build cost ($MODE$( [ "$MODE" = cold ] && echo ', no compiler cache' || echo ', second copy, warm cache')), $(nproc) cores, -j$CMAKE_BUILD_PARALLEL_LEVEL, load at end:$(cut -d' ' -f1-3 /proc/loadavg)"
awk -v top="$TOP" '
  NF >= 5 && $2 ~ /^[0-9.]+$/ {
    cpu = $2 + $3; n[$1]++; c[$1] += cpu; w[$1] += $4
    if ($1 != "build" && $1 != "configure" && $1 != "tests") { steps += cpu; line[NR] = sprintf("%8.1f s  %s %s", cpu, $1, $5) }
  }
  END {
    split("source_objects test_objects bench_objects moc_objects moc test_links other_links other_steps", order, " ")
    label["source_objects"] = "source objects"; label["test_objects"] = "test objects"
    label["bench_objects"] = "benchmark objects"; label["moc_objects"] = "moc output objects"
    label["moc"] = "moc (autogen steps)"; label["test_links"] = "test executable links"
    label["other_links"] = "other links"; label["other_steps"] = "resources, translations"
    printf "  %-34s %6s %10s\n", "category", "steps", "CPU-min"
    for (i = 1; i <= 8; i++) { k = order[i]; if (n[k]) printf "  %-34s %6d %10.2f\n", label[k], n[k], c[k] / 60 }
    printf "  %-34s %6s %10.2f\n", "archives, ninja, cmake (the rest)", "", (c["build"] - steps) / 60
    printf "  %-34s %6s %10.2f   (wall %.0f s)\n", "= build", "", c["build"] / 60, w["build"]
    printf "  %-34s %6s %10.2f\n", "configure", "", c["configure"] / 60
    if (n["tests"]) printf "  %-34s %6s %10.2f   (wall %.0f s)\n", "tests (ctest)", "", c["tests"] / 60, w["tests"]
    printf "  %-34s %6s %10.2f\n", "TOTAL", "", (c["build"] + c["configure"] + c["tests"]) / 60
    if (top > 0) { print "  most expensive steps:"; for (k in line) print line[k] | "sort -rn | head -" top }
  }' "$LOG"
if [ "$MODE" = warm ]; then
  echo "ccache statistics of the second copy:"
  ccache -s
fi
