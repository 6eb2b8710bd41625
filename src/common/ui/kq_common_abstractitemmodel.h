#pragma once

#include <QAbstractItemModel>
#include <QSharedPointer>

class KQ_Common_AbstractItemData;
class KQ_Common_AbstractItemNode;

// Base of the tree and list models: rows are nodes that hold item data. data() answers nothing;
// derived models that show text answer it from the item data themselves.
class KQ_Common_AbstractItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit KQ_Common_AbstractItemModel(QObject* parent = nullptr);
    ~KQ_Common_AbstractItemModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Qt's own itemData (the roles of an index) stays reachable on const models.
    using QAbstractItemModel::itemData;
    // The row's item data; null in the base.
    virtual QSharedPointer<KQ_Common_AbstractItemData> itemData(const QModelIndex& index);
    virtual KQ_Common_AbstractItemNode* nodeFromIndex(const QModelIndex& index) const = 0;

    // The item data of an index of any model: null unless the model is one of these (table
    // models therefore give null). Row widgets and view factories read their row through it.
    static QSharedPointer<KQ_Common_AbstractItemData> itemDataOf(const QModelIndex& index);
};
