#pragma once

#include "kq_common_captioncolumn.h"
#include "kq_common_wspacer.h"

class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QString;
template <typename T> class QList;
class QVBoxLayout;
class QWidget;
class KQ_Common_QssWidget;
class KQ_Meeting_WCreateTitleBar;

// Pieces of the meeting windows' forms (booking, detail, template, past conference).

// A row name ("会议主题：") aligned right and vertically centred.
QLabel* formLabel(const QString& text, const char* objectName, QWidget* parent);
// The captions made by formLabel in the window: one column (fitCaptionColumn of the common UI,
// with kFormCaptionRoom beyond the widest text). The captions start on the panel's edge and the
// form's lines kFormSide inside it: the widest caption starts on that line, as the others do in
// Chinese, and none reaches past it.
QList<QLabel*> formCaptions(QWidget* window);
constexpr int kFormSide = 20;
constexpr int kFormCaptionRoom = kFormSide;
// Between a caption and its field, in every row of a form: the fields, and so their texts, start
// at one x.
constexpr int kFormFieldGap = 10;
// A label for a value from outside (subject, name): plain text, never markup.
QLabel* formValue(const char* objectName, QWidget* parent);
// The row of a small dialog's close button, which keeps to the right edge whatever the
// dialog's width.
QHBoxLayout* formCloseRow(QWidget* close);
// A separator line drawn by the style sheet.
QLabel* formLine(const char* objectName, QWidget* parent);
// A gap or filler sized by the style sheet.
KQ_Common_WSpacer* formSpacer(const char* objectName, QWidget* parent);
// A row: spacing 0, no margins, aligned left.
QHBoxLayout* formRow();
// A row of a name, a gap and a value (none when null).
QHBoxLayout* formRow(QWidget* label, int gap, QWidget* value);
// w alone in a row with the given left and right margins.
QHBoxLayout* formFramed(QWidget* w, int side);
// The read-only date field ("m_dateEdit") with its calendar button ("m_showCalendar") at its
// right end.
QLineEdit* formDateField(QWidget* parent, QPushButton** calendarButton);
// The voice ("m_audioType", checked) and video ("m_videoType") choices, without focus.
void formMediaChoices(QWidget* parent, QRadioButton** audio, QRadioButton** video);
// The media types the meeting service offers (none without a service); a choice the service does
// not offer is disabled (voice: 0; video: 1 or 2).
QList<int> formOfferedMedia(QRadioButton* audio, QRadioButton* video);
// "视频会议" or "语音会议", as the choices name them.
QString formMediaName(bool video);
// The lower part of a meeting form: the line above the participants, their header and list, and
// the line under them.
void formAddParticipants(QVBoxLayout* layout, QLayout* header, QWidget* list, QWidget* parent);
// The title bar drives its window: minimise, close (the window's slotClose()) and drag.
void attachTitleBar(KQ_Meeting_WCreateTitleBar* bar, KQ_Common_QssWidget* window);
