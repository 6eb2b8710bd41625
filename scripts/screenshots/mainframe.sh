# The pictures of the main window and its parts (the header, the dial pad, the main menu, the
# close prompt, edge docking, feedback), of the recent tab, of the damaged-world notice at start
# and of the common widgets' gallery. Sourced by scripts/screenshots.sh, whose steps these use.
# shellcheck shell=bash

# ---- steps of these pictures

# Ends the client started for the picture and starts it again on the same display and data
# folder, in the language given (zh or en), with the environment given (NAME=value ...) added.
mainframe_restart_client() {
  local lang="$1" locale=zh_CN.UTF-8
  shift
  [ "$lang" = en ] && locale=en_US.UTF-8
  if [ -n "$CLIENT_PID" ]; then
    kill "$CLIENT_PID" 2>/dev/null || true
    wait "$CLIENT_PID" 2>/dev/null || true
  fi
  (cd "$SESSION" && exec env LANG="$locale" KQ_SCRIPTED_PEERS=0 KQ_PEER_CONSOLE=1 "$@" "$CLIENT" >>"$SESSION/client.log" 2>&1) &
  CLIENT_PID=$!
}

# A PATH without a web browser or an opener of addresses: the programs of the PATH, each but those.
mainframe_path_without_browser() {
  local folder="$SESSION/nobrowser" dir file name
  mkdir -p "$folder"
  local IFS=:
  for dir in $PATH; do
    [ -d "$dir" ] || continue
    for file in "$dir"/*; do
      name="${file##*/}"
      case "$name" in
        xdg-open | gio | gvfs-open | kde-open* | kfmclient* | gnome-open | exo-open | sensible-browser | x-www-browser | \
          www-browser | firefox* | chrom* | google-chrome* | opera* | mozilla* | epiphany* | konqueror*) continue ;;
      esac
      [ -x "$file" ] && [ ! -e "$folder/$name" ] && ln -s "$file" "$folder/$name"
    done
  done
  echo "$folder"
}

# Puts a gradient behind the windows (Xvfb's root is black), so that a black or missing margin
# around a frame shows.
mainframe_backdrop() {
  convert -size 1280x1024 gradient:'#7fa8d0'-'#2f5480' "$SESSION/backdrop.png"
  # display sets the root's background and ends; it answers 1 even then.
  display -window root "$SESSION/backdrop.png" >/dev/null 2>&1 || true
  sleep 0.3
}

