#pragma once

#include <QPoint>
#include <QtCore/qnamespace.h>

class KQ_Common_Button;
class KQ_Common_ElidedLabel;
class QHBoxLayout;
class QLabel;
class QWidget;

// The layout that the group, multi-party, stranger and contact rows share: the avatar, then a
// first line (name, missed-call badge, unread badge) above a second line (last message, time).
// Sizes, fonts and colours come from the row's style sheet.
struct KQ_Recent_RowLayout
{
    KQ_Common_Button* headPicBtn = nullptr;   // "m_headPicBtn"
    QLabel* nameLab = nullptr;                // "m_psonInfoLab"
    QLabel* callLab = nullptr;                // "m_callInfoLab", missed calls
    QLabel* msgLab = nullptr;                 // "m_msgInfoLab", unread messages
    KQ_Common_ElidedLabel* lastMsgLab = nullptr; // "m_sigInfoLab", cut with "…" before the time
    QLabel* timeLab = nullptr;                // "m_timeLab"
    QHBoxLayout* outer = nullptr;             // avatar, text block (and the call button)
    // The rows of people only (addCallButton, addStatusLabel).
    KQ_Common_Button* telBtn = nullptr;       // "m_telBtn", shown while the pointer is on the row
    QLabel* statusLab = nullptr;              // "m_labelUserStatus", the presence dot

    // The call button at the end of the row, flat, without focus, hidden.
    void addCallButton(QWidget* row, bool checkable);
    // The presence dot: a child of the row outside the layouts, at the point.
    void addStatusLabel(QWidget* row, QPoint at);
    // The pointer on the row: the call button in place of the time and both badges.
    void showCallButton();
    // The pointer gone: the time again, and each badge whose count is above 0.
    void hideCallButton(int missedCalls, int unread);

    // A label of a row: object name, alignment, plain text (names and messages come from others).
    static QLabel* newLabel(QWidget* row, const char* name, Qt::Alignment alignment);

    // Builds the layout on the row; with spacerAfterName an expanding 10 x 10 spacer stands
    // between the name and the badges, otherwise the name takes the free width. The labels show
    // plain text and both badges start hidden.
    static KQ_Recent_RowLayout build(QWidget* row, bool spacerAfterName);
    // The row's object name (its class name), then build().
    static KQ_Recent_RowLayout setUp(QWidget* row, bool spacerAfterName);
    // The sheets of every kind of row (":/qss/" and the class name in lower case) and of the
    // presence dot, read once: the list carries them, so that Qt parses them once for all rows
    // rather than once for each row that carries a sheet of its own.
    static const QString& rowsSheet();
};
