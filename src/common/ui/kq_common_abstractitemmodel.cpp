/*
 * Leads from a bare QModelIndex to the row's item data: itemDataOf finds the model behind the
 * index and calls its virtual itemData, which answers null unless a derived model overrides it.
 */
#include "kq_common_abstractitemmodel.h"

#include "kq_common_abstractitemdata.h"

KQ_Common_AbstractItemModel::KQ_Common_AbstractItemModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

KQ_Common_AbstractItemModel::~KQ_Common_AbstractItemModel() = default;

QVariant KQ_Common_AbstractItemModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

QSharedPointer<KQ_Common_AbstractItemData> KQ_Common_AbstractItemModel::itemData(const QModelIndex&)
{
    return QSharedPointer<KQ_Common_AbstractItemData>();
}

QSharedPointer<KQ_Common_AbstractItemData> KQ_Common_AbstractItemModel::itemDataOf(const QModelIndex& index)
{
    // Reading a row's item data changes nothing in the model.
    auto* model = const_cast<KQ_Common_AbstractItemModel*>(qobject_cast<const KQ_Common_AbstractItemModel*>(index.model()));
    // An invalid index ends here too: its model() is null and qobject_cast passes null through. So
    // does an index of a QSortFilterProxyModel, unless it is mapped to the source first.
    if (!model)
        return QSharedPointer<KQ_Common_AbstractItemData>();
    return model->itemData(index);
}
