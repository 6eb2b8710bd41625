/*
 * Assembles the groups tab from a page, a list view and a model, and makes the widget for each
 * row. createCompsiteView creates the three in that order, joins them, and remembers the page only
 * once all of them exist.
 */
#include "kq_group_groupviewfactory.h"

#include "kq_common_instancemgr.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_wgroupcompsiteview.h"
#include "kq_group_wgroupview.h"
#include "kq_model_groupmodel.h"

KQ_Group_GroupViewFactory::KQ_Group_GroupViewFactory(QObject* parent)
    : KQ_Common_MVDFactory(parent)
{
}

KQ_Group_GroupViewFactory::~KQ_Group_GroupViewFactory() = default;

QSharedPointer<KQ_Group_GroupViewFactory> KQ_Group_GroupViewFactory::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Group_GroupViewFactory>();
}

QWidget* KQ_Group_GroupViewFactory::createCompsiteView(QWidget* parent)
{
    // Later calls return the same page and ignore the parent they are given.
    if (m_compsiteView)
        return m_compsiteView;
    auto* page = new KQ_Group_WGroupCompsiteView(parent);
    QWidget* view = createView();
    if (!view) {
        // m_compsiteView is still unset on either failure path, so the next call tries again from
        // the start.
        delete page;
        return nullptr;
    }
    view->setObjectName(QStringLiteral("KQ_Group_View"));
    page->setView(view);
    KQ_Common_AbstractItemModel* model = createModel();
    if (!model) {
        delete page;
        return nullptr;
    }
    static_cast<KQ_Group_WGroupView*>(view)->setModel(model);
    m_compsiteView = page;
    // Initialised last, when the view is already attached to the model.
    if (auto* groups = qobject_cast<KQ_Model_GroupModel*>(model))
        groups->init();
    return page;
}

KQ_Common_AbstractItemModel* KQ_Group_GroupViewFactory::createModel()
{
    setModel(new KQ_Model_GroupModel(nullptr));
    return model();
}

QWidget* KQ_Group_GroupViewFactory::createView()
{
    return new KQ_Group_WGroupView(nullptr);
}

QWidget* KQ_Group_GroupViewFactory::createItemWidget(const QModelIndex& index, QWidget* parent)
{
    // Every row of the group model is a group (item type 25).
    return new KQ_Group_GroupItemWidget(index, parent);
}
