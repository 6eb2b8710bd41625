/*
 * Passes group operations on to a service held as a plain QObject, casting it back at each call.
 * With no object, or one of another type, the cast gives null and the method returns its failure
 * value instead.
 */
#include "kq_model_rootitemdata.h"

#include "xs_contact.h"

namespace {

XS_ContactServiceSP contactServiceOf(const QSharedPointer<QObject>& object)
{
    // The cast pointer shares ownership, so the service outlives the call even if setObject
    // replaces m_object meanwhile.
    return qSharedPointerObjectCast<XS_ContactService>(object);
}

} // namespace

KQ_Model_RootItemData::KQ_Model_RootItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_ROOT;
}

KQ_Model_RootItemData::~KQ_Model_RootItemData() = default;

void KQ_Model_RootItemData::setObject(QSharedPointer<QObject> object)
{
    m_object = std::move(object);
}

int KQ_Model_RootItemData::addGroup(const QString& name)
{
    const XS_ContactServiceSP service = contactServiceOf(m_object);
    return service ? service->addGroup(name) : 0;
}

int KQ_Model_RootItemData::deleteGroup(const QString& name)
{
    const XS_ContactServiceSP service = contactServiceOf(m_object);
    return service ? service->deleteGroup(name) : 0;
}

int KQ_Model_RootItemData::moveContact(ZELQ_ULONG id, const QString& oldGroup, const QString& newGroup)
{
    const XS_ContactServiceSP service = contactServiceOf(m_object);
    return service ? service->moveContact(id, oldGroup, newGroup) : 1;
}
