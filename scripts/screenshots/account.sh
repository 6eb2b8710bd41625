# The pictures of the account's windows: About with and without an upgrade, the terms, the upgrade
# offers, the mandatory upgrade and the download, the settings window's personal page (also in the
# RCS edition) and avatar editor, and the login window after a logout.
# Sourced by scripts/screenshots.sh; uses its steps.
# shellcheck shell=bash disable=SC2015

# ---- the operator's side: an upgrade offer and its package

ACCOUNT_SITE_PID=""
ACCOUNT_SITE=""

# Serves the upgrade package on the loopback: 3 MB, slowly (about 150 kB/s), so that a picture
# finds the download halfway, with HEAD and byte ranges as a download server answers them. It stops
# by itself after two minutes.
account_start_site() {
  local portfile="$SESSION/site-port"
  python3 - "$portfile" >"$SESSION/site.log" 2>&1 <<'PY' &
import http.server, os, sys, threading, time
SIZE = 3 * 1024 * 1024

class Package(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.answer(False)

    def do_GET(self):
        self.answer(True)

    def answer(self, body):
        first = 0
        asked = self.headers.get("Range", "")
        if asked.startswith("bytes=") and asked[6:].split("-")[0].isdigit():
            first = min(int(asked[6:].split("-")[0]), SIZE)
        self.send_response(206 if first else 200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(SIZE - first))
        if first:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (first, SIZE - 1, SIZE))
        self.end_headers()
        left = SIZE - first if body else 0
        try:
            while left > 0:
                self.wfile.write(b"\0" * min(left, 16384))
                left -= 16384
                time.sleep(0.1)
        except (BrokenPipeError, ConnectionResetError):
            pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Package)
with open(sys.argv[1] + ".part", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(sys.argv[1] + ".part", sys.argv[1])
threading.Timer(120, server.shutdown).start()
server.serve_forever()
PY
  ACCOUNT_SITE_PID=$!
  for _ in $(seq 1 50); do
    [ -s "$portfile" ] && break
    sleep 0.1
  done
  ACCOUNT_SITE="http://127.0.0.1:$(cat "$portfile")"
}

account_stop_site() {
  [ -n "$ACCOUNT_SITE_PID" ] && kill "$ACCOUNT_SITE_PID" 2>/dev/null && wait "$ACCOUNT_SITE_PID" 2>/dev/null || true
  ACCOUNT_SITE_PID=""
}

# Starts the client again in the same display, on a fresh data folder, with an application folder
# of its own: the build's, with a world file whose operator offers the upgrade to VERSION (FORCE 1:
# a mandatory one; no VERSION: none) from the site above, and the customisation file's RCS edition
# on when ACCOUNT_RCS=true.
account_restart_client() {
  local lang="$1" force="${2:-0}" version="${3:-}"
  [ -n "$CLIENT_PID" ] && kill "$CLIENT_PID" 2>/dev/null && wait "$CLIENT_PID" 2>/dev/null || true
  rm -rf "$SESSION/data" "$SESSION/config" "$SESSION/cache"
  mkdir -p "$SESSION/data" "$SESSION/config" "$SESSION/cache"
  local app="$SESSION/app" entry address=""
  mkdir -p "$app/world" "$app/AppConfig"
  for entry in "$BUILD/bin"/*; do
    case "$(basename "$entry")" in world|AppConfig) ;; *) ln -sfn "$entry" "$app/" ;; esac
  done
  if [ -n "$version" ]; then
    account_start_site
    address="$ACCOUNT_SITE/Calvrenna-$version.run"
  fi
  python3 - "$BUILD/bin/world/world.json" "$app/world/world.json" "$force" "$version" "$address" <<'PY'
import json, sys
source, target, force, version, address = sys.argv[1:]
with open(source, encoding="utf-8") as f:
    world = json.load(f)
world["om"]["upgrade"] = {"force": int(force), "version": version, "address": address, "notes": ""}
with open(target, "w", encoding="utf-8") as f:
    json.dump(world, f, ensure_ascii=False)
PY
  sed "s/^rcsVersion=.*/rcsVersion=${ACCOUNT_RCS:-false}/" "$BUILD/bin/AppConfig/kqconfig.ini" >"$app/AppConfig/kqconfig.ini"
  local locale=zh_CN.UTF-8
  [ "$lang" = en ] && locale=en_US.UTF-8
  (cd "$SESSION" && LANG="$locale" KQ_APP_DIR="$app" KQ_SCRIPTED_PEERS=0 KQ_PEER_CONSOLE=1 \
     exec "$CLIENT" >"$SESSION/client.log" 2>&1) &
  CLIENT_PID=$!
  wait_for edit m_edtUserName 30
}

