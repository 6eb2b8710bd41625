/*
 * Sits between a group object of the contact service and the contact model, and sends each event
 * on with the row's own name added. Events come from three sides: the service's network failures,
 * connected in the constructor; the group object's results, connected in setGroup; and presence
 * changes, which the model connects from the contact rows. The name is read at the moment of
 * sending, so a renamed row reports under its new name. Relays that carry a contact, and presence
 * changes, are dropped when the group does not know the id.
 */
#include "kq_model_contactgroupitemdata.h"

KQ_Model_ContactGroupItemData::KQ_Model_ContactGroupItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_CONTACT_GROUP;
    if (const XS_ContactServiceSP service = XS_ContactFactory::getService()) {
        connect(service.data(), &XS_ContactService::sigContactAddAnomaly, this, &KQ_Model_ContactGroupItemData::slotAddContactNetAnomaly);
        connect(service.data(), &XS_ContactService::sigContactDelAnomaly, this, &KQ_Model_ContactGroupItemData::slotDelContactNetAnomaly);
    }
}

KQ_Model_ContactGroupItemData::~KQ_Model_ContactGroupItemData() = default;

void KQ_Model_ContactGroupItemData::setName(QString name)
{
    m_name = std::move(name);
}

QString KQ_Model_ContactGroupItemData::name() const
{
    return m_name;
}

void KQ_Model_ContactGroupItemData::setGroup(XS_ContactGroupSP group)
{
    // No earlier object is disconnected here, which is why the object is set once per row: a first
    // object that lives on would keep reporting under this row's name.
    m_group = std::move(group);
    if (!m_group)
        return;
    XS_ContactGroup* object = m_group.data();
    connect(object, &XS_ContactGroup::sigContactDelFailed, this, &KQ_Model_ContactGroupItemData::slotContactDelFailed);
    connect(object, &XS_ContactGroup::sigContactAddFailed, this, &KQ_Model_ContactGroupItemData::slotContactAddFailed);
    connect(object, &XS_ContactGroup::sigContactAddSuccessed, this, &KQ_Model_ContactGroupItemData::slotContactAddSuccessed);
    connect(object, &XS_ContactGroup::sigContactAdd, this, &KQ_Model_ContactGroupItemData::slotContactAdd);
    connect(object, &XS_ContactGroup::sigContactDel, this, &KQ_Model_ContactGroupItemData::slotContactDel);
}

int KQ_Model_ContactGroupItemData::renameGroup(const QString& newName)
{
    return m_group ? m_group->rename(newName) : 0;
}

ZELQ_ULONG KQ_Model_ContactGroupItemData::addContact(XS_ContactData& data)
{
    return m_group ? m_group->addContact(data) : ZELQ_INVALID_ID;
}

int KQ_Model_ContactGroupItemData::removeContact(ZELQ_ULONG id)
{
    return m_group ? m_group->removeContact(id) : 0;
}

XS_ContactSP KQ_Model_ContactGroupItemData::memberContact(ZELQ_ULONG id) const
{
    return m_group ? m_group->getContact(id) : XS_ContactSP();
}

void KQ_Model_ContactGroupItemData::slotPresInfoChanged(ZELQ_ULONG id, XS_PresData data)
{
    if (memberContact(id))
        emit sigPresInfoChanged(m_name, id, data);
}

void KQ_Model_ContactGroupItemData::slotContactDelFailed(QString account, ZELQ_ULONG id, ZELQ_ULONG code)
{
    // The contact goes along because the model puts its row back with it after a refused deletion.
    if (const XS_ContactSP contact = memberContact(id))
        emit sigContactDelFailed(account, m_name, id, code, contact);
}

void KQ_Model_ContactGroupItemData::slotContactAddFailed(QString account, ZELQ_ULONG id, ZELQ_ULONG code)
{
    // No member check here: the contact that could not be added need not be in the group, and its
    // row must go all the same.
    emit sigContactAddFailed(account, m_name, id, code);
}

void KQ_Model_ContactGroupItemData::slotContactAddSuccessed(ZELQ_ULONG id, ZELQ_ULONG result)
{
    emit sigContactAddSuccessed(m_name, id, result);
}

void KQ_Model_ContactGroupItemData::slotContactAdd(ZELQ_ULONG id)
{
    if (const XS_ContactSP contact = memberContact(id))
        emit sigContactAdd(m_name, id, contact);
}

void KQ_Model_ContactGroupItemData::slotContactDel(ZELQ_ULONG id)
{
    // Sent without a look at the group: the object may have let go of the contact by now, and the
    // id is enough to remove the row.
    emit sigContactDel(m_name, id);
}

void KQ_Model_ContactGroupItemData::slotAddContactNetAnomaly(QString account, ZELQ_ULONG id)
{
    // Every group row sends this, whether or not it holds the contact. The model picks the one
    // relay it passes on to the page.
    emit sigAddContactNetAnomaly(account, m_name, id);
}

void KQ_Model_ContactGroupItemData::slotDelContactNetAnomaly(QString account, ZELQ_ULONG id)
{
    if (const XS_ContactSP contact = memberContact(id))
        emit sigDelContactNetAnomaly(account, m_name, id, contact);
}
