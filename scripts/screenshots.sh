#!/usr/bin/env bash
# Makes the pictures of docs/screenshots/ again, as a user sees them: each picture starts the demo
# client under its own Xvfb on a fresh data folder, signs in by xdotool as 张伟 (291000001 /
# demo1234), plays the colleagues with calvrenna-peer, clicks its way to the window and writes the
# picture. The tests that save their steps' pictures (KQ_SCREENSHOT_DIR) make the others, first.
#
#   scripts/screenshots.sh                  every picture, into docs/screenshots/
#   scripts/screenshots.sh NAME...          only these (names without .png; see --list)
#   scripts/screenshots.sh --list           the pictures this script makes itself
#   scripts/screenshots.sh --no-tests ...   leave out the road tests' pictures
#   KQ_SHOTS_DIR=/tmp/shots scripts/...     another folder
#   KQ_SHOTS_JOBS=4 scripts/...             the script's own pictures four at a time
#
# A new picture is one function, shot_<name with "_" for "-">, that takes the client from signed in
# to the window shown and calls `picture NAME` (the screen) or `picture_window NAME KIND KEY` (the
# window that holds that widget); it is found by its name, and its name goes in PICTURES. The
# pictures of an area of the client live in scripts/screenshots/<area>.sh. The
# scripted colleagues are off: every move of the other side is the script's own.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KQ_BUILD_DIR:-$ROOT/build}"
OUT="${KQ_SHOTS_DIR:-$ROOT/docs/screenshots}"
CLIENT="$BUILD/bin/Calvrenna"
PEER_BIN="$BUILD/bin/calvrenna-peer"

# ---- the client and the other side

SESSION=""
CLIENT_PID=""
XVFB_PID=""

# Starts Xvfb (1280 x 1024) and the client on a fresh data folder in the language given (zh or en).
start_client() {
  local lang="${1:-zh}"
  SESSION="$(mktemp -d "${TMPDIR:-/tmp}/calvrenna-shots.XXXXXX")"
  mkdir -p "$SESSION/data" "$SESSION/config" "$SESSION/cache" "$SESSION/run"
  chmod 700 "$SESSION/run"
  local fdfile="$SESSION/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  export XDG_DATA_HOME="$SESSION/data" XDG_CONFIG_HOME="$SESSION/config" XDG_CACHE_HOME="$SESSION/cache"
  export XDG_RUNTIME_DIR="$SESSION/run"
  local locale=zh_CN.UTF-8
  [ "$lang" = en ] && locale=en_US.UTF-8
  (cd "$SESSION" && LANG="$locale" KQ_SCRIPTED_PEERS=0 KQ_PEER_CONSOLE=1 \
     exec "$CLIENT" >"$SESSION/client.log" 2>&1) &
  CLIENT_PID=$!
  wait_for edit m_edtUserName 30
}

stop_client() {
  [ -n "$CLIENT_PID" ] && kill "$CLIENT_PID" 2>/dev/null && wait "$CLIENT_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
  CLIENT_PID=""
  XVFB_PID=""
  [ -n "$SESSION" ] && rm -rf "$SESSION"
  SESSION=""
}
trap stop_client EXIT

# The other side: one calvrenna-peer command.
peer() {
  "$PEER_BIN" "$@"
}

# What the client shows: one line per visible window and per visible button, label and field,
# "kind<TAB>x,y<TAB>wxh<TAB>objectName<TAB>text" in screen coordinates.
windows() {
  peer windows 2>/dev/null || true
}

# The line of the first visible widget of the kind whose object name or text is the key (a
# window: its title); with a third argument, only inside the window of that title.
widget_line() {
  local kind="$1" key="$2" inside="${3:-}"
  windows | awk -F'\t' -v kind="$kind" -v key="$key" -v inside="$inside" '
    $1 == "window" { in_window = (inside == "" || $5 == inside) }
    in_window && $1 == kind && ($4 == key || $5 == key) { print; exit }'
}

# The centre of a widget ("x y"), found as widget_line finds it.
centre_of() {
  widget_line "$@" | awk -F'\t' '{ split($2, p, ","); split($3, s, "x"); print p[1] + int(s[1] / 2), p[2] + int(s[2] / 2) }'
}

