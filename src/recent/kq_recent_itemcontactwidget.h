#pragma once

#include "imparam.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_recent_rowlayout.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

class KQ_Common_Menu;

// The recent row of a person the contact service knows (item type 19): avatar with presence dot,
// name, last message, time and badges. Hovering the row swaps the time and badges for a call
// button; hovering the avatar shows the contact card, pressing it opens the person's details; a
// double click opens the chat; the context menu is one of three by what the service knows of the
// person.
class KQ_Recent_ItemContactWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_Recent_ItemContactWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Recent_ItemContactWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void refreshItem() override;
    // Redraws the row from what the last refresh read, and follows the person's presence.
    void refreshContent();
    // The non-empty numbers among the mobile, company, home and other numbers of the record.
    QStringList getNumberList() const;
    // True without a contact service or when no personal contact has the record's numbers.
    bool isNotMyContact() const;

    // The name label's width for a name.
    static constexpr int NameWidth = 200;
    static constexpr int CardDelayMs = 500;
    void showHoverControls(bool shown) override;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotEnterEvent();
    void slotLeaveEvent();
    void slotTelCall();
    void slotActionTriggered(int command);
    void slotShowContactCard();
    void slotShowPersonalInfo();
    void slotChangeStatus();
    void statusChanged(ZELQ_ULONG status);
    void slotPresInfoChanged(XS_PresData data);
    void slotCallAction();
    void slotCall(QString number);
    void slotSendSms();
    void slotCallImMode();
    void slotContactInfoGetRst(QString account, XS_ContactData data);
    void slotContactInfoChanged(XS_ContactData data);
    void slotNetDisconnected();
    void slotAgainConnected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The row's own children beyond the shared layout, and its connections.
    void setupUi();
    void initConnections();
    void emitCall(QSharedPointer<IMParam> param);
    // The name elided to the name label's width for names.
    void showName(const QString& name, const QString& toolTip);

    XS_PresContactPresenceSP m_presence;
    XS_ContactData m_data;
    QString m_name;
    QString m_number;
    QString m_mobileNumber;
    QString m_timeText;
    QString m_lastMessageText;
    int m_unreadCount = 0;
    int m_missedCallCount = 0;
    QString m_conversationId;
    QPersistentModelIndex m_index;
    QStringList m_emoticonCodes;
    bool m_hovering = false;
    QPointer<KQ_Common_Menu> m_callMenu;
    int m_defaultAvatarIndex = 0;
    QString m_defaultAvatarPath;
    KQ_Recent_RowLayout m_ui;
    // The contact object the row follows.
    QPointer<XS_Contact> m_contact;
};
