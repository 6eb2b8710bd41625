#pragma once

#include "immultiparam.h"
#include "imparam.h"
#include "unreadlist.h"
#include "xs_contact.h"
#include "zelq.h"

#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class QDialog;

// The IM module's controller: it hears every arriving message and call, decides what the user is
// told (a toast or file notice, a system-message pop-up, the arrival sound, the blinking tray
// icon), keeps the chats with unread messages, answers one-to-one messages once per peer while the
// user is away, and opens or raises the chat window of every chat or call that any module asks
// for with an IMParam. Windows come from the chat-window registry. A named singleton created by
// the composition root. GUI thread only.
class KQ_IM : public QObject
{
    Q_OBJECT

public:
    explicit KQ_IM(QObject* parent = nullptr);
    ~KQ_IM() override;

    static QSharedPointer<KQ_IM> getInstance();

    // The chats with unread messages, oldest first.
    QList<UnreadEntry> unreadEntries() const;
    // The client ends (注销, 退出, a request from outside): every file offered to the user that is
    // still open in a chat or a notice is refused now, while the services answer. The chat
    // windows may be let go only after the services have gone, too late to tell the senders.
    void refuseOpenOffers();

signals:
    void sigShowHistory(QString account);
    void sigAddContact(XS_ContactData contact, QString group);
    void sigAudioToMeeting(ZELQ_ULONG dwCallId);
    QDialog* sigTransferEtpContact(int transferType);
    void sigScheduleConference(int meetingMediaType, QString groupId, bool isTempGroup);
    void sigAcceptConferenceCall(ZELQ_ULONG dwCallId);
    void sigRejectConferenceCall(ZELQ_ULONG dwCallId);
    void sigFromCallTwoToThree(ZELQ_ULONG dwCallId);
    void sigFlicker(bool on);
    void sigShowMyInfo(QString serviceNunber);

public slots:
    void slotMakeAudioCall(QString strCallNum, QString serviceNum);
    void slotMakeCall(QString callNumber);
    void slotAcceptCall(ZELQ_ULONG dwCallId);
    void slotAcceptMeetingCall(ZELQ_ULONG dwCallId);
    void slotForwardCallTo(ZELQ_ULONG dwCallId, QString toNumber);
    void slotRejectCall(ZELQ_ULONG dwCallId, QString replyMsg);
    void slotShowIM(QSharedPointer<IMParam> imParam);
    void slotShowIM(QSharedPointer<IMParam> imParamSP, IMMultiParamSP chatMultiParam);
    void slotShowSystemMsg();
    void slotClickLogo();
    void slotCallArrived(ZELQ_ULONG dwCallId);
    void slotTwoToThreeArrived(QString strGroupId, ZELQ_ULONG dwCallId);
    void slotMsgArrived(QString sendnum, QString msgid);
    void slotGroupMsgArrived(ZELQ_INT iChatType, QString strGroupId, QString strGlobalMsgId);
    void slotMessageArrived(ZELQ_INT iChatType, QString strChatId, QString strGlobalMsgId);
    void slotSystemMsgArrived(QString strGlobalMsgId);
    void slotAllUnreadMsgsCleared();
    void slotRemovUnReadMsg(QString readAccout);

private slots:
    // The user's own presence changed: leaving away forgets who has been answered.
    void slotOwnPresenceChanged();

private:
    void showTextNotice(const QString& peer, const QString& msgid);
    void showGroupNotice(int kind, const QString& chatId, const QString& msgid);
    void showFileNotice(const QString& peer, const QString& msgid);
    void sendAutoReply(const QString& peer);
    // The user's own presence status; -1 without the presence service or its record.
    static int ownStatus();
    // The unread message count of the peer's one-to-one chat, and how many of them are incoming
    // files that were dealt with.
    void countHandledUnread(const QString& account, int& total, int& handled);
    void addUnread(const QString& id, int chatKind);
    // Opens or raises the window and hands it the request (directly: it has applied it on return).
    void openWindow(IMParam* param);
    void showDlgInfo(const QString& text);

    UnreadList* m_unreadList = nullptr;
    // Peers answered automatically since the user went away.
    QSet<QString> m_autoReplied;
};
