/*
 * Assembles the contact tab and supplies the widgets for its rows. Building the page creates the
 * tree and the model, gives the model to the tree, makes every connection and only then starts the
 * load, so no report from the load comes before its receiver is connected. Requests raised as
 * signals on the factory go to the tree, and the tree's own signals carry changes on to the model.
 * Row widgets are made separately, one per index, by the type of the item behind it.
 */
#include "kq_contact_contactviewfactory.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_instancemgr.h"
#include "kq_common_treemodel.h"
#include "kq_contact.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactcompsiteview.h"
#include "kq_contact_wcontactview.h"
#include "kq_model_contactmodel.h"

KQ_Contact_ContactViewFactory::KQ_Contact_ContactViewFactory(QObject* parent)
    : KQ_Common_MVDFactory(parent)
{
}

KQ_Contact_ContactViewFactory::~KQ_Contact_ContactViewFactory() = default;

QSharedPointer<KQ_Contact_ContactViewFactory> KQ_Contact_ContactViewFactory::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Contact_ContactViewFactory>();
}

KQ_Common_AbstractItemModel* KQ_Contact_ContactViewFactory::createModel()
{
    // Makes a new model on every call, so calling this again does not give back the one the tree
    // already shows.
    setModel(new KQ_Model_ContactModel());
    return model();
}

QWidget* KQ_Contact_ContactViewFactory::createView()
{
    return new KQ_Contact_WContactView();
}

QWidget* KQ_Contact_ContactViewFactory::createCompsiteView(QWidget* parent)
{
    // A later call returns the first page and ignores its parent argument. The member is set only
    // once the build has succeeded, so after a failed attempt the next call starts afresh.
    if (m_compsiteView)
        return m_compsiteView;
    auto* page = new KQ_Contact_WContactCompsiteView(parent);
    // createView is virtual and returns a plain QWidget, so the cast checks that the tree has the
    // slots connected below.
    auto* tree = qobject_cast<KQ_Contact_WContactView*>(createView());
    if (!tree) {
        delete page;
        return nullptr;
    }
    page->setView(tree);
    auto* contacts = qobject_cast<KQ_Model_ContactModel*>(createModel());
    if (!contacts) {
        delete page;
        return nullptr;
    }
    tree->setModel(contacts);
    // Without a controller only this relay is left out; the page still works with its tree and
    // model.
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        connect(contacts, &KQ_Model_ContactModel::sigLoadFinished, controller.data(), &KQ_Contact::sigLoadFinished);

    connectTreeAndModel(tree, contacts);
    // The two-argument form of the tree's slot (its last argument false); its bool is the result.
    connect(this, SIGNAL(sigAddContact(XS_ContactData,QString)), tree, SLOT(slotAddContact(XS_ContactData,QString)));
    connect(this, &KQ_Contact_ContactViewFactory::sigMoveContact, tree, &KQ_Contact_WContactView::slotMoveContact);
    connect(this, &KQ_Contact_ContactViewFactory::sigDeleteContact, tree, &KQ_Contact_WContactView::slotDeleteContact);
    connect(this, &KQ_Contact_ContactViewFactory::sigUpdateContact, tree, &KQ_Contact_WContactView::slotUpdateContact);
    // Signal to signal: an emission here makes the tree emit its own sigUpdateGroupInfo, which
    // connectTreeAndModel has tied to the model's slotUpdateGroupInfo.
    connect(this, &KQ_Contact_ContactViewFactory::sigUpdateGroupInfo, tree, &KQ_Contact_WContactView::sigUpdateGroupInfo);

    // Stored before the load starts, because the direct call below runs inside this function: a
    // nested request for the page then gets this one, not a second.
    m_compsiteView = page;
    // Rows arrive later through the model's insertions, from its loader thread.
    QMetaObject::invokeMethod(contacts, "slotInitializeMode", Qt::DirectConnection);
    return page;
}

// Call this once per pair: the connections are not unique ones, so a second call would run each
// slot twice, for example creating a contact twice.
void KQ_Contact_ContactViewFactory::connectTreeAndModel(KQ_Contact_WContactView* tree, KQ_Model_ContactModel* contacts)
{
    connect(contacts, &KQ_Model_ContactModel::sigContactRecvAddReq, tree, &KQ_Contact_WContactView::slotContactRecvAddReq);
    connect(tree, &KQ_Contact_WContactView::sigMoveContact, contacts, &KQ_Model_ContactModel::slotMoveContact);
    connect(tree, &KQ_Contact_WContactView::sigCreateGroup, contacts, &KQ_Model_ContactModel::slotCreateGroup);
    connect(tree, &KQ_Contact_WContactView::sigCreateContact, contacts, &KQ_Model_ContactModel::slotCreateContact);
    connect(tree, &KQ_Contact_WContactView::sigCreateContacts, contacts, &KQ_Model_ContactModel::slotCreateContacts);
    // Once the list is there, the user learns of imports the last run left unfinished.
    connect(contacts, &KQ_Model_ContactModel::sigLoadFinished, tree, &KQ_Contact_WContactView::slotTellCutShortImports,
            Qt::QueuedConnection);
    connect(tree, &KQ_Contact_WContactView::sigDeleteContact, contacts, &KQ_Model_ContactModel::slotContactDel);
    connect(tree, &KQ_Contact_WContactView::sigUpdateGroupInfo, contacts, &KQ_Model_ContactModel::slotUpdateGroupInfo);
    connect(contacts, &KQ_Model_ContactModel::sigUpdateInfo, tree, &KQ_Contact_WContactView::sigUpdateInfo);
    connect(contacts, &KQ_Model_ContactModel::sigAddContactNetAnomaly, tree,
            &KQ_Contact_WContactView::slotAddContactNetAnomaly);
    connect(contacts, &KQ_Model_ContactModel::sigDelContactNetAnomaly, tree,
            &KQ_Contact_WContactView::slotDelContactNetAnomaly);
}

QWidget* KQ_Contact_ContactViewFactory::createItemWidget(const QModelIndex& index, int count)
{
    // An invalid index has no model and fails this cast too, so it never reaches the item lookup.
    if (!qobject_cast<const KQ_Common_TreeModel*>(index.model()))
        return nullptr;
    const QSharedPointer<KQ_Common_AbstractItemData> item = KQ_Common_AbstractItemModel::itemDataOf(index);
    if (!item)
        return nullptr;
    switch (item->type()) {
    case ITEM_TYPE_CONTACT_GROUP:
        // The row opens its arrow itself when the group is in the saved open-group list.
        return new KQ_Contact_GroupItemWidget(index, count, nullptr, false, false);
    case ITEM_TYPE_CONTACT:
        return new KQ_Contact_ContactItemWidget(index, nullptr);
    default:
        return nullptr;
    }
}
