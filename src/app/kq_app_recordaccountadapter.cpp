/*
 * Resolves the slot by its signature once, in create(), and keeps it as a QMetaMethod to invoke
 * for each record.
 */
#include "kq_app_recordaccountadapter.h"

KQ_App_RecordAccountAdapter::KQ_App_RecordAccountAdapter(QObject* receiver, const QMetaMethod& slot)
    : QObject(receiver)
    , m_slot(slot)
{
}

KQ_App_RecordAccountAdapter* KQ_App_RecordAccountAdapter::create(QObject* receiver, const char* slotSignature)
{
    if (!receiver)
        return nullptr;
    const QMetaObject* meta = receiver->metaObject();
    // Normalizing makes "slotX(const QString &)" match "slotX(QString)"; inherited slots are found
    // too.
    const int index = meta->indexOfSlot(QMetaObject::normalizedSignature(slotSignature).constData());
    if (index < 0)
        return nullptr;
    const QMetaMethod slot = meta->method(index);
    // slotRecord passes exactly one QString, so slotX(int) gives null here.
    if (slot.parameterCount() != 1 || slot.parameterMetaType(0) != QMetaType::fromType<QString>())
        return nullptr;
    return new KQ_App_RecordAccountAdapter(receiver, slot);
}

void KQ_App_RecordAccountAdapter::slotRecord(XS_ContactData record)
{
    m_slot.invoke(parent(), Qt::DirectConnection, Q_ARG(QString, record.number));
}
