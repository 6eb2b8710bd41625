#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

class KQ_Common_AbstractItemData;
class KQ_Common_ListNode;

// Base of the table models: header labels (one per column) and owned row nodes. Derived models
// answer data() from their rows. Only removeAllRows tells the views; the other changes are silent.
class KQ_Common_TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit KQ_Common_TableModel(QObject* parent = nullptr);
    ~KQ_Common_TableModel() override;

    // The rows under the root; a row has no children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override = 0;
    // Left-aligned and vertically centred sections; the label for the horizontal display role.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    virtual void setHeaderLabels(QStringList labels);
    virtual void appendRowData(QSharedPointer<KQ_Common_AbstractItemData> itemData);
    virtual void prependRowData(QSharedPointer<KQ_Common_AbstractItemData> itemData);
    virtual void removeRowData(int row);
    // A row outside 0..rowCount() is taken as the nearer end.
    virtual void insertRowData(QSharedPointer<KQ_Common_AbstractItemData> itemData, int row);

    void removeAllRows();

    QStringList headerLabels() const { return m_headerLabels; }
    // The row's node; null out of range.
    KQ_Common_ListNode* rowNode(int row) const;
    QSharedPointer<KQ_Common_AbstractItemData> rowData(int row) const;

protected:
    QStringList m_headerLabels;
    QList<KQ_Common_ListNode*> m_rows;
};
