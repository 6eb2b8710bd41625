#pragma once

#include "datastruct.h"
#include "kq_common_tablemodel.h"

#include <QVector>

// The preview table of a contact import: one row per contact read from the file (group, name,
// mobile number, department) with the check mark that says whether it is imported, and the
// header box that sets every row at once. The rows and titles are kept here, not in the base.
class KQ_Model_LoadTabelModel : public KQ_Common_TableModel
{
    Q_OBJECT

public:
    explicit KQ_Model_LoadTabelModel(QObject* parent = nullptr);
    ~KQ_Model_LoadTabelModel() override;

    // Shares the given rows (copied on the first write).
    void setContactList(QVector<Datastruct> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
    // Inverts the import flag of one row; rows outside the table are ignored.
    void slotChangeCheckState(int row);
    // Inverts the header box and gives every row its new state.
    void slotHeadBoxChecked();

private:
    void writeRow(int row, const Datastruct& value);

    QVector<Datastruct> m_contacts;
    QVector<QString> m_titles;
    bool m_headChecked;
};
