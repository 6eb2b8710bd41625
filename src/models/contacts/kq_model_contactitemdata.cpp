/*
 * Joins a contact's object and its presence object to one row, and passes their changes on as
 * signals. The setters move the connections from the old object to the new one, so a row hears
 * just the objects it holds. The presence record is kept as a copy, loaded in setPresence and
 * renewed by each report, while the contact's record is read from its object on each request.
 */
#include "kq_model_contactitemdata.h"

KQ_Model_ContactItemData::KQ_Model_ContactItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
    , m_contactId(0)
{
    m_itemType = ITEM_TYPE_CONTACT;
}

KQ_Model_ContactItemData::~KQ_Model_ContactItemData() = default;

void KQ_Model_ContactItemData::setContactId(ZELQ_ULONG id)
{
    m_contactId = id;
}

ZELQ_ULONG KQ_Model_ContactItemData::contactId() const
{
    return m_contactId;
}

void KQ_Model_ContactItemData::setContact(XS_ContactSP contact)
{
    // Disconnecting comes before the pointer is replaced, as the old object is out of reach
    // afterwards. Setting the same object again leaves one connection, not two.
    if (m_contact)
        disconnect(m_contact.data(), &XS_Contact::sigContactInfoChanged, this, &KQ_Model_ContactItemData::slotContactInfoChanged);
    m_contact = std::move(contact);
    if (m_contact)
        connect(m_contact.data(), &XS_Contact::sigContactInfoChanged, this, &KQ_Model_ContactItemData::slotContactInfoChanged);
}

XS_ContactSP KQ_Model_ContactItemData::contact() const
{
    return m_contact;
}

void KQ_Model_ContactItemData::setPresence(XS_PresContactPresenceSP presence)
{
    if (m_presence) {
        disconnect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Model_ContactItemData::slotPresInfoChanged);
        disconnect(m_presence.data(), &XS_PresContactPresence::sigSetRemarksNameRst, this, &KQ_Model_ContactItemData::slotSetRemarksNameRst);
    }
    m_presence = std::move(presence);
    if (!m_presence)
        return;
    // The record is loaded without a signal, so a caller that changes the presence of a visible
    // row has to refresh that row itself.
    m_presData = m_presence->getData();
    connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Model_ContactItemData::slotPresInfoChanged);
    connect(m_presence.data(), &XS_PresContactPresence::sigSetRemarksNameRst, this, &KQ_Model_ContactItemData::slotSetRemarksNameRst);
}

void KQ_Model_ContactItemData::contactData(XS_ContactData& out) const
{
    if (m_contact)
        out = m_contact->getData();
}

void KQ_Model_ContactItemData::presData(XS_PresData& out) const
{
    out = m_presData;
}

XS_PresContactPresenceSP KQ_Model_ContactItemData::presence() const
{
    return m_presence;
}

bool KQ_Model_ContactItemData::hasPresence() const
{
    return !m_presence.isNull();
}

void KQ_Model_ContactItemData::setRemarksName(const QString& name)
{
    if (m_presence)
        m_presence->setRemarksName(name);
}

int KQ_Model_ContactItemData::modifyContact(XS_ContactData& data)
{
    return m_contact ? m_contact->modify(data) : 1;
}

void KQ_Model_ContactItemData::slotPresInfoChanged(XS_PresData data)
{
    // The copy is renewed before the signal, so a listener that calls presData() sees the new
    // record. The emit stays last: it leads through the group row to the model, which replaces the
    // row, and this item may be gone when it returns.
    m_presData = data;
    emit sigPresInfoChanged(m_contactId, data);
}

void KQ_Model_ContactItemData::slotContactInfoChanged(XS_ContactData data)
{
    emit sigContactInfoChanged(data);
}

void KQ_Model_ContactItemData::slotSetRemarksNameRst(ZELQ_ULONG result)
{
    if (result != 0 || !m_presence)
        return;
    // A changed remark name goes out as an ordinary presence change, with the record read anew
    // from the presence object. A result other than 0 is not passed on.
    emit sigPresInfoChanged(m_contactId, m_presence->getData());
}
