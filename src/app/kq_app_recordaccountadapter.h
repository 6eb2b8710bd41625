#pragma once

#include "xs_contact.h"

#include <QMetaMethod>
#include <QObject>

// Hands a signal that carries a contact record on to a slot that takes an account: the slot of
// its parent (the receiver) is called directly with the record's account. Lives as long as its
// receiver.
class KQ_App_RecordAccountAdapter : public QObject
{
    Q_OBJECT
public:
    // An adapter child of receiver for the receiver's slot of that signature (one QString
    // argument); null when the receiver has no such slot.
    static KQ_App_RecordAccountAdapter* create(QObject* receiver, const char* slotSignature);

public slots:
    void slotRecord(XS_ContactData record);

private:
    KQ_App_RecordAccountAdapter(QObject* receiver, const QMetaMethod& slot);

    QMetaMethod m_slot;
};
