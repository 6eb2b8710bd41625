#pragma once

#include "imparam.h"
#include "xs_group.h"
#include "zelq.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// The controller of the fixed chat groups. Created by the composition root right after the
// recent-conversation controller, before the first login builds the main window's pages, and
// registered under "KQ_Group"; it registers the group card ("groupCard") and the groups tab's
// factory ("groupViewFactory"). It turns the group service's events into notices (with the
// new-message sound when the user wants it), opens one detail window per group, answers
// invitations and join requests, and carries the group windows' chat, person and history
// requests on as its own signals.
class KQ_Group : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Group(QObject* parent = nullptr);
    ~KQ_Group() override;

    static QSharedPointer<KQ_Group> getInstance();

    // The group's record; an empty one without the service or the group.
    Q_INVOKABLE XS_GroupInfo getGroupInfo(QString groupId);
    // 0 = request sent (the answer comes as sigCreateGroup or sigCreatetimeOut); non-zero = refused,
    // also without the service.
    int createGroup(const QString& name, const QString& summary, const QString& announcement, int joinPolicy,
                    const QList<XS_MemberInfo>& members);

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigLookPersonInfo(QString serviceNum);
    void sigShowHistory(QString account);
    void sigCreateGroup(QString groupid, bool success);
    void sigCreatetimeOut(QString groupname);

public slots:
    void slotShowGroupDetail(QString account);
    void slotDismissGroupRst(QString strGroupId, QString strGroupName, QString strAdmin, ZELQ_INT iResultCode);
    void slotGroupDismissed(QString strGroupId, QString strGroupName, QString strAdmin);
    void slotMemberRemoved(QString strGroupId, QString strGroupName, QString strAdmin);
    void slotInvitationComing(QString strGroupId);
    void slotAcceptInvitationRst(QString strGroupId, ZELQ_INT iResultCode);
    void slotRequestRst(QString strGroupId, QString strGroupName, QString strAdmin, ZELQ_INT iResultCode);
    void slotGroupAdminChanged(QString strGroupId, QString strNewAdmin);
    void slotMemberLeft(QString strGroupId, QString strNumber);
    void slotInvitationRst(QString strGroupId, QString strNumber, QString strMemberName, ZELQ_INT iResultCode);
    void slotRequestComing(QString strGroupId, QString strNumber, QString strMemberName, QString strRequestBrief);
    void slotRequestGroupRst(QString strGroupId, ZELQ_INT iResultCode);
    void slotAcceptInvite(QString groupId);
    void slotRejectInvite(QString groupId);
    void slotAcceptRequest(QString groupId, QString account);
    void slotRejectRequest(QString groupId, QString account);

protected slots:
    void slotCreateGroupRst(QString groupId, ZELQ_INT iResultCode);
    void slotCreateGroupRst(QString groupName);
    void slotMemberEnter(QString strGroupId, QString strNumber);

private:
    void connectServiceSignals();
    void setUpCard();
    // The contact service's display form of the account; the name itself arrives later.
    QString memberDisplayName(const QString& account);
    // A one-line notice: group name, message (a "%1" replaced by arg), the account whose name is
    // awaited, and the sound.
    void showPrompt(const QString& groupName, const QString& message, const QString& account, bool sound);
    void showNotice(QWidget* notice);
    void playNoticeSound();

    XS_GroupServiceSP m_groupService;
};
