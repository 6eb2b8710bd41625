#pragma once

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

#include "kq_contact_contactviewfactory.h"
#include "kq_contact_wcontactview.h"
#include "kq_model_contactmodel.h"

// The contact list as the main window holds it: the view filling a shown 300 x 640 window.
inline KQ_Contact_WContactView* showContactView(QWidget& window)
{
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new KQ_Contact_WContactView(&window);
    layout->addWidget(view);
    window.resize(300, 640);
    window.show();
    return view;
}

// A contact model on the view, wired to it as the client wires them, once its first load is done
// (or 10 s have passed).
inline KQ_Model_ContactModel* loadContactModel(KQ_Contact_WContactView* view)
{
    auto* model = new KQ_Model_ContactModel;
    view->setModel(model);
    KQ_Contact_ContactViewFactory::connectTreeAndModel(view, model);
    QSignalSpy loaded(model, &KQ_Model_ContactModel::sigLoadFinished);
    model->slotInitializeMode();
    loaded.wait(10000);
    return model;
}