# Waits (seconds, default 10) until the widget is shown; fails the picture otherwise.
wait_for() {
  local kind="$1" key="$2" seconds="${3:-10}" inside="${4:-}"
  local tries=$((seconds * 5))
  for _ in $(seq 1 "$tries"); do
    [ -n "$(widget_line "$kind" "$key" "$inside")" ] && return 0
    sleep 0.2
  done
  echo "screenshots: no $kind \"$key\" shown after ${seconds}s" >&2
  return 1
}

# Moves the pointer to the widget and clicks it (button 1, or the one given by BUTTON=3).
click() {
  local at
  wait_for "$1" "$2" 10 "${3:-}"
  at="$(centre_of "$1" "$2" "${3:-}")"
  # shellcheck disable=SC2086
  xdotool mousemove $at sleep 0.2 click "${BUTTON:-1}"
  sleep 0.5
}

double_click() {
  local at
  wait_for "$1" "$2" 10 "${3:-}"
  at="$(centre_of "$1" "$2" "${3:-}")"
  # shellcheck disable=SC2086
  xdotool mousemove $at sleep 0.2 click --repeat 2 --delay 80 1
  sleep 0.8
}

# Types into the focused field (xdotool types any Unicode text), then waits a moment.
type_text() {
  xdotool type --delay 40 "$1"
  sleep 0.3
}

key() {
  xdotool key "$@"
  sleep 0.4
}

# Parks the pointer in the screen's corner, away from every hover look.
park_pointer() {
  xdotool mousemove 1279 1023
  sleep 0.3
}

# Signs in as the demo administrator 张伟 by the login window's own fields.
sign_in() {
  click edit m_edtUserName
  key ctrl+a
  type_text "${1:-291000001}"
  click edit m_edtPassWord
  type_text "${2:-demo1234}"
  key Return
  # The main window shows the recent tab once signed in.
  wait_for window Calvrenna 30
  sleep 3
}

# The line of the last window that holds a visible widget of the kind whose object name or text
# is the key (for "window", the window of that object name or title).
window_line_of() {
  windows | awk -F'\t' -v kind="$1" -v key="$2" '
    $1 == "window" { window = $0 }
    $1 == kind && ($4 == key || $5 == key) { found = window }
    END { if (found != "") print found }'
}

# Writes the picture of the whole screen.
picture() {
  sleep "${SETTLE:-1}"
  import -window root "$OUT/$1.png"
  echo "screenshots: $OUT/$1.png"
}

# Writes the picture of the last window that holds the widget (kind and object name or text, as
# window_line_of finds it).
picture_window() {
  local name="$1" line crop
  sleep "${SETTLE:-1}"
  line="$(window_line_of "$2" "$3")"
  if [ -z "$line" ]; then
    echo "screenshots: $name: no window with the $2 \"$3\"" >&2
    return 1
  fi
  crop="$(echo "$line" | awk -F'\t' '{ split($2, p, ","); printf "%s+%d+%d", $3, p[1] < 0 ? 0 : p[1], p[2] < 0 ? 0 : p[2] }')"
  import -window root -crop "$crop" +repage "$OUT/$name.png"
  echo "screenshots: $OUT/$name.png"
}

# The part of the screen ("WxH+X+Y", for import's -crop) that holds all the windows named (object
# names or titles), SHOTS_MARGIN pixels (default none) around them, cut at the screen's edges.
windows_region() {
  windows | awk -F'\t' -v names="$*" -v m="${SHOTS_MARGIN:-0}" '
    BEGIN { n = split(names, wanted, " "); for (i = 1; i <= n; i++) want[wanted[i]] = 1 }
    $1 == "window" && (($4 in want) || ($5 in want)) {
      split($2, p, ","); split($3, s, "x")
      x = p[1] < 0 ? 0 : p[1]; y = p[2] < 0 ? 0 : p[2]
      if (!found || x < left) left = x
      if (!found || y < top) top = y
      if (!found || p[1] + s[1] > right) right = p[1] + s[1]
      if (!found || p[2] + s[2] > bottom) bottom = p[2] + s[2]
      found = 1
    }
    END {
      if (!found) exit
      left -= m; top -= m; right += m; bottom += m
      if (left < 0) left = 0
      if (top < 0) top = 0
      printf "%dx%d+%d+%d", (right > 1280 ? 1280 : right) - left, (bottom > 1024 ? 1024 : bottom) - top, left, top
    }'
}