# ---- steps

# Opens the main window's main menu (the button at the bottom bar's left) and walks it with the
# keys: the n-th entry, then, in its sub-menu, the m-th (the menu's actions are not in the list of
# what is shown). Entries: 我的状态, 设置, 历史记录管理器, 联系人管理, 帮助 (官网, 关于, 问题反馈),
# 检查更新, 注销, 退出.
account_main_menu() {
  click button m_bMenuButton
  for _ in $(seq 1 "$1"); do
    xdotool key Down
    sleep 0.1
  done
  if [ -n "${2:-}" ]; then
    key Right
    for _ in $(seq 2 "$2"); do
      xdotool key Down
      sleep 0.1
    done
  fi
  key Return
  sleep 1
}

account_open_about() {
  account_main_menu 5 2
}

account_open_settings() {
  account_main_menu 2
  wait_for window KQ_Setting_WMainWidget 10
  sleep 1
}

# The optional upgrade offered a few seconds after sign-in.
account_wait_for_offer() {
  wait_for button m_nextTimeBtn 15
  sleep 1
}

# Writes the picture of the settings window's page, right of its page buttons and below its title.
account_picture_settings_page() {
  local name="$1" window button crop
  sleep "${SETTLE:-1}"
  window="$(window_line_of window KQ_Setting_WMainWidget)"
  button="$(widget_line button m_btnPersonal)"
  if [ -z "$window" ] || [ -z "$button" ]; then
    echo "screenshots: $name: no settings window" >&2
    return 1
  fi
  crop="$(printf '%s\n%s\n' "$window" "$button" | awk -F'\t' '
    { split($2, p, ","); split($3, s, "x"); x[NR] = p[1]; y[NR] = p[2]; w[NR] = s[1]; h[NR] = s[2] }
    END { l = x[2] + w[2]; t = y[2]; printf "%dx%d+%d+%d", x[1] + w[1] - l, y[1] + h[1] - t, l, t }')"
  import -window root -crop "$crop" +repage "$OUT/$name.png"
  echo "screenshots: $OUT/$name.png"
}

# Moves the main window to the screen's right edge, out from behind the dialog to be pictured: on
# an X server without a compositor a dialog's shadow margin keeps what lay below it.
account_main_window_aside() {
  local id
  id="$(x_window_of KQ_MainFrame_WMainFrame)" || return 1
  xdotool windowmove "$id" 940 100
  sleep 0.5
}

# ---- the pictures

# About, from the main menu's 帮助: the version and the terms' link.
shot_about() {
  sign_in
  account_open_about
  wait_for window KQ_Setting_WAbout 10
  park_pointer
  picture_window about window KQ_Setting_WAbout
}

# About once an upgrade is known: the new version and 立即更新 (the offer after sign-in put off first).
account_about_with_update() {
  account_restart_client "$2" 0 1.7.14
  sign_in
  account_wait_for_offer
  click button m_nextTimeBtn
  account_open_about
  wait_for window KQ_Setting_WAboutVersion 10
  park_pointer
  if [ "$2" = en ]; then
    SHOTS_MARGIN=10 picture_windows "$1" KQ_MainFrame_WMainFrame KQ_Setting_WAboutVersion
  else
    picture_window "$1" window KQ_Setting_WAboutVersion
  fi
  account_stop_site
}

shot_about_with_update() {
  account_about_with_update about-with-update zh
}

shot_about_with_update_en() {
  account_about_with_update about-with-update-en en
}

