#pragma once

#include "imparam.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_recent_rowlayout.h"
#include "xs_contact.h"

#include <QPersistentModelIndex>
#include <QPointer>

// The recent row of a number that belongs to no personal contact (item type 21): the number (or
// the name the contact service knows for it), the last message, the time and the badges. While
// the pointer is on the row a call button takes the place of the time and badges; a double click
// opens an SMS conversation with the number.
class KQ_Recent_ItemStrangerWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_Recent_ItemStrangerWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Recent_ItemStrangerWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void refreshItem() override;

    // The number of an address for a call: without "tel:" or "sip:" (the first four characters)
    // and without what follows an at sign (case-sensitive).
    static QString dialNumber(const QString& peerNumber);
    void showHoverControls(bool shown) override;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotTelCall();
    void slotActionTriggered(int command);
    void slotContactInfoChanged(XS_ContactData data);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The avatar, name, badges, last message, time, call button and presence dot.
    KQ_Recent_RowLayout m_ui;
    QString m_displayName;
    QString m_peerNumber;
    QString m_timeText;
    QString m_lastMessageText;
    int m_unreadCount = 0;
    int m_missedCallCount = 0;
    QString m_conversationId;
    QPersistentModelIndex m_index;
    // The contact object the row follows.
    QPointer<XS_Contact> m_contact;
};
