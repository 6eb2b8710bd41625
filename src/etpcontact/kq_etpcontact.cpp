/*
 * Makes the directory dialogs and follows them until they are destroyed. The slots that make one
 * pass it to track(), which lists it in m_dialogs and watches destroyed(), so an entry goes with
 * its dialog whoever deletes it. A picker can also ask to be freed, which takes it off the list at
 * once and deletes it later. The browse picker is reused through m_browseDialog; the other
 * requests make a new dialog.
 */
#include "kq_etpcontact.h"

#include "kq_common_instancemgr.h"
#include "kq_conf.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wtransferwidget.h"
#include "kq_model_etpcontactdata.h"
#include "xs_meeting.h"

#include <QDialog>
#include <QMetaType>

namespace {

void registerDirectoryTypes()
{
    // The chat window reads the transfer choice by name; meeting callers read participants.
    qRegisterMetaType<KQ_Model_EtpContactData>("KQ_Model_EtpContactData");
    qRegisterMetaType<QList<KQ_Model_EtpContactData>>("QList<KQ_Model_EtpContactData>");
    qRegisterMetaType<XS_MeetingContactInfo>("XS_MeetingContactInfo");
    qRegisterMetaType<QList<XS_MeetingContactInfo>>("QList<XS_MeetingContactInfo>");
    qRegisterMetaType<XS_ContactData>("XS_ContactData");
    qRegisterMetaType<QList<XS_ContactData>>("QList<XS_ContactData>");
    qRegisterMetaType<XS_ContactEabData>("XS_ContactEabData");
    qRegisterMetaType<IMMultiParamSP>("IMMultiParamSP");
    qRegisterMetaType<QSharedPointer<IMParam>>("QSharedPointer<IMParam>");
}

} // namespace

KQ_EtpContact::KQ_EtpContact(QObject* parent)
    : QObject(parent)
{
    registerDirectoryTypes();
    if (const XSW_MeetingWidgetContainerSP container = XSW_MeetingWidgetFatory::getWidgetContainer())
        connect(container.data(), SIGNAL(sigEtpContact(ZELQ_BOOL)), this, SLOT(slotEtpContact(ZELQ_BOOL)));
}

KQ_EtpContact::~KQ_EtpContact()
{
    // Each dialog is unlisted and disconnected before its delete, so its last signals can't call
    // back into this object while the list is being emptied.
    while (!m_dialogs.isEmpty()) {
        QObject* dialog = m_dialogs.takeFirst();
        disconnect(dialog, nullptr, this, nullptr);
        delete dialog;
    }
}

QSharedPointer<KQ_EtpContact> KQ_EtpContact::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_EtpContact>();
}

QDialog* KQ_EtpContact::slotEtpContact(ZELQ_BOOL isOnlySearch)
{
    if (isOnlySearch)
        return slotEtpContactList();
    return newPicker(10);
}

QDialog* KQ_EtpContact::slotEtpContact()
{
    return slotEtpContact(ZELQ_BOOL(false));
}

QDialog* KQ_EtpContact::slotEtpContactList()
{
    // The QPointer turns null when the picker is deleted, so the next call makes a new one.
    if (m_browseDialog)
        return m_browseDialog;
    auto* dialog = new KQ_EtpContact_WEtpContact(1, nullptr);
    m_browseDialog = dialog;
    track(dialog, true);
    return dialog;
}

QDialog* KQ_EtpContact::slotSelectEtpContact()
{
    return newPicker(2);
}

QDialog* KQ_EtpContact::slotGroupEtpContact()
{
    return newPicker(6);
}

QDialog* KQ_EtpContact::slotTransferEtpContact(int transferType)
{
    auto* dialog = new KQ_EtpContact_WTransferWidget(transferType, nullptr);
    track(dialog, false);
    return dialog;
}

void KQ_EtpContact::slotDestroyed(QObject* obj)
{
    // The object is already being destroyed here, so its pointer is only compared. A dialog
    // already unlisted by slotFreeEtpDialog() changes nothing.
    m_dialogs.removeOne(obj);
}

void KQ_EtpContact::slotFreeEtpDialog(QObject* obj)
{
    // Being listed is the condition for deletion: a null, an unknown object or a second request
    // for the same dialog ends here.
    if (!obj || !m_dialogs.contains(obj))
        return;
    // Cleared now because the dialog lives on until the event loop runs; slotEtpContactList()
    // would otherwise hand out a picker about to go.
    if (obj == m_browseDialog.data())
        m_browseDialog.clear();
    // The request may come from inside the dialog's own accepted() or rejected(): the dialog
    // still has its finished() to send, so it goes when control is back in the event loop.
    m_dialogs.removeOne(obj);
    obj->deleteLater();
}

QDialog* KQ_EtpContact::newPicker(int mode)
{
    auto* dialog = new KQ_EtpContact_WEtpContact(mode, nullptr);
    track(dialog, true);
    return dialog;
}

void KQ_EtpContact::track(QDialog* dialog, bool picker)
{
    if (m_dialogs.contains(dialog))
        return;
    m_dialogs.append(dialog);
    connect(dialog, &QObject::destroyed, this, &KQ_EtpContact::slotDestroyed);
    // QDialog itself has no sigFreeObject, so the signal is found by name at run time; picker may
    // be true only for a class that declares it.
    if (picker)
        connect(dialog, SIGNAL(sigFreeObject(QObject*)), this, SLOT(slotFreeEtpDialog(QObject*)));
}