# Writes the picture of the part of the screen that holds the windows named (a window and its open
# menu, say): picture_windows NAME WINDOW...
picture_windows() {
  local name="$1" crop
  shift
  sleep "${SETTLE:-1}"
  crop="$(windows_region "$@")"
  if [ -z "$crop" ]; then
    echo "screenshots: $name: none of the windows $* shown" >&2
    return 1
  fi
  import -window root -crop "$crop" +repage "$OUT/$name.png"
  echo "screenshots: $OUT/$name.png"
}

# Waits (10 s at most) until the user's call with the colleague is in that state (calvrenna-peer calls).
wait_for_call() {
  for _ in $(seq 1 50); do
    peer calls 2>/dev/null | grep -F "$1" | grep -qw "$2" && return 0
    sleep 0.2
  done
  echo "screenshots: the call with $1 is not $2" >&2
  return 1
}

# Answers the ringing call in the incoming-call dialog once it has come to rest at the screen's
# corner (it slides in).
answer_call() {
  wait_for button m_btnAccept 10
  sleep 1.5
  click button m_btnAccept
}

# The main window's tab: Recent, Contact, Group or Meeting.
open_tab() {
  click button "m_b$1Button"
}

# Clicks at an offset from a widget's centre (a field that the list does not name).
click_near() {
  local at
  wait_for "$1" "$2" 10
  at="$(centre_of "$1" "$2")"
  # shellcheck disable=SC2086
  set -- $at "$3" "$4"
  xdotool mousemove $(($1 + $3)) $(($2 + $4)) sleep 0.2 click 1
  sleep 0.4
}

# The chat with the colleague, opened by a double click on the colleague's row in the recent list.
open_chat() {
  double_click label "$1"
  wait_for window KQ_IM_WIMWidget 10
  sleep 1
}

# Types a text into the chat's input field and sends it with Enter.
send_text() {
  click_near button m_enterBtn -200 -50
  type_text "$1"
  key Return
}

# ---- the pictures: one function each

shot_login() {
  picture login
}

shot_mainframe() {
  sign_in
  park_pointer
  picture_window mainframe window KQ_MainFrame_WMainFrame
}

# A colleague says hello, as the scripted ones do about 20 s after sign-in: the toast at the
# screen's corner beside the main window.
shot_demo_hello_toast() {
  sign_in
  peer say 米哈伊尔·彼得罗夫 "你好！下午有空一起过一下项目进度吗？" >/dev/null
  park_pointer
  SETTLE=2 picture demo-hello-toast
}

# A colleague calls: the main window and the incoming-call dialog at the screen's corner.
shot_demo_incoming_call() {
  sign_in
  peer call 李娜 audio >/dev/null
  wait_for button m_btnAccept 10
  park_pointer
  picture demo-incoming-call
}

# The user writes to an online colleague, who answers "收到：" and the text.
shot_demo_message_answered() {
  sign_in
  open_chat 李娜
  send_text "hello"
  peer say 李娜 "收到：hello" >/dev/null
  park_pointer
  SETTLE=2 picture_window demo-message-answered window KQ_IM_WIMWidget
}

# The user calls a busy colleague: "对方正忙" with the redial button.
shot_demo_busy_colleague() {
  sign_in
  open_chat 李娜
  click button m_phoneButton
  sleep 1
  peer busy 李娜 >/dev/null
  park_pointer
  SETTLE=2 picture_window demo-busy-colleague window KQ_IM_WIMWidget
}

# The incoming-call dialogs of a voice and of a video call: the caller's name and department whole.
incoming_call_picture() {
  sign_in
  peer call 黄磊 "$2" >/dev/null
  wait_for button m_btnAccept 10
  park_pointer
  picture_window "$1" window KQ_IM_WIncomeArrived
}

shot_incoming_voice_call() {
  incoming_call_picture incoming-voice-call audio
}

shot_incoming_video_call() {
  incoming_call_picture incoming-video-call video
}

