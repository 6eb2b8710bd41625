#pragma once

#include "kq_common_abstractitemdata.h"
#include "kq_model_etpcontactdata.h"
#include "xs_contact.h"
#include "xs_group.h"

#include <QString>

// A row of a group member list (item type 26): a member object of the group service, or a
// person picked from the directory who is still being invited, or both once the invitation is
// confirmed. The texts are read anew at every call; only the two flags are kept.
class KQ_Model_GroupMemberContactItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_GroupMemberContactItemData(QObject* parent = nullptr);
    ~KQ_Model_GroupMemberContactItemData() override;

    // True without a member object, or while the member's invitation is pending.
    virtual bool isInviting();
    virtual int isPersonalContact();

    void setContact(const KQ_Model_EtpContactData& contact);
    void setMember(XS_GroupMemberSP member);
    XS_GroupMemberSP member() const { return m_member; }

    QString account();
    bool isAdmin();
    QString name();
    QString serviceNumber();
    // The staff number.
    QString contactText();
    // The remark name the user gave the person; empty for the own row.
    QString presenceText();
    QString avatarPath();
    XS_ContactData contactDataOf(const QString& account);

private:
    XS_GroupMemberSP m_member;
    KQ_Model_EtpContactData m_contact;
    bool m_admin;
    bool m_ownRow;
};
