# The pictures of chats: rows of every kind at the window's default and narrowest width, copies,
# files sent, received and opened, a chat turned into a group, the send-mode menu, a video call,
# and a colleague's sent picture as she sees it after her own sign-in. Sourced by
# scripts/screenshots.sh, whose steps these use; every step of this file is named chat_*.

# ---- steps of these pictures

# Types a text into the chat's input field as a user does (a slower pace than type_text, which
# keeps every Chinese character) and sends it with Enter.
chat_send() {
  click_near button m_enterBtn -200 -50
  xdotool type --delay 120 "$1"
  sleep 0.3
  key Return
  sleep 0.5
}

# The chat window at its narrowest width, as tall as its default height.
chat_narrow() {
  local least
  least="$(xprop -id "$(x_window_of KQ_IM_WIMWidget)" WM_NORMAL_HINTS | awk '/minimum size/ { print $(NF - 2) }')"
  resize_window KQ_IM_WIMWidget "$least" 590
}

# A file of the size given (bytes) in the session folder; prints its path.
chat_make_file() {
  local path="$SESSION/$1"
  head -c "$2" /dev/urandom >"$path"
  echo "$path"
}

# Sends a file by the chat's file button and the file dialog's name field.
chat_send_file() {
  click button m_fileButton
  wait_for edit fileNameEdit 10
  click edit fileNameEdit
  type_text "$1"
  key Return
  sleep 1.5
}

# Starts the client again on the same data and display, with the PATH given (the session stays).
chat_start_client_again() {
  local path="$1" lang="${2:-zh}" locale=zh_CN.UTF-8
  [ "$lang" = en ] && locale=en_US.UTF-8
  if kill "$CLIENT_PID" 2>/dev/null; then
    wait "$CLIENT_PID" 2>/dev/null || true
  fi
  (cd "$SESSION" && PATH="$path" LANG="$locale" KQ_SCRIPTED_PEERS=0 KQ_PEER_CONSOLE=1 \
     exec "$CLIENT" >>"$SESSION/client.log" 2>&1) &
  CLIENT_PID=$!
  wait_for edit m_edtUserName 30
}

# A PATH without any program that opens files (xdg-open and the desktops' own openers).
chat_path_without_openers() {
  local dir kept="" dirs
  IFS=: read -r -a dirs <<<"$PATH"
  for dir in "${dirs[@]}"; do
    [ -e "$dir/xdg-open" ] || [ -e "$dir/gio" ] || [ -e "$dir/kde-open" ] || [ -e "$dir/gnome-open" ] && continue
    kept="${kept:+$kept:}$dir"
  done
  echo "${kept:-/nonexistent}"
}

# Drags over the list's rows between the two heights above the list's bottom edge, at its left
# edge under the emoticon button (where no bubble of the user's rows takes the press), as a user
# selects rows.
chat_drag_rows() {
  local at x y
  at="$(centre_of button m_expressionButton)"
  read -r x y <<<"$at"
  x=$((x - 6))
  y=$((y - 20))
  xdotool mousemove "$x" $((y - $1)) sleep 0.2 mousedown 1 sleep 0.2
  for step in $(seq 1 10); do
    xdotool mousemove "$x" $((y - $1 + ($1 - $2) * step / 10)) sleep 0.1
  done
  xdotool mouseup 1
  sleep 0.5
}

# Signs the user out by the main menu's 注销 (the seventh entry; reached by keys, its entries being
# actions) and its confirmation, then signs in as the account given.
chat_sign_in_again_as() {
  click button m_bMenuButton
  sleep 0.5
  choose_menu_entry 7
  click button m_certainBtn
  wait_for edit m_edtUserName 30
  sleep 1
  sign_in "$1" demo1234
}

# ---- the pictures

# A video call with 李娜, answered: the backend's picture of her and the own camera's corner.
shot_calls_video_generated_picture() {
  sign_in
  open_chat 李娜
  click button m_videoButton
  wait_for_call 李娜 ringing
  peer answer 李娜 >/dev/null
  wait_for_call 李娜 connected
  wait_for window KQ_IM_WVideoView 10
  sleep 2
  park_pointer
  picture_windows calls-video-generated-picture KQ_MainFrame_WMainFrame KQ_IM_WIMWidget KQ_IM_WVideoView
}