# A colleague's call answered in the incoming-call dialog: the chat window it opens (an IM chat,
# with the emoticon and fast-reply buttons).
shot_call_answered_chat() {
  sign_in
  peer call 李娜 audio >/dev/null
  answer_call
  wait_for window KQ_IM_WIMWidget 10
  sleep 2
  park_pointer
  picture_window call-answered-chat window KQ_IM_WIMWidget
}

# A colleague turns the call into a conference, everybody hangs up: the conference list after
# (written under the picture name given, by default conference-list-after-escalation).
shot_conference_list_after_escalation() {
  sign_in
  # The list is open while the conference runs and ends: a list loaded later shows only the
  # conferences still to come.
  open_tab Meeting
  peer call 黄磊 audio >/dev/null
  answer_call
  wait_for_call 黄磊 connected
  peer escalate 黄磊 陈静 周婷 >/dev/null
  sleep 3
  peer hangup 黄磊 >/dev/null || true
  sleep 2
  raise_window KQ_MainFrame_WMainFrame
  park_pointer
  SETTLE=2 picture_window "${1:-conference-list-after-escalation}" window KQ_MainFrame_WMainFrame
}

# The result window of an import of contacts from a CSV file (the contact tab's more menu, 导入联系人,
# 浏览 and the file typed into the file dialog, 确定), with its title buttons.
shot_import_result_window() {
  sign_in
  local csv="$SESSION/contacts.csv"
  printf '姓名,手机号码,分组\n物业张师傅,13800000001,客户\n老陈,13800000002,朋友\n' >"$csv"
  open_tab Contact
  click button m_menuButton
  # 全部折叠, 全部展开, 新建分组, 新建联系人, 导入联系人: the menu's entries are actions, reached by keys.
  choose_menu_entry 5
  click button m_selectBtn
  click edit fileNameEdit
  type_text "$csv"
  key Return
  click button m_certainBtn
  wait_for window KQ_Contact_WLoadinDetail 10
  sleep 1
  park_pointer
  picture_window import-result-window window KQ_Contact_WLoadinDetail
}

# Chooses the n-th entry of the open menu with the keyboard (separators do not count).
choose_menu_entry() {
  for _ in $(seq 1 "$1"); do
    xdotool key Down
    sleep 0.1
  done
  key Return
}

# The chat window at its smallest size.
shot_chat_smallest() {
  sign_in
  open_chat 李娜
  resize_window KQ_IM_WIMWidget least
  park_pointer
  picture_window chat-smallest window KQ_IM_WIMWidget
}

