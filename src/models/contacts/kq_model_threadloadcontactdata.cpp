#include "kq_model_threadloadcontactdata.h"

#include "xs_contact.h"

KQ_Model_ThreadLoadContactData::KQ_Model_ThreadLoadContactData(QObject* parent)
    : QThread(parent)
{
}

KQ_Model_ThreadLoadContactData::~KQ_Model_ThreadLoadContactData() = default;

void KQ_Model_ThreadLoadContactData::run()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    // The answer is not kept: the GUI thread asks again once the service has answered here.
    service->getGroupNames();
    emit sigLoadFinished();
}
