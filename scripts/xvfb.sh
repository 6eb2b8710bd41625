# Sourced: starts an Xvfb on a free display when there is none, and a PulseAudio null sink.
# kq_stop_services stops what kq_start_services started.
KQ_STARTED_PIDS=()

kq_start_xvfb() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  local fdfile
  fdfile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  KQ_STARTED_PIDS+=("$!")
  for _ in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
}

kq_start_audio() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
  fi
  if pactl info >/dev/null 2>&1; then
    return 0
  fi
  pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
    --load="module-null-sink sink_name=kq_null" --load="module-native-protocol-unix" >/dev/null 2>&1 &
  KQ_STARTED_PIDS+=("$!")
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.05
  done
}

kq_stop_services() {
  local pid
  for pid in "${KQ_STARTED_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${KQ_STARTED_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  KQ_STARTED_PIDS=()
}
