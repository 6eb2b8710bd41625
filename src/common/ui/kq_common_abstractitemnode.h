#pragma once

#include <QSharedPointer>
#include <QVariant>

class KQ_Common_AbstractItemData;

// A row node of the model bases: it holds the row's item data by shared pointer. Not a QObject.
class KQ_Common_AbstractItemNode
{
public:
    KQ_Common_AbstractItemNode();
    virtual ~KQ_Common_AbstractItemNode();

    KQ_Common_AbstractItemNode(const KQ_Common_AbstractItemNode&) = delete;
    KQ_Common_AbstractItemNode& operator=(const KQ_Common_AbstractItemNode&) = delete;

    // The item data's own data(role); invalid while the node holds none.
    virtual QVariant data(int role) const;

    QSharedPointer<KQ_Common_AbstractItemData> itemData() const { return m_itemData; }
    void setItemData(QSharedPointer<KQ_Common_AbstractItemData> itemData);

private:
    QSharedPointer<KQ_Common_AbstractItemData> m_itemData;
};
