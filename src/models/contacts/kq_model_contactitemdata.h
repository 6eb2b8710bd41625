#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_contact.h"
#include "xs_presence.h"

// A contact row of the contact tree (item type 3): the contact id, the contact object, the
// contact's presence object and the last presence record it reported.
class KQ_Model_ContactItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_ContactItemData(QObject* parent = nullptr);
    ~KQ_Model_ContactItemData() override;

    virtual void setContactId(ZELQ_ULONG id);
    virtual ZELQ_ULONG contactId() const;
    // Moves the connection of the contact's record changes to the new object.
    virtual void setContact(XS_ContactSP contact);
    virtual XS_ContactSP contact() const;
    // Moves the connections of the presence signals to the new object and loads its current
    // record; a null object keeps the last record.
    virtual void setPresence(XS_PresContactPresenceSP presence);
    // The presence object the row holds: the one its row draws, counts and sorts by.
    XS_PresContactPresenceSP presence() const;
    // XS_Contact::getData into out; out stays untouched without a contact object.
    virtual void contactData(XS_ContactData& out) const;
    virtual void presData(XS_PresData& out) const;
    // Whether the contact has a presence at all (a person of the service); a contact without one
    // is neither online nor counted as such.
    bool hasPresence() const;
    // XS_PresContactPresence::setRemarksName; the answer comes as sigSetRemarksNameRst.
    virtual void setRemarksName(const QString& name);
    // XS_Contact::modify: 0 = modified, 1 = failed, 2 = the number exists already; 1 without a
    // contact object.
    virtual int modifyContact(XS_ContactData& data);

signals:
    void sigPresInfoChanged(ZELQ_ULONG id, XS_PresData data);
    void sigContactInfoChanged(XS_ContactData data);

public slots:
    void slotPresInfoChanged(XS_PresData data);
    void slotContactInfoChanged(XS_ContactData data);
    void slotSetRemarksNameRst(ZELQ_ULONG result);

private:
    ZELQ_ULONG m_contactId;
    XS_ContactSP m_contact;
    XS_PresContactPresenceSP m_presence;
    XS_PresData m_presData;
};
