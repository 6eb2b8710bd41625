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

// The recent row of a user-defined contact (item type 20): the contact's picture or the
// user-defined default, its name, the last message as stored, the time and one counter. Like the
// contact row it swaps the time and counter for a call button while the pointer is on it; its
// card is the user-defined contact card and its menu is built around the contact's numbers.
class KQ_Recent_ItemCustomContactWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_Recent_ItemCustomContactWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Recent_ItemCustomContactWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void refreshItem() override;
    void refreshContent();
    QStringList getNumberList() const;
    // The first of the four numbers whose presence status is known (not 8); empty when none is.
    QString firstOnlineNumber() const;

    static constexpr int CardDelayMs = 500;
    void showHoverControls(bool shown) override;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);

public slots:
    void slotEnterEvent();
    void slotLeaveEvent();
    void slotTelCall();
    void slotActionTriggered(int command);
    void slotShowCustomContactCard();
    void slotCallAction();
    void slotCall(QString number);
    void slotSendSms();
    void slotCallImMode();
    void slotContactInfoChanged(XS_ContactData data);
    void slotPresInfoChanged(XS_PresData data);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The row's own children beyond the shared layout, and its connections.
    void setupUi();
    void initConnections();
    // The picture (cut to a circle) when it loads, else the user-defined default.
    void showAvatar(const QString& path);

    XS_ContactData m_data;
    QString m_displayName;
    QString m_conversationId;
    QString m_timeText;
    QString m_lastMessageText;
    int m_secondCount = 0;
    int m_unreadCount = 0;
    QString m_conversationIdAtEnd;
    QPersistentModelIndex m_index;
    bool m_hovering = false;
    QPointer<KQ_Common_Menu> m_callMenu;
    KQ_Recent_RowLayout m_ui;
};
