#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test. ctest's summary is the last line printed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KQ_BUILD_DIR:-$ROOT/build}"

bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh"

source "$ROOT/scripts/xvfb.sh"
trap kq_stop_services EXIT
kq_start_xvfb
kq_start_audio

set +e
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j "$(nproc)" "$@" > "$BUILD/ctest.log" 2>&1
rc=$?
set -e
kq_stop_services
trap - EXIT
# ctest's summary ("N% tests passed, …") closes the output.
grep -v -E '^[0-9]+% tests passed' "$BUILD/ctest.log" || true
grep -E '^[0-9]+% tests passed' "$BUILD/ctest.log" || echo "ctest failed before its summary (exit $rc)"
exit $rc