# The terms, from About's link.
shot_terms_en() {
  sign_in
  account_main_window_aside
  account_open_about
  wait_for label m_copyrightLabel 10
  # The link is the label's second line.
  click_near label m_copyrightLabel 0 8
  wait_for window KQ_Setting_WCopyRight 10
  park_pointer
  SETTLE=2 picture_window terms-en window KQ_Setting_WCopyRight
}

# The login window after 注销 and its confirmation: the account kept, the password empty.
shot_after_logout_login() {
  sign_in
  account_main_menu 7
  click button m_certainBtn
  wait_for edit m_edtPassWord 15
  park_pointer
  SETTLE=2 picture after-logout-login
}

# The settings window's personal page, in English.
shot_settings_personal_en() {
  sign_in
  account_open_settings
  park_pointer
  picture_window settings-personal-en window KQ_Setting_WMainWidget
}

# The personal page alone: the card of the user's own record, and the RCS edition's page.
shot_personal_card() {
  sign_in
  account_open_settings
  park_pointer
  account_picture_settings_page personal-card
}

shot_personal_rcs() {
  ACCOUNT_RCS=true account_restart_client zh
  sign_in
  account_open_settings
  park_pointer
  account_picture_settings_page personal-rcs
}

# The avatar editor, from the pencil on the personal page's picture.
shot_avatar_editor() {
  sign_in
  account_open_settings
  click button m_btnAvatarEdit
  wait_for window KQ_Setting_WPotoEdit 10
  park_pointer
  SETTLE=2 picture_window avatar-editor window KQ_Setting_WPotoEdit
}

# The offer of an optional upgrade, a few seconds after sign-in.
shot_upgrade_offer() {
  account_restart_client zh 0 1.7.14
  sign_in
  account_wait_for_offer
  park_pointer
  picture_window upgrade-offer window KQ_Setting_WVersionUpdate
  account_stop_site
}

shot_upgrade_offer_after_sign_in() {
  account_restart_client en 0 1.7.14
  sign_in
  account_wait_for_offer
  park_pointer
  SHOTS_MARGIN=10 picture_windows upgrade-offer-after-sign-in KQ_MainFrame_WMainFrame KQ_Setting_WVersionUpdate
  account_stop_site
}

# The offer taken (立即更新): the package on its way, with the speed and the bytes held.
account_upgrade_download() {
  account_restart_client "$2" 0 1.7.14
  sign_in
  [ "$2" = en ] || account_main_window_aside
  account_wait_for_offer
  click button m_updateBtn
  wait_for window KQ_Setting_WDownloadProgress 10
  sleep 3
  park_pointer
  if [ "$2" = en ]; then
    SHOTS_MARGIN=10 picture_windows "$1" KQ_MainFrame_WMainFrame KQ_Setting_WDownloadProgress
  else
    picture_window "$1" window KQ_Setting_WDownloadProgress
  fi
  account_stop_site
}

shot_upgrade_download() {
  account_upgrade_download upgrade-download zh
}

shot_upgrade_downloading() {
  account_upgrade_download upgrade-downloading en
}

# A mandatory upgrade: the notice that the user must update to sign in.
shot_upgrade_mandatory() {
  account_restart_client zh 1 2.0.0
  click edit m_edtUserName
  key ctrl+a
  type_text 291000001
  click edit m_edtPassWord
  type_text demo1234
  key Return
  wait_for window KQ_Setting_WForceVersionUpdate 30
  park_pointer
  SETTLE=2 picture_window upgrade-mandatory window KQ_Setting_WForceVersionUpdate
  account_stop_site
}

PICTURES+=(about about-with-update about-with-update-en after-logout-login avatar-editor personal-card personal-rcs
           settings-personal-en terms-en upgrade-download upgrade-downloading upgrade-mandatory
           upgrade-offer upgrade-offer-after-sign-in)
LANGUAGE["about-with-update-en"]=en
LANGUAGE["after-logout-login"]=en
LANGUAGE["settings-personal-en"]=en
LANGUAGE["terms-en"]=en
LANGUAGE["upgrade-downloading"]=en
LANGUAGE["upgrade-offer-after-sign-in"]=en
