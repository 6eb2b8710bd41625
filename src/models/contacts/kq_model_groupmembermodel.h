#pragma once

#include "kq_common_listmodel.h"
#include "kq_model_etpcontactdata.h"
#include "xs_group.h"

#include <QList>
#include <QString>
#include <QStringList>

class KQ_Model_GroupMemberContactItemData;

// The member lists of the group windows: the members of one group as its group object reports
// them, or the people picked for an invitation; administrators first, then members, then people
// still being invited. Rows hold KQ_Model_GroupMemberContactItemData; an account has one row.
class KQ_Model_GroupMemberModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    explicit KQ_Model_GroupMemberModel(QObject* parent = nullptr);
    ~KQ_Model_GroupMemberModel() override;

    // Binds the model to the group and lists its members (once per model).
    void setGroup(const QString& groupId);
    // The group object bound by setGroup; null before.
    XS_GroupSP group() const { return m_group; }
    QString groupId() const { return m_groupId; }

    void addContacts(const QList<KQ_Model_EtpContactData>& contacts);
    void memberAccounts(QStringList& accounts);
    void memberInfos(QList<XS_MemberInfo>& infos);
    // Removes the first row whose service number equals it (a cancelled pick).
    void removeMemberByServiceNumber(const QString& serviceNumber);
    // Administrators, then members, then people being invited; the column and order are ignored.
    void sort(int column = 0, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // Both arguments carry the number of joined members.
    void sigMemberNumChanged(int joined, int total);
    // An invitation refused because the group is full (10 or 18).
    void sigInviteMemberRst(ZELQ_INT result);

public slots:
    void slotInviteMemberRst(QStringList accounts, ZELQ_INT result);
    void slotRmvMemberRst(QStringList accounts, ZELQ_INT result);
    void slotModifyGroupRst(ZELQ_INT result);
    void slotAcceptRequestRst(ZELQ_INT result);
    void slotRejectRequestRst(ZELQ_INT result);
    void slotMemberEntered(QString account);
    void slotGroupAdminChanged(QString groupId, QString admin);
    void slotInvitationRst(QString account, ZELQ_INT result);
    void slotMemberLeft(QString account);
    void slotGroupChanged();

private:
    int findAccountRow(const QString& account) const;
    int rowOfServiceNumber(const QString& serviceNumber) const;
    void addMember(const QString& account);
    // The row data of a member of the group; null without a member object, or for an invited
    // person when the user is not the owner.
    QSharedPointer<KQ_Model_GroupMemberContactItemData> memberItem(const QString& account, bool owner);
    void addContact(const KQ_Model_EtpContactData& contact);
    void refreshOrAddMember(const QString& account);
    void removeAccountRow(const QString& account);
    int joinedCount() const;

    void appendRow(QSharedPointer<KQ_Model_GroupMemberContactItemData> item);
    void emitMemberNum();
    // The member row of a row: null when the row is not of type 26 or holds other item data.
    QSharedPointer<KQ_Model_GroupMemberContactItemData> memberRowAt(int row) const;

    QString m_groupId;
    XS_GroupSP m_group;
};