# The drawn part of a window, "x y w h" on the screen, from its windows line: without a compositor
# the frames cut their shadow margin away with a shape, and the picture shows only what is drawn.
mainframe_frame_of() {
  local x y w h id shape
  read -r x y w h < <(echo "$1" | awk -F'\t' '{ split($2, p, ","); split($3, s, "x"); print p[1], p[2], s[1], s[2] }')
  for id in $(xdotool search --onlyvisible --class Calvrenna 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$X" != "$x" ] || [ "$Y" != "$y" ] || [ "$WIDTH" != "$w" ] || [ "$HEIGHT" != "$h" ]; then
      continue
    fi
    shape="$(xwininfo -id "$id" -shape 2>/dev/null | awk '/Window shape extents:/ { print $4 }')"
    if [[ "$shape" =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]]; then
      echo "$((x + BASH_REMATCH[3])) $((y + BASH_REMATCH[4])) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
      return 0
    fi
    break
  done
  echo "$x $y $w $h"
}

# Writes the picture of the screen's rectangle "x0 y0 x1 y1", kept inside the screen.
mainframe_picture_rect() {
  local name="$1" x0="$2" y0="$3" x1="$4" y1="$5"
  [ "$x0" -lt 0 ] && x0=0
  [ "$y0" -lt 0 ] && y0=0
  [ "$x1" -gt 1280 ] && x1=1280
  [ "$y1" -gt 1024 ] && y1=1024
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$OUT/$name.png"
  echo "screenshots: $OUT/$name.png"
}

# Writes the picture of the drawn part of the last window that holds the widget (kind and object
# name or text, as window_line_of finds it).
mainframe_picture_frame() {
  local name="$1" line x y w h
  sleep "${SETTLE:-1}"
  line="$(window_line_of "$2" "$3")"
  if [ -z "$line" ]; then
    echo "screenshots: $name: no window with the $2 \"$3\"" >&2
    return 1
  fi
  read -r x y w h < <(mainframe_frame_of "$line")
  mainframe_picture_rect "$name" "$x" "$y" $((x + w)) $((y + h))
}

# Writes the picture of the screen's part that holds the drawn part of every shown window of the
# client but the docking strip (a window and its menu or dialog), with a margin of 10 pixels.
mainframe_picture_windows() {
  local name="$1" line x y w h x0="" y0="" x1="" y1=""
  sleep "${SETTLE:-1}"
  while IFS= read -r line; do
    read -r x y w h < <(mainframe_frame_of "$line")
    if [ "$w" -le 1 ] || [ "$h" -le 1 ]; then
      continue
    fi
    if [ -z "$x0" ]; then
      x0=$x y0=$y x1=$((x + w)) y1=$((y + h))
      continue
    fi
    [ "$x" -lt "$x0" ] && x0=$x
    [ "$y" -lt "$y0" ] && y0=$y
    [ $((x + w)) -gt "$x1" ] && x1=$((x + w))
    [ $((y + h)) -gt "$y1" ] && y1=$((y + h))
  done < <(windows | awk -F'\t' '$1 == "window" && $4 != "KQ_MainFrame_WBogusWiget"')
  if [ -z "$x0" ]; then
    echo "screenshots: $name: no window shown" >&2
    return 1
  fi
  mainframe_picture_rect "$name" $((x0 - 10)) $((y0 - 10)) $((x1 + 10)) $((y1 + 10))
}

# Writes the picture of the client's one shown X window (its drawn part), once it is shown (30 s
# at most): for a notice at start, before the peer console that lists windows is up.
mainframe_picture_x_window() {
  local name="$1" id="" x y w h
  for _ in $(seq 1 150); do
    id="$(xdotool search --onlyvisible --class Calvrenna 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && break
    sleep 0.2
  done
  if [ -z "$id" ]; then
    echo "screenshots: $name: no window shown" >&2
    return 1
  fi
  sleep "${SETTLE:-1.5}"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  read -r x y w h < <(mainframe_frame_of "$(printf 'window\t%s,%s\t%sx%s' "$X" "$Y" "$WIDTH" "$HEIGHT")")
  mainframe_picture_rect "$name" "$x" "$y" $((x + w)) $((y + h))
}

# The main menu, opened by its button in the bottom bar.
mainframe_open_main_menu() {
  click button m_bMenuButton
  wait_for window mainMenu 5
}

# The point ("x y") of an entry of the open menu of that object name, by the entry's index (0 for
# the first; the main and help menus have no separators): entries 28 pixels high below a margin of 4.
mainframe_menu_entry_at() {
  windows | awk -F'\t' -v key="$1" -v index_="$2" '$1 == "window" && $4 == key {
    split($2, p, ","); split($3, s, "x"); print p[1] + 60, p[2] + 4 + 14 + 28 * index_; exit }'
}

# The dial pad, opened by its button beside the search field.
mainframe_open_dialpad() {
  click button dialButton
  wait_for edit m_NumEdit 5
  sleep 0.5
}

# The close prompt, opened by the main window's close button (the first close asks).
mainframe_open_close_prompt() {
  click button m_closeButton Calvrenna
  wait_for window KQ_MainFrame_WSetExitPrompt 5
}

# A row of the recent list, found by its name, at its right side (beside the time and badges).
mainframe_recent_row_point() {
  widget_line label "$1" | awk -F'\t' '{ split($2, p, ","); split($3, s, "x"); print p[1] + 150, p[2] + int(s[2] / 2) + 8 }'
}

# Right-clicks a row of the recent list: its menu.
mainframe_recent_row_menu() {
  local at
  wait_for label "$1" 10
  at="$(mainframe_recent_row_point "$1")"
  # shellcheck disable=SC2086
  xdotool mousemove $at sleep 0.3 click 3
  sleep 1
}

# The contact picker of the recent tab's "+" button.
mainframe_open_picker() {
  click button m_addButton
  wait_for button finishButton 10
  sleep 1
}

# Picks the picker's row n (1 for the first) of the upper list and adds it below.
mainframe_picker_add_row() {
  local line x y
  line="$(window_line_of window KQ_EtpContact_WEtpContact)"
  read -r x y < <(echo "$line" | awk -F'\t' '{ split($2, p, ","); print p[1], p[2] }')
  xdotool mousemove $((x + 120)) $((y + 92 + 30 * $1)) sleep 0.2 click 1
  sleep 0.4
  click button addButton
}

# ---- the pictures

