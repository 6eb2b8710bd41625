#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_conversation.h"

#include <QPersistentModelIndex>

class KQ_Common_Button;
class QHBoxLayout;
class KQ_Common_ElidedLabel;
class QLabel;
class QVBoxLayout;

// The recent row of all system messages (item type 23): the kind of the latest system message as
// title, a note taken from it, the time and the unread badge. A double click or the menu opens
// the system-message window.
class KQ_Recent_ItemSystemMsgWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_Recent_ItemSystemMsgWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Recent_ItemSystemMsgWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void refreshItem() override;

    // The note of a group verification message ("||" fields): an invitation ("0") or a join
    // request ("1"); empty for any other form. Missing fields read as empty.
    static QString verificationNote(const QString& text);

signals:
    void sigShowSystemMsg();

public slots:
    void slotActionTriggered(int command);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    KQ_Common_Button* m_headPicBtn;
    QLabel* m_msgTitleLab;
    QLabel* m_msgUnreadLab;
    KQ_Common_ElidedLabel* m_msgNoteLab; // cut with "…" before the time
    QLabel* m_timeLab;
    QHBoxLayout* m_mainLayout;
    QVBoxLayout* m_textLayout;
    QHBoxLayout* m_firstLine;
    QHBoxLayout* m_secondLine;
    QString m_timeText;
    QString m_noteText;
    QString m_conversationId;
    int m_unreadCount = 0;
    // Persistent, so that the row finds its item however the list re-sorts.
    QPersistentModelIndex m_index;
    XS_ImLastMsg m_lastMessage;
};
