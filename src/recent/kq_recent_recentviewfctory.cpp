/*
 * Assembles the recent tab and makes the widgets of its rows. createCompsiteView creates the page,
 * the list view and the model, joins them, and loads the model last. createItemWidget then picks a
 * widget class from the type of the item behind an index.
 */
#include "kq_recent_recentviewfctory.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_instancemgr.h"
#include "kq_common_listmodel.h"
#include "kq_model_recentmodel.h"
#include "kq_recent_itemcontactwidget.h"
#include "kq_recent_itemcustomcontactwidget.h"
#include "kq_recent_itemgroupchatwidget.h"
#include "kq_recent_itemmultichatwidget.h"
#include "kq_recent_itemstrangerwidget.h"
#include "kq_recent_itemsystemmsgwidget.h"
#include "kq_recent_wrecentcompsiteview.h"
#include "kq_recent_wrecentview.h"

KQ_Recent_RecentViewFctory::KQ_Recent_RecentViewFctory(QObject* parent)
    : KQ_Common_MVDFactory(parent)
{
}

KQ_Recent_RecentViewFctory::~KQ_Recent_RecentViewFctory() = default;

QSharedPointer<KQ_Recent_RecentViewFctory> KQ_Recent_RecentViewFctory::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Recent_RecentViewFctory>();
}

QWidget* KQ_Recent_RecentViewFctory::createCompsiteView(QWidget* parent)
{
    // The parent counts on the first successful call only; later calls return the same page and
    // ignore theirs.
    if (m_compsiteView)
        return m_compsiteView;
    auto* page = new KQ_Recent_WRecentCompsiteView(parent);
    QWidget* view = createView();
    // On failure the page is deleted and m_compsiteView stays unset, so the next call starts again
    // from the beginning.
    if (!view) {
        delete page;
        return nullptr;
    }
    view->setObjectName(QStringLiteral("KQ_Recent_View"));
    page->setView(view);
    auto* model = qobject_cast<KQ_Model_RecentModel*>(createModel());
    if (!model) {
        delete page;
        return nullptr;
    }
    // The cast is unchecked and relies on createView() returning a KQ_Recent_WRecentView; an
    // override with another view type would break it.
    static_cast<KQ_Recent_WRecentView*>(view)->setModel(model);
    // Stored before init() runs, so a call that comes back here during loading gets this page
    // instead of building a second one.
    m_compsiteView = page;
    // The model is on the view already: the stored conversations get their row widgets as the
    // view's row insertions.
    model->init();
    return page;
}

QWidget* KQ_Recent_RecentViewFctory::createItemWidget(const QModelIndex& index)
{
    // An invalid index has no model, and a proxy is not a KQ_Common_ListModel; both end in null
    // here.
    auto* model = qobject_cast<KQ_Common_ListModel*>(const_cast<QAbstractItemModel*>(index.model()));
    if (!model)
        return nullptr;
    const QSharedPointer<KQ_Common_AbstractItemData> item = model->itemData(index);
    if (!item)
        return nullptr;
    switch (item->type()) {
    case ITEM_TYPE_RECENT_CONTACT: return new KQ_Recent_ItemContactWidget(index, nullptr);
    case ITEM_TYPE_RECENT_CUSTOM: return new KQ_Recent_ItemCustomContactWidget(index, nullptr);
    case ITEM_TYPE_RECENT_STRANGER: return new KQ_Recent_ItemStrangerWidget(index, nullptr);
    case ITEM_TYPE_RECENT_GROUP: return new KQ_Recent_ItemGroupChatWidget(index, nullptr);
    case ITEM_TYPE_RECENT_SYSTEM: return new KQ_Recent_ItemSystemMsgWidget(index, nullptr);
    case ITEM_TYPE_RECENT_MULTI_CHAT: return new KQ_Recent_ItemMultiChatWidget(index, nullptr);
    default: return nullptr;
    }
}

// Makes a new model on each call, hands it to the base class with setModel() and returns what the
// base class then reports as its model.
KQ_Common_AbstractItemModel* KQ_Recent_RecentViewFctory::createModel()
{
    setModel(new KQ_Model_RecentModel(nullptr));
    return model();
}

QWidget* KQ_Recent_RecentViewFctory::createView()
{
    return new KQ_Recent_WRecentView(nullptr);
}
