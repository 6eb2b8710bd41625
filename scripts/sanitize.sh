#!/usr/bin/env bash
# Builds the whole tree with clang's AddressSanitizer and UndefinedBehaviorSanitizer in its own
# build folder (build-sanitize/, KQ_SANITIZE_BUILD_DIR overrides; the compiler cache is shared) and
# runs every test as scripts/test.sh does. Extra arguments go to ctest (e.g. -R login).
# Fails when a test fails or when any process, a started child included, printed a report: each
# report is also written under <build>/sanitizer-reports/, and the script lists them.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KQ_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
REPORTS="$BUILD/sanitizer-reports"

bash "$ROOT/scripts/setup.sh"
if ! command -v clang++ >/dev/null; then
  echo "clang++ is needed (apt-get install clang)" >&2
  exit 2
fi

# -O1 and line tables only: a cold build of the tree about twice as fast as -O2 -g, and reports
# still name file and line. A test function may run four times as long as in the plain build (the
# sanitized code is that much slower, the more so with every test running at once).
if [ ! -f "$BUILD/build.ninja" ]; then
  flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
cmake -S "$ROOT" -B "$BUILD" -DKQ_TEST_FUNCTION_TIMEOUT_MS=480000 >/dev/null

# A tree that clang cannot build runs no test: say so, not only ninja's errors.
if ! KQ_BUILD_DIR="$BUILD" bash "$ROOT/scripts/build.sh"; then
  echo >&2
  echo "Sanitizers: the clang build in $BUILD failed (errors above); no test ran." >&2
  exit 1
fi

rm -rf "$REPORTS"
mkdir -p "$REPORTS"
# Leak reports stay off: Qt, fontconfig and the GL stack keep process-lifetime caches that
# LeakSanitizer reports at every exit. A use after free, an overflow or undefined behaviour
# ends the process with a report.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:log_path=$REPORTS/asan${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$REPORTS/ubsan${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

set +e
KQ_BUILD_DIR="$BUILD" bash "$ROOT/scripts/test.sh" "$@"
rc=$?
set -e

shopt -s nullglob
reports=("$REPORTS"/*)
if [ ${#reports[@]} -gt 0 ]; then
  echo
  echo "Sanitizer reports (${#reports[@]}):"
  for f in "${reports[@]}"; do
    echo "== $f"
    head -40 "$f"
  done
  exit 1
fi
if [ $rc -ne 0 ]; then
  exit $rc
fi
echo "Sanitizers: no report."