# Two rows sent by the user (two lines; a long address), dragged over at the list's left margin,
# copied with Ctrl+C and pasted into the input with Ctrl+V: the same lines, plain.
shot_chat_copy_two_rows_pasted() {
  sign_in
  open_chat 李娜
  click_near button m_enterBtn -200 -50
  type_text "ab"
  key ctrl+Return
  type_text "cd"
  key Return
  chat_send "see http://example.com/documents/2015/quarterly-report-final-version.pdf now"
  sleep 1
  chat_drag_rows 120 25
  key ctrl+c
  click_near button m_enterBtn -200 -50
  key ctrl+v
  park_pointer
  picture_window chat-copy-two-rows-pasted window KQ_IM_WIMWidget
}

# A file received from 李娜 that nothing on the machine opens (no opener on the client's PATH):
# the message names where the file is.
shot_chat_file_cannot_open_zh() {
  chat_start_client_again "$(chat_path_without_openers)"
  sign_in
  open_chat 李娜
  peer file 李娜 "$(chat_make_file minutes.txt 900)" >/dev/null
  click button m_receFile
  wait_for button m_openFile 10
  click button m_openFile
  wait_for window KQ_Common_TipsDialog 10
  park_pointer
  picture_windows chat-file-cannot-open-zh KQ_MainFrame_WMainFrame KQ_IM_WIMWidget KQ_Common_TipsDialog
}

# 王强's chat at the narrowest width: an older file row with its date and time on one line.
shot_chat_file_dated_time_narrow_window() {
  sign_in
  open_chat 小王
  chat_narrow
  park_pointer
  picture_window chat-file-dated-time-narrow-window window KQ_IM_WIMWidget
}

# A file with a long name received from 李娜 at the narrowest width: the name shortened in the
# middle, the time on one line.
shot_chat_file_received_narrow_window() {
  sign_in
  open_chat 李娜
  chat_narrow
  peer file 李娜 "$(chat_make_file 第三季度销售报告与下一年度工作计划.docx 48000)" >/dev/null
  click button m_receFile
  wait_for button m_openFile 10
  park_pointer
  picture_window chat-file-received-narrow-window window KQ_IM_WIMWidget
}

# A file with a long name sent by the user at the narrowest width: on the right, its name
# shortened to its room (in Chinese and in English).
chat_send_file_narrow() {
  sign_in
  open_chat 李娜
  chat_narrow
  chat_send_file "$(chat_make_file Quarterly-sales-report-and-plan-for-next-year.pdf 30000)"
  park_pointer
}

shot_chat_file_sent_narrow_window() {
  chat_send_file_narrow
  picture_window chat-file-sent-narrow-window window KQ_IM_WIMWidget
}

shot_chat_file_sent_narrow_window_en() {
  chat_send_file_narrow
  picture_window chat-file-sent-narrow-window-en window KQ_IM_WIMWidget
}

# 小王's chat turned into the group TeamX: 李娜 invited from the directory picker (found by her
# number), the group named, a first word in it.
shot_chat_group_converted_teamx() {
  chat_convert_to_teamx
  park_pointer
  picture_windows chat-group-converted-teamx KQ_MainFrame_WMainFrame KQ_IM_WIMWidget
}

chat_convert_to_teamx() {
  local at x y
  sign_in
  open_chat 小王
  click button 邀请成员
  wait_for edit searchEdit 10
  click edit searchEdit
  type_text 291000002
  sleep 1.5
  # The first person found, in the row under the list's header.
  at="$(centre_of edit searchEdit)"
  read -r x y <<<"$at"
  xdotool mousemove $((x - 250)) $((y + 57)) sleep 0.2 click --repeat 2 --delay 80 1
  sleep 0.8
  click button finishButton
  wait_for window KQ_Common_WInputGroupName 10
  type_text TeamX
  click button m_ok
  sleep 1.5
  chat_send 大家好
}

