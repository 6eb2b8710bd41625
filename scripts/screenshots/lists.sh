# The pictures of the main window's lists and what they open: the contact tab and its menus, the
# meeting tab, the booking form and a booked conference, the history window's messages and calls.
# Sourced by scripts/screenshots.sh, whose steps they use.

PICTURES+=(conference-list-after-escalation-en contact-tab contact-group-menu contact-pinned-header
           meeting-page meeting-booking meeting-detail history-messages history-calls history-call-menu)
LANGUAGE["conference-list-after-escalation-en"]=en
LANGUAGE["contact-tab"]=en
LANGUAGE["contact-group-menu"]=en
LANGUAGE["contact-pinned-header"]=en

# ---- steps of these pictures

# The text of the first visible label that starts with the prefix (a group row's count changes
# with its people's presence: "同事 (5/5)").
lists_label_starting() {
  windows | awk -F'\t' -v prefix="$1" '$1 == "label" && index($5, prefix) == 1 { print $5; exit }'
}

# Writes the picture of the window that holds the widget, as the frame draws it: without a
# compositor the window's shadow margin is not drawn and shows whatever lies behind, so it is
# laid on white instead.
lists_picture_window() {
  local name="$1"
  OUT="$SESSION" picture_window "$name" "$2" "$3" >/dev/null || return 1
  mv "$SESSION/$name.png" "$OUT/$name.png"
  lists_blank_margin "$OUT/$name.png"
  echo "screenshots: $OUT/$name.png"
}

# Lays a window picture's margin (20 pixels, or LISTS_MARGIN) on white, in place.
lists_blank_margin() {
  local margin="${LISTS_MARGIN:-20}"
  convert "$1" -shave "${margin}x${margin}" -bordercolor white -border "$margin" "$1"
}

