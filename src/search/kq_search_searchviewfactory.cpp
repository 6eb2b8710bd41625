/*
 * Assembles the search result panel and creates the widgets for its rows. createCompsiteView makes
 * the panel, puts the list into it, then creates the model and hands it to the list, and keeps the
 * panel for later calls. Row widgets are made on request from a model index, after checking that
 * the index belongs to a list model and holds a search row.
 */
#include "kq_search_searchviewfactory.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_instancemgr.h"
#include "kq_common_listmodel.h"
#include "kq_model_searchmodel.h"
#include "kq_search_contactitemwidget.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"

#include <QDebug>

namespace {

// Both bounds are inclusive: 29 and 33 still get a row widget, 28 and 34 don't.
constexpr int kFirstSearchRow = 29;
constexpr int kLastSearchRow = 33;

} // namespace

KQ_Search_SearchViewFactory::KQ_Search_SearchViewFactory(QObject* parent)
    : KQ_Common_MVDFactory(parent)
{
}

KQ_Search_SearchViewFactory::~KQ_Search_SearchViewFactory() = default;

QSharedPointer<KQ_Search_SearchViewFactory> KQ_Search_SearchViewFactory::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Search_SearchViewFactory>();
}

QWidget* KQ_Search_SearchViewFactory::createCompsiteView(QWidget* parent)
{
    // Set only after every step has succeeded, so a failed attempt leaves it empty and the next
    // call builds anew.
    if (m_compsiteView)
        return m_compsiteView;
    auto* panel = new KQ_Search_WSearchCompsiteView(parent);
    auto* view = qobject_cast<KQ_Search_WSearchView*>(createView());
    if (!view) {
        delete panel;
        return nullptr;
    }
    // The list is in the panel before the model exists, which is why the panel looks its model up
    // later, on first use.
    panel->setView(view);
    KQ_Common_AbstractItemModel* model = createModel();
    if (!model) {
        qDebug() << "KQ_Search_SearchViewFactory::createCompsiteView"
                 << "model is null####";
        delete panel;
        return nullptr;
    }
    view->setModel(model);
    m_compsiteView = panel;
    return panel;
}

KQ_Common_AbstractItemModel* KQ_Search_SearchViewFactory::createModel()
{
    // The model is handed to the base class and read back from there, so the caller gets the one
    // the factory holds.
    setModel(new KQ_Model_SearchModel(nullptr));
    return model();
}

QWidget* KQ_Search_SearchViewFactory::createView()
{
    return new KQ_Search_WSearchView(nullptr);
}

QWidget* KQ_Search_SearchViewFactory::createItemWidget(const QModelIndex& index)
{
    return createItemWidget(index, nullptr);
}

QWidget* KQ_Search_SearchViewFactory::createItemWidget(const QModelIndex& index, QWidget*)
{
    // An invalid index has no model, so the cast yields null and such an index is turned away here
    // too.
    if (!qobject_cast<const KQ_Common_ListModel*>(index.model()))
        return nullptr;
    const QSharedPointer<KQ_Common_AbstractItemData> item = KQ_Common_AbstractItemModel::itemDataOf(index);
    if (!item || item->type() < kFirstSearchRow || item->type() > kLastSearchRow)
        return nullptr;
    return new KQ_Search_ContactItemWidget(index, nullptr);
}