# After the conversion 王强 writes to the user alone: his row opens his own chat beside TeamX's.
shot_chat_group_person_window_after_conversion() {
  chat_convert_to_teamx
  peer say 王强 "单独问你一件事" >/dev/null
  sleep 1
  double_click label 小王 Calvrenna
  wait_for window KQ_IM_WIMContainer 10
  park_pointer
  SETTLE=2 picture_windows chat-group-person-window-after-conversion KQ_MainFrame_WMainFrame KQ_IM_WIMContainer
}

# A location shared by 李娜 with a long place name, whole in its row.
shot_chat_location_row_whole() {
  sign_in
  open_chat 李娜
  peer location 李娜 "明斯克市独立大街与胜利大道交叉口东北角的国家图书馆正门对面的停车场入口" 53.93 27.64 >/dev/null
  sleep 1.5
  park_pointer
  picture_window chat-location-row-whole window KQ_IM_WIMWidget
}

# A long address sent by the user: one link however its lines break.
shot_chat_long_link_whole() {
  sign_in
  open_chat 李娜
  chat_send "see http://example.com/documents/2015/quarterly-report-final-version.pdf now"
  sleep 1
  park_pointer
  picture_window chat-long-link-whole window KQ_IM_WIMWidget
}

# A long text sent by the user: its lines fill the bubble's width.
shot_chat_long_text_wrapped_by_bubble() {
  local text="" i
  for i in $(seq 0 14); do
    text+="Sentence $i of a long report. "
  done
  sign_in
  open_chat 李娜
  click_near button m_enterBtn -200 -50
  xdotool type --delay 15 "${text% }"
  key Return
  sleep 1
  park_pointer
  picture_window chat-long-text-wrapped-by-bubble window KQ_IM_WIMWidget
}

# The send-mode menu under the send button's arrow, in English, both entries whole.
shot_chat_send_mode_menu_en() {
  sign_in
  open_chat 李娜
  click button m_setBtn
  wait_for window m_setMenu 5
  park_pointer
  picture_windows chat-send-mode-menu-en KQ_IM_WIMWidget m_setMenu
}

# 李娜 sends the user a picture; signed in as her after the user signs out, her chat with 张伟
# shows the picture she sent.
chat_lina_sees_her_picture() {
  sign_in
  peer picture 李娜 >/dev/null
  sleep 1
  chat_sign_in_again_as 291000002
  open_chat 张伟
  sleep 1
}

shot_colleague_sent_picture_chat_en() {
  chat_lina_sees_her_picture
  park_pointer
  picture_windows colleague-sent-picture-chat-en KQ_MainFrame_WMainFrame KQ_IM_WIMWidget
}

shot_colleague_sent_picture_chat_zh() {
  chat_lina_sees_her_picture
  park_pointer
  picture_windows colleague-sent-picture-chat-zh KQ_MainFrame_WMainFrame KQ_IM_WIMWidget
}

# Her picture, double-clicked in the chat: the viewer over the whole screen.
shot_colleague_sent_picture_viewer_en() {
  local at x y
  chat_lina_sees_her_picture
  # The newest row, the picture, sits at the list's bottom right.
  at="$(centre_of button m_historyButton)"
  read -r x y <<<"$at"
  xdotool mousemove $((x - 38)) $((y - 59)) sleep 0.2 click --repeat 2 --delay 80 1
  sleep 2
  park_pointer
  picture colleague-sent-picture-viewer-en
}

PICTURES+=(calls-video-generated-picture chat-copy-two-rows-pasted chat-file-cannot-open-zh
           chat-file-dated-time-narrow-window chat-file-received-narrow-window chat-file-sent-narrow-window
           chat-file-sent-narrow-window-en
           chat-group-converted-teamx chat-group-person-window-after-conversion chat-location-row-whole
           chat-long-link-whole chat-long-text-wrapped-by-bubble chat-send-mode-menu-en
           colleague-sent-picture-chat-en colleague-sent-picture-chat-zh colleague-sent-picture-viewer-en)
LANGUAGE["chat-file-sent-narrow-window-en"]=en
LANGUAGE["chat-send-mode-menu-en"]=en
LANGUAGE["colleague-sent-picture-chat-en"]=en
LANGUAGE["colleague-sent-picture-viewer-en"]=en
