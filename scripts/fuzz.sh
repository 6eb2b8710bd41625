#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer
# on, the libraries they link instrumented for coverage) in build-fuzz/ (KQ_FUZZ_BUILD_DIR
# overrides; the compiler cache is shared) and runs each for a while from its seed corpus.
#   scripts/fuzz.sh                  every target, 300 seconds each
#   scripts/fuzz.sh world 60         one target (its name in fuzz/fuzz_<name>.cpp), 60 s
# New inputs go to build-fuzz/corpus/<target>/ (the seeds in fuzz/corpus/ stay as they are), a
# finding to build-fuzz/findings/<target>-*. Prints one summary line per target; fails on a finding.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KQ_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
TARGET="${1:-all}"
SECONDS_EACH="${2:-300}"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is needed (apt-get install clang)" >&2
  exit 2
fi

export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
if [ ! -f "$BUILD/build.ninja" ]; then
  flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKQ_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi

targets=()
for f in "$ROOT"/fuzz/fuzz_*.cpp; do
  name="$(basename "$f" .cpp)"
  name="${name#fuzz_}"
  if [ "$TARGET" = all ] || [ "$TARGET" = "$name" ]; then
    targets+=("$name")
  fi
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz target named $TARGET (see fuzz/fuzz_*.cpp)" >&2
  exit 2
fi
cmake --build "$BUILD" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
mkdir -p "$BUILD/findings"
summary=()
failed=0
for name in "${targets[@]}"; do
  corpus="$BUILD/corpus/$name"
  mkdir -p "$corpus"
  log="$BUILD/fuzz-$name.log"
  set +e
  "$BUILD/fuzz/fuzz_$name" "$corpus" "$ROOT/fuzz/corpus/$name" -max_total_time="$SECONDS_EACH" -timeout=20 \
    -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$BUILD/findings/$name-" > "$log" 2>&1
  rc=$?
  set -e
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)"
  units="$(find "$corpus" -type f | wc -l)"
  if [ $rc -eq 0 ]; then
    result="no finding"
  else
    result="FINDING (exit $rc; see $log and $BUILD/findings/)"
    failed=1
  fi
  summary+=("$name: ${SECONDS_EACH} s, ${runs:-?} runs, coverage ${cov:-?}, corpus $units; $result")
done
echo
printf '%s\n' "${summary[@]}"
exit $failed