# The X window of the client's window of that object name (or title).
x_window_of() {
  local line id x y w h
  line="$(window_line_of window "$1")"
  read -r x y w h < <(echo "$line" | awk -F'\t' '{ split($2, p, ","); split($3, s, "x"); print p[1], p[2], s[1], s[2] }')
  for id in $(xdotool search --onlyvisible --class Calvrenna 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$X" = "$x" ] && [ "$Y" = "$y" ] && [ "$WIDTH" = "$w" ] && [ "$HEIGHT" = "$h" ]; then
      echo "$id"
      return 0
    fi
  done
  echo "screenshots: no X window for $1" >&2
  return 1
}

# Resizes the client's window through the X server to the size given, or to its least size (the
# minimum the window gives the X server) with "least".
resize_window() {
  local id w="$2" h="${3:-}"
  id="$(x_window_of "$1")" || return 1
  if [ "$w" = least ]; then
    read -r w h < <(xprop -id "$id" WM_NORMAL_HINTS | awk '/minimum size/ { print $(NF - 2), $NF }')
  fi
  xdotool windowsize "$id" "$w" "$h"
  sleep 1.5
}

# Brings the client's window above the others (there is no window manager to do it on a click).
raise_window() {
  local id
  id="$(x_window_of "$1")" || return 1
  xdotool windowraise "$id"
  sleep 0.5
}

# A colleague's multi-party chat and a one-to-one chat merged in one window (tabs): the chat with
# 李娜 open, the new multi-party chat opened from its recent row joins it in the container.
shot_multiparty_chat_merged() {
  sign_in
  open_chat 李娜
  peer multichat 李娜 陈静 黄磊 >/dev/null
  sleep 2
  double_click label "$(windows | awk -F'\t' '$1 == "label" && $4 == "m_psonInfoLab" && index($5, "、") { print $5; exit }')"
  wait_for window KQ_IM_WIMContainer 10
  park_pointer
  SETTLE=2 picture_window multiparty-chat-merged window KQ_IM_WIMContainer
}

# ---- running them

PICTURES=(login mainframe demo-hello-toast demo-incoming-call demo-message-answered demo-busy-colleague
          incoming-voice-call incoming-video-call call-answered-chat conference-list-after-escalation
          import-result-window chat-smallest multiparty-chat-merged)
# Pictures in English: the same steps, the client started in English.
declare -A LANGUAGE=()

# The pictures of each area of the client: scripts/screenshots/<area>.sh, each with its shot_
# functions, adding their names to PICTURES (and LANGUAGE); they use the steps above.
for part in "$ROOT"/scripts/screenshots/*.sh; do
  [ -e "$part" ] || continue
  # shellcheck source=/dev/null
  source "$part"
done

# The tests that save pictures (with KQ_SCREENSHOT_DIR set: KqUserRoad::screenshot,
# KqTest::saveScreenshot or the variable read directly), by CTest name.
road_tests() {
  local file folder name
  grep -rlE --include='tst_*.cpp' 'KQ_SCREENSHOT_DIR|saveScreenshot\(|screenshot\(' "$ROOT/tests" | sort | while read -r file; do
    folder="$(dirname "${file#"$ROOT/tests/"}")"
    name="$(basename "$file" .cpp)"
    echo "${folder//\//_}_$name"
  done
}

run_picture() {
  local name="$1" fn="shot_${1//-/_}"
  if ! declare -F "$fn" >/dev/null; then
    echo "screenshots: no picture $name (scripts/screenshots.sh --list)" >&2
    return 2
  fi
  start_client "${LANGUAGE[$name]:-zh}"
  local rc=0
  "$fn" || rc=$?
  stop_client
  [ "$rc" = 0 ] || echo "screenshots: $name failed" >&2
  return "$rc"
}

main() {
  local with_tests=1 names=()
  for arg in "$@"; do
    case "$arg" in
      --list) printf '%s\n' "${PICTURES[@]}"; return 0 ;;
      --no-tests) with_tests=0 ;;
      -h|--help) sed -n '2,16p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; return 0 ;;
      *) names+=("$arg") ;;
    esac
  done
  mkdir -p "$OUT"
  OUT="$(cd "$OUT" && pwd)"
  if [ ! -x "$CLIENT" ] || [ ! -x "$PEER_BIN" ]; then
    echo "screenshots: build the client first (scripts/build.sh)" >&2
    return 2
  fi
  local failed=0
  if [ "${#names[@]}" = 0 ]; then
    names=("${PICTURES[@]}")
  else
    with_tests=0
  fi
  if [ "$with_tests" = 1 ]; then
    # The tests write their pictures under their own names; they need one display, in turn. They
    # go first: where the script makes a picture of the same name, the running client's wins.
    source "$ROOT/scripts/xvfb.sh"
    unset DISPLAY
    kq_start_xvfb
    kq_start_audio
    local regex
    regex="^($(road_tests | paste -sd'|'))\$"
    KQ_SCREENSHOT_DIR="$OUT" ctest --test-dir "$BUILD" -R "$regex" --output-on-failure || failed=$((failed + 1))
    kq_stop_services
  fi
  # KQ_SHOTS_JOBS pictures at a time, each in its own subshell with its own Xvfb and data folder.
  local jobs="${KQ_SHOTS_JOBS:-1}" running=0 name
  local results
  results="$(mktemp)"
  for name in "${names[@]}"; do
    if [ "$jobs" -le 1 ]; then
      run_picture "$name" || echo "$name" >>"$results"
      continue
    fi
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    ( trap stop_client EXIT; run_picture "$name" ) || echo "$name" >>"$results" &
    running=$((running + 1))
    # Xvfb finds a free display number as it starts: the starts are kept apart.
    sleep 2
  done
  wait || true
  failed=$((failed + $(wc -l <"$results")))
  rm -f "$results"
  if [ "$failed" != 0 ]; then
    echo "screenshots: $failed step(s) failed" >&2
    return 1
  fi
}

main "$@"