# The contact tab with the group of colleagues open.
lists_open_contacts() {
  sign_in
  open_tab Contact
  wait_for label m_groupInfoLab 10
  click label "$(lists_label_starting "同事 (")"
}

# The meeting tab's booking form with a subject and two colleagues taken in the directory picker
# (each found on its row by a double click: 李娜 is the first row, 陈静 the third).
lists_fill_booking() {
  open_tab Meeting
  click button m_orderMeeting
  wait_for window KQ_Meeting_WCreateMeeting 10
  click button m_showAddPerson
  wait_for edit searchEdit 10
  sleep 1
  local x y dy
  read -r x y < <(centre_of edit searchEdit)
  for dy in 56 116; do
    xdotool mousemove $((x - 250)) $((y + dy)) sleep 0.2 click --repeat 2 --delay 80 1
    sleep 0.6
  done
  click button finishButton
  click edit m_subjectEdit
  key ctrl+a
  type_text "$1"
}

# Books the conference of that subject and waits for its row in the meeting tab.
lists_book_meeting() {
  lists_fill_booking "$1"
  click button m_createMeeting
  wait_for label "$1" 10
}

# Sends a text from the chat's input field, typed slowly: typed at send_text's pace, Chinese
# characters are sometimes lost on a busy machine (xdotool maps each to a spare key first).
lists_send_text() {
  click_near button m_enterBtn -200 -50
  xdotool type --delay 150 "$1"
  sleep 0.5
  key Return
}

# A call with the colleague, once connected, talked for two seconds; the colleague hangs up.
lists_talk() {
  wait_for_call "$1" connected
  sleep 2
  peer hangup "$1" >/dev/null
  sleep 1
}

# Some history with 李娜: texts both ways, a file taken, a picture, a voice clip, a location; calls
# answered, made, missed, audio and video; then the history window from the main menu.
lists_make_history() {
  sign_in
  local pdf="$SESSION/季度报告.pdf"
  head -c 1572864 /dev/zero >"$pdf"
  open_chat 李娜
  lists_send_text "下午的评审会准时到。"
  peer say 李娜 "好的，评审资料在 www.calvrenna.example/docs" >/dev/null
  sleep 1
  peer file 李娜 "$pdf" >/dev/null
  sleep 1.5
  click button 接收
  peer picture 李娜 >/dev/null
  peer voice 李娜 8 >/dev/null
  peer location 李娜 "科技园 A 座" 53.9 27.56 >/dev/null
  sleep 1
  lists_send_text "收到 马上看"
  # 李娜 calls and the user answers; the user calls back; 陈静's video call is missed.
  peer call 李娜 audio >/dev/null
  answer_call
  lists_talk 李娜
  click button m_phoneButton
  sleep 1
  peer answer 李娜 >/dev/null
  lists_talk 李娜
  peer call 陈静 video >/dev/null
  sleep 2
  peer hangup 陈静 >/dev/null
  sleep 1
  peer call 黄磊 video >/dev/null
  answer_call
  lists_talk 黄磊
  raise_window KQ_MainFrame_WMainFrame
  click button m_bMenuButton
  # 我的状态, 设置, 历史记录管理器: the menu's entries are actions, reached by keys.
  choose_menu_entry 3
  wait_for window KQ_History_Wmainwindow 10
  # Made larger, as a user does, to show more of the history.
  resize_window KQ_History_Wmainwindow 1000 780
}

# The history window's call log, every call.
lists_open_call_log() {
  lists_make_history
  click button m_telBtn
  click label 全部电话
  sleep 1
}

# ---- the pictures

# The same road in English; the window's margin laid on white as lists_picture_window does.
shot_conference_list_after_escalation_en() {
  local name=conference-list-after-escalation-en
  shot_conference_list_after_escalation "$name" || return 1
  lists_blank_margin "$OUT/$name.png"
}

shot_contact_tab() {
  lists_open_contacts
  park_pointer
  lists_picture_window contact-tab window KQ_MainFrame_WMainFrame
}

# The menu of a group row (right click on 合作伙伴), beside the main window.
shot_contact_group_menu() {
  lists_open_contacts
  BUTTON=3 click label "$(lists_label_starting "合作伙伴 (")"
  wait_for window KQ_Contact_WGroupMenu 10
  picture_windows contact-group-menu KQ_MainFrame_WMainFrame KQ_Contact_WGroupMenu
}

# The window made low with both groups of people open, scrolled three times: the
# header of the group in view stays pinned at the list's top. The three looks side by side.
shot_contact_pinned_header() {
  lists_open_contacts
  click label "$(lists_label_starting "朋友 (")"
  resize_window KQ_MainFrame_WMainFrame 340 560
  local at step frames=()
  at="$(centre_of label m_textLabel)"
  for step in 1 2 3; do
    # shellcheck disable=SC2086
    xdotool mousemove $at mousemove_relative 0 100 click 5
    sleep 0.8
    park_pointer
    lists_picture_window "contact-pinned-header-$step" window KQ_MainFrame_WMainFrame >/dev/null
    mv "$OUT/contact-pinned-header-$step.png" "$SESSION/"
    frames+=("$SESSION/contact-pinned-header-$step.png")
  done
  convert "${frames[@]}" +append "$OUT/contact-pinned-header.png"
  echo "screenshots: $OUT/contact-pinned-header.png"
}

# The meeting tab with a conference the user booked and one a colleague booked.
shot_meeting_page() {
  sign_in
  peer conf-invite 李娜 "产品路线图" >/dev/null
  lists_book_meeting "需求评审"
  park_pointer
  lists_picture_window meeting-page window KQ_MainFrame_WMainFrame
}

shot_meeting_booking() {
  sign_in
  lists_fill_booking "需求评审"
  park_pointer
  lists_picture_window meeting-booking window KQ_Meeting_WCreateMeeting
}

# The detail window of a booked conference, opened with a double click on its row.
shot_meeting_detail() {
  sign_in
  lists_book_meeting "需求评审"
  double_click label "需求评审"
  wait_for window KQ_Meeting_WDetail 10
  park_pointer
  lists_picture_window meeting-detail window KQ_Meeting_WDetail
}

# The history window's messages with 李娜 (联系人, her group, her row), scrolled to the last.
shot_history_messages() {
  lists_make_history
  click label 联系人
  click label "$(lists_label_starting "同事 (")"
  click label 李娜 历史记录管理器
  sleep 1
  local at
  at="$(centre_of edit m_lineedit 历史记录管理器)"
  # shellcheck disable=SC2086
  xdotool mousemove $at mousemove_relative 0 200 click --repeat 30 5
  park_pointer
  LISTS_MARGIN=23 lists_picture_window history-messages window KQ_History_Wmainwindow
}

shot_history_calls() {
  lists_open_call_log
  park_pointer
  LISTS_MARGIN=23 lists_picture_window history-calls window KQ_History_Wmainwindow
}

# The menu of a row of the call log (right click on the second call, 陈静's missed one): the
# rows are drawn by the table, so the row is found below the search field above it.
shot_history_call_menu() {
  lists_open_call_log
  local x y
  read -r x y < <(centre_of edit m_lineedit 历史记录管理器)
  xdotool mousemove "$x" $((y + 98)) sleep 0.2 click 3
  sleep 1
  LISTS_MARGIN=23 lists_picture_window history-call-menu window KQ_History_Wmainwindow
}
