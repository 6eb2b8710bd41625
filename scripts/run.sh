#!/usr/bin/env bash
# Sets the machine up, builds, and starts the client on its embedded service backend.
# Without a display the client runs under Xvfb, and a screenshot of what it shows is written to
# the file named by KQ_SCREENSHOT (default: calvrenna-screen.png in the current folder).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KQ_BUILD_DIR:-$ROOT/build}"
SHOT="${KQ_SCREENSHOT:-$PWD/calvrenna-screen.png}"

bash "$ROOT/scripts/setup.sh"
KQ_BUILD_TARGETS="Calvrenna kq_appdir" bash "$ROOT/scripts/build.sh"

fc-match -q "Microsoft YaHei" >/dev/null 2>&1 || true
source "$ROOT/scripts/xvfb.sh"
headless=0
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  headless=1
  trap kq_stop_services EXIT
  kq_start_xvfb
fi
kq_start_audio

"$BUILD/bin/Calvrenna" "$@" &
client=$!
if [ "$headless" = 1 ]; then
  sleep "${KQ_SCREENSHOT_DELAY:-6}"
  if import -window root "$SHOT" 2>/dev/null; then
    echo "Screenshot of the client: $SHOT"
  fi
  if [ -n "${KQ_RUN_SECONDS:-}" ]; then
    sleep "$KQ_RUN_SECONDS"
    kill "$client" 2>/dev/null || true
  fi
fi
wait "$client"
