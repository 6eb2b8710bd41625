#pragma once

#include "kq_common_listmodel.h"
#include "xs_group.h"

#include <QString>

// The list behind the group tab: one row per chat group the user belongs to, in the order the
// groups arrived, following the group service's signals. Rows hold KQ_Model_GroupGroupItemData;
// the model has no display roles.
class KQ_Model_GroupModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    explicit KQ_Model_GroupModel(QObject* parent = nullptr);
    ~KQ_Model_GroupModel() override;

    // Fetches the service, connects its signals and lists the user's groups; false without a
    // service. Called once.
    bool init();

public slots:
    void slotCreateGroupRst(QString groupId, ZELQ_INT result);
    void slotGroupCreated(QString groupId);
    void slotDismissGroupRst(QString groupId, QString name, QString admin, ZELQ_INT result);
    void slotGroupDismissed(QString groupId, QString name, QString admin);
    void slotGroupChanged(QString groupId, ZELQ_INT kind);
    void slotAcceptInvitationRst(QString groupId, ZELQ_INT result);
    void slotInvitationRst(QString groupId, QString memberNumber, QString memberName, ZELQ_INT result);
    void slotRequestRst(QString groupId, QString memberNumber, QString memberName, ZELQ_INT result);
    void slotMemberRemoved(QString groupId, QString name, QString admin);
    void slotMemberLeft(QString groupId, QString memberNumber);
    void slotRequestGroupRst(QString groupId, ZELQ_INT result);
    void slotGroupAdminChanged(QString groupId, QString newAdmin);
    void slotGroupMemberStatusChanged(QString groupId, QString memberNumber, ZELQ_INT status);

private:
    int rowOfGroup(const QString& groupId) const;
    bool appendGroupRow(const QString& groupId);
    bool removeGroupRow(const QString& groupId);
    bool refreshGroupRow(const QString& groupId);

    XS_GroupServiceSP m_groupService;
};
