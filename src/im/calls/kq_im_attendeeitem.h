#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QModelIndex>
#include <QSharedPointer>

struct IMParam;
class KQ_IM_ControlState;
class KQ_IM_WAttendeePartSpeak;
class KQ_Model_ImGroupChatMemberItemData;
class QLabel;
class QPushButton;

// One member row of the attendee list: the chairman or administrator mark, the presence mark,
// the name and staff number, and the speaking indicator that follows the member's part in the
// chat's call. A double click opens a one-to-one chat; the right button opens the member's menu
// (on the user's own row of a multi-party chat only "leave").
class KQ_IM_AttendeeItem : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_AttendeeItem(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_IM_AttendeeItem() override;

    // Reads the row's member again (the list calls it whenever the row may have changed).
    void refresh(const QModelIndex& index, int isFixedGroup, QString chatId);
    KQ_IM_WAttendeePartSpeak* speakIndicator() const { return m_speak; }
    QString memberAccount() const { return m_memberAccount; }
    bool isOwnRow() const;
    // The management right the menus get.
    bool canManage() const;

signals:
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigAddContact(XS_ContactData contact, QString group);
    void sigExitMutliIM();
    void sigCanDelContact(bool can);
    void sigDelMember(QString account);

public slots:
    void slotContactInfoGetRst(QString account, XS_ContactData data);
    void slotPartSpeaking(ZELQ_BOOL speaking);
    void slotPartStateChanged(QString account, ZELQ_INT state);
    void slotPresInfoChanged(XS_PresData data);
    void slotPresMyInfoChanged(XS_PresMyData data);
    void slotCallTermed();
    void slotClickedMute(bool mute);
    void slotReCall();
    void slotCalling();
    void slotCallConnect();
    void slotConfMuteRst(ZELQ_INT result, ZELQ_INT error);
    void slotConfUnmuteRst(ZELQ_INT result, ZELQ_INT error);
    void slotStrangerStatusChanged(ZELQ_INT status);
    void slotNetDisconnected();
    void slotAgainConnected();
    void slotSendMsg();
    void slotSendSms();
    void slotAddToContact(QString group);
    void slotLookPersonInfo();
    void slotDelContact();
    void slotSetAdmin();
    QSharedPointer<KQ_IM_ControlState> getIMControlState();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void initUi();
    void updatePresence();
    int groupMemberStatus();
    void setStatusView(int status);
    void updateMark();
    void updateName();
    // The list view above the row (the parent of its parent); null when there is none.
    QObject* listView() const;
    bool listIsChairMan() const;
    QString listChairMan() const;
    bool listCanDelContact() const;

    QString m_ownAccount;
    QString m_memberAccount;
    XS_ContactData m_contact;
    int m_partStatus = 4;
    QModelIndex m_index;
    int m_isFixedGroup = 0;
    QString m_chatId;
    QSharedPointer<KQ_Model_ImGroupChatMemberItemData> m_item;
    QString m_remarkName;
    // The member's presence the row follows; null for the own row and for members without one.
    XS_PresContactPresenceSP m_presence;
    bool callIdle = true;
    QPushButton* m_admin;
    QLabel* m_statDisLab;
    QLabel* m_name;
    QLabel* m_account;
    QWidget* m_accountToSpeakSpacer;
    KQ_IM_WAttendeePartSpeak* m_speak;
};
