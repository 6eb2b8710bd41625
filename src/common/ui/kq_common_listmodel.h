#pragma once

#include <QList>

#include "kq_common_abstractitemmodel.h"

// Base of the list models: one column of owned row nodes. Appending is silent; removals tell
// the views. Derived models announce their own insertions.
class KQ_Common_ListModel : public KQ_Common_AbstractItemModel
{
    Q_OBJECT

public:
    explicit KQ_Common_ListModel(QObject* parent = nullptr);
    ~KQ_Common_ListModel() override;

    // Valid for 0 <= row < rowCount(); the column and the parent play no part.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    // The number of rows under the root; a row has no children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    using KQ_Common_AbstractItemModel::itemData;
    QSharedPointer<KQ_Common_AbstractItemData> itemData(const QModelIndex& index) override;
    // The node of a valid index of this model; null otherwise.
    KQ_Common_AbstractItemNode* nodeFromIndex(const QModelIndex& index) const override;

    // Appends a row holding the item data, without telling the views.
    virtual void appendItemData(QSharedPointer<KQ_Common_AbstractItemData> itemData);

    // Removes one row (views told); rows out of range are ignored.
    void removeRowAt(int row);
    // Removes every row (views told); nothing at all for an empty model.
    void removeAll();

protected:
    // Ends a re-order the caller began with layoutAboutToBeChanged(): the rows take the given
    // order (the same nodes), persistent indexes follow their rows, and the views are told.
    void applyRowOrder(const QList<KQ_Common_AbstractItemNode*>& order);

    QList<KQ_Common_AbstractItemNode*> m_rows;
};
