#pragma once

#include "imparam.h"
#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QModelIndex>
#include <QSharedPointer>
#include <QString>

class KQ_Common_Button;
class QLabel;
class QPushButton;
class QTimer;

// One row of the search results: avatar with presence dot, name and second line, and a call
// button while the pointer is over the row. It opens chats, calls and SMS, shows the contact card
// while the pointer rests on the avatar, opens the person's detail, and carries out its context
// menu's entries. Its requests go to the chat, main-window and contact controllers by name.
// Kinds: 29 personal contact, 30 a directory person, 31 a contact without number, 32 the typed
// number, 33 the user.
class KQ_Search_ContactItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT
public:
    KQ_Search_ContactItemWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Search_ContactItemWidget() override;

    // Chat by the bundle number, else an SMS window to the first phone number; the bar stays.
    void openChat();

    int itemType() const { return m_itemType; }
    XS_ContactData contactData() const { return m_contactData; }
    QString firstLine() const;
    QString secondLine() const;
    // The dot's "STATUS" ("online", "busy", "away", "offline"); empty while it is hidden.
    QString presenceDot() const;
    QPushButton* callButton() const { return m_telBtn; }
    KQ_Common_Button* avatarButton() const { return m_headPicBtn; }
    // The contact's personal group, "" when it is in none.
    QString groupOfContact() const;
    void showHoverControls(bool shown) override;

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigClearSearchBar();
    void sigAddContact(XS_ContactData contactData, QString groupName);
    void sigMoveContact(ZELQ_ULONG contactId, QString oldGroup, QString newGroup);
    void sigDeleteContact(QString groupName, ZELQ_ULONG contactId, QString name);
    void sigShowContactDetail(QString number);
    void sigAddStrContact(QString number);

public slots:
    void slotPresInfoChanged(XS_PresData data);
    void slotNetDisconnected();
    void slotAgainConnected();
    void slotEnterEvent();
    void slotLeaveEvent();
    void slotTelCall();
    void slotSetShowCardTimer();
    void slotActionTriggered(int action);
    void slotAddContact(QString groupName);
    void slotMoveContact(QString groupName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refreshContactId();
    void buildUi();
    void connectControllers();
    void updateTexts();
    void refreshPresence();
    void setPresenceStatus(int status);
    void setAvatar(const QString& path, bool keepWhenMissing);
    void showChat(int windowMode, int media, int callOrigin, const QString& id, const QString& number, bool sendFile = false);
    void editRemarkName();
    void handOverRecord();

    KQ_Common_Button* m_headPicBtn = nullptr;
    QLabel* m_labelUserStatus = nullptr;
    QLabel* m_psonInfoLab = nullptr;
    QLabel* m_sigInfoLab = nullptr;
    QPushButton* m_telBtn = nullptr;
    XS_ContactData m_contactData;
    QModelIndex m_index;
    int m_lastStatus = 0;
    QTimer* m_cardTimer = nullptr;
    int m_itemType = 0;
    int m_avatarIndex = 0;
    QString m_defaultAvatar;
    // Held, so that the presence service keeps telling the row about the person.
    XS_PresContactPresenceSP m_presence;
};