# The enterprise administrator's page from the bottom bar on a machine without a web browser: the
# client says so (in English), instead of failing without a word.
shot_mainframe_admin_page_cannot_open_en() {
  local path
  path="$(mainframe_path_without_browser)"
  mainframe_restart_client en PATH="$path" BROWSER= DEFAULT_BROWSER=
  wait_for edit m_edtUserName 30
  sign_in
  click button m_bEtpManagerButton
  wait_for button m_certainBtn 10
  park_pointer
  mainframe_picture_frame mainframe-admin-page-cannot-open-en button m_certainBtn
}

# The main window's close button asks whether to minimise or to end the client.
shot_mainframe_close_prompt() {
  sign_in
  mainframe_open_close_prompt
  park_pointer
  picture mainframe-close-prompt
}

# The dial pad beside the main window on an X server without a compositor (Xvfb): the frames
# without their shadow margin, on a backdrop that would show a black one.
shot_mainframe_dialpad_no_compositor() {
  mainframe_backdrop
  sign_in
  mainframe_open_dialpad
  park_pointer
  picture mainframe-dialpad-no-compositor
}

# The same with the close prompt over the dial pad.
shot_close_prompt_no_compositor() {
  mainframe_backdrop
  sign_in
  mainframe_open_dialpad
  mainframe_open_close_prompt
  park_pointer
  picture close-prompt-no-compositor
}

# A number typed on the dial pad: the dial pad with the number.
shot_dialpad() {
  sign_in
  mainframe_open_dialpad
  click edit m_NumEdit
  type_text "+375291000002"
  park_pointer
  mainframe_picture_frame dialpad window KQ_Mainframe_WDialWidget
}

# The number typed on the dial pad is the header's search too: the main window finds its person.
shot_mainframe_header_search_dialled() {
  sign_in
  mainframe_open_dialpad
  click edit m_NumEdit
  type_text "+375291000002"
  park_pointer
  mainframe_picture_frame mainframe-header-search-dialled window KQ_MainFrame_WMainFrame
}

# The main menu over the main window.
shot_mainframe_menu() {
  sign_in
  mainframe_open_main_menu
  park_pointer
  mainframe_picture_frame mainframe-menu window KQ_MainFrame_WMainFrame
}

# The feedback dialog: main menu, Help, Report a problem.
shot_feedback() {
  local at
  sign_in
  mainframe_open_main_menu
  # 我的状态, 设置, 历史记录管理器, 联系人管理, 帮助: the help menu opens beside it.
  at="$(mainframe_menu_entry_at mainMenu 4)"
  # shellcheck disable=SC2086
  xdotool mousemove $at
  wait_for window helpMenu 5
  sleep 0.5
  # 官网, 关于, 问题反馈: across to the help menu, then down to its third entry.
  at="$(mainframe_menu_entry_at helpMenu 0)"
  # shellcheck disable=SC2086
  xdotool mousemove $at
  sleep 0.3
  at="$(mainframe_menu_entry_at helpMenu 2)"
  # shellcheck disable=SC2086
  xdotool mousemove $at sleep 0.3 click 1
  wait_for window KQ_Mainframe_WFeedback 10
  park_pointer
  mainframe_picture_frame feedback window KQ_Mainframe_WFeedback
}

# The main window dragged by its title above the screen's top edge docks there: it slides up
# when the pointer leaves it and down again when the pointer touches the top edge above it.
shot_docked_shown() {
  local x y line fx fy fw fh
  mainframe_backdrop
  sign_in
  read -r x y < <(centre_of label m_titleLable)
  xdotool mousemove "$x" "$y" sleep 0.3 mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove "$x" $((y - (y - 2) * step / 10)) sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.5
  # The pointer leaves: the window slides up, all but a sliver.
  xdotool mousemove 900 600
  sleep 1.5
  # The pointer at the top edge above it: the window slides down, and stays while the pointer is on it.
  xdotool mousemove "$x" 1
  sleep 1
  xdotool mousemove "$x" 200
  sleep 1
  # The screen's top left with the window: docked at the top edge.
  line="$(window_line_of window KQ_MainFrame_WMainFrame)"
  read -r fx fy fw fh < <(mainframe_frame_of "$line")
  mainframe_picture_rect docked-shown 0 0 $((fx + fw + 200)) $((fy + fh + 40))
}

