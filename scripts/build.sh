#!/usr/bin/env bash
# Configures and builds the client, its tests and benchmarks into build/ (ccache keeps rebuilds short).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KQ_BUILD_DIR:-$ROOT/build}"

export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"
export SOURCE_DATE_EPOCH=1700000000

if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" -- -k 0 ${KQ_BUILD_TARGETS:-}