# A world file found damaged at start: the client keeps it aside and says where (in Chinese and in
# English), before its login window.
mainframe_damaged_world_notice() {
  local lang="$1" name="$2" world="$XDG_DATA_HOME/Calvrenna/simworld.sqlite" size
  # The first start made a sound world; the client ends, and the file is overwritten with noise.
  kill "$CLIENT_PID" 2>/dev/null || true
  wait "$CLIENT_PID" 2>/dev/null || true
  CLIENT_PID=""
  if [ ! -s "$world" ]; then
    echo "screenshots: $name: no world file at $world" >&2
    return 1
  fi
  size="$(stat -c %s "$world")"
  head -c "$size" /dev/urandom >"$world"
  rm -f "$world-wal" "$world-shm"
  mainframe_restart_client "$lang"
  park_pointer
  mainframe_picture_x_window "$name"
}

shot_damaged_world_notice_en() {
  mainframe_damaged_world_notice en damaged-world-notice-en
}

shot_damaged_world_notice_zh() {
  mainframe_damaged_world_notice zh damaged-world-notice-zh
}

# The common widgets, each grabbed by the gallery tool, side by side on one picture.
shot_widget_gallery() {
  local folder="$SESSION/gallery"
  "$BUILD/bench/bench_gallery" "$folder" >/dev/null 2>"$SESSION/gallery.log"
  montage "$folder"/*.png -background '#c8ccd4' -geometry '+16+16' -tile 4x "$OUT/widget-gallery.png"
  echo "screenshots: $OUT/widget-gallery.png"
}

# The recent tab after sign-in.
shot_recent_tab() {
  sign_in
  park_pointer
  mainframe_picture_frame recent-tab window KQ_MainFrame_WMainFrame
}

# The people in the recent list: a colleague's new message moves the row up with its text and badge.
shot_recent_people() {
  sign_in
  peer say 赵敏 "明天的材料我已经发到邮箱了。" >/dev/null
  sleep 2
  park_pointer
  mainframe_picture_frame recent-people window KQ_MainFrame_WMainFrame
}

# The pointer on a person's row: the row lit, with its call button.
shot_recent_hover() {
  local at
  sign_in
  wait_for label 李娜 10
  # The row's first line beside the name, away from the texts that have tool tips.
  at="$(widget_line label 李娜 | awk -F'\t' '{ split($2, p, ","); print p[1] + 120, p[2] + 5 }')"
  # shellcheck disable=SC2086
  xdotool mousemove 700 700 sleep 0.3 mousemove $at
  mainframe_picture_frame recent-hover window KQ_MainFrame_WMainFrame
}

shot_recent_contact_menu() {
  sign_in
  mainframe_recent_row_menu 李娜
  park_pointer
  mainframe_picture_windows recent-contact-menu
}

shot_recent_group_menu() {
  sign_in
  mainframe_recent_row_menu 研发交流群
  park_pointer
  mainframe_picture_windows recent-group-menu
}

# The recent tab's "…" button: its menu.
shot_recent_more_menu() {
  sign_in
  click button m_menuButton
  wait_for window m_menuRecent 5
  park_pointer
  mainframe_picture_windows recent-more-menu
}

# The recent tab's "+" button: the contact picker of a new conversation.
shot_recent_picker() {
  sign_in
  mainframe_open_picker
  park_pointer
  mainframe_picture_windows recent-picker
}

# Two colleagues picked and the picker finished: the prompt for the new chat's subject.
shot_recent_subject() {
  sign_in
  mainframe_open_picker
  mainframe_picker_add_row 1
  mainframe_picker_add_row 3
  click button finishButton
  wait_for window KQ_Common_WInputGroupName 10
  park_pointer
  mainframe_picture_windows recent-subject
}

PICTURES+=(mainframe-admin-page-cannot-open-en mainframe-close-prompt mainframe-dialpad-no-compositor
           mainframe-header-search-dialled mainframe-menu dialpad docked-shown close-prompt-no-compositor
           feedback damaged-world-notice-en damaged-world-notice-zh widget-gallery recent-contact-menu
           recent-group-menu recent-hover recent-more-menu recent-people recent-picker recent-subject recent-tab)
# In English as their pictures were: the main window's and the recent tab's.
for mainframe_picture in mainframe-admin-page-cannot-open-en mainframe-close-prompt mainframe-dialpad-no-compositor \
            mainframe-header-search-dialled mainframe-menu close-prompt-no-compositor damaged-world-notice-en \
            recent-contact-menu recent-group-menu recent-hover recent-more-menu recent-people recent-picker \
            recent-subject recent-tab; do
  LANGUAGE["$mainframe_picture"]=en
done
unset mainframe_picture
