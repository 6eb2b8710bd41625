/*
 * Serves the import preview from its own vector of contacts, with a selected flag in every row.
 * The base's row storage is not used, so rowCount, columnCount, data and headerData all answer
 * from the members here. Changes go through setContactList or writeRow, which wrap them in a model
 * reset so that views read everything again.
 */
#include "kq_model_loadtabelmodel.h"

#include <QIcon>

namespace {

constexpr int kColumns = 4;
// Kept as a plain int because it is returned in a QVariant, from which views read the alignment as
// a number.
const int kAlignment = int(Qt::AlignLeft | Qt::AlignVCenter);

} // namespace

KQ_Model_LoadTabelModel::KQ_Model_LoadTabelModel(QObject* parent)
    : KQ_Common_TableModel(parent)
    , m_titles{tr("分组"), tr("姓名"), tr("手机")}
    , m_headChecked(false)
{
}

KQ_Model_LoadTabelModel::~KQ_Model_LoadTabelModel() = default;

// The vector is taken by value and moved in, so handing it over copies no contacts.
void KQ_Model_LoadTabelModel::setContactList(QVector<Datastruct> rows)
{
    beginResetModel();
    m_contacts = std::move(rows);
    endResetModel();
}

int KQ_Model_LoadTabelModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children; a table view never asks, a tree-shaped check would nest forever.
    if (parent.isValid())
        return 0;
    return m_contacts.size();
}

int KQ_Model_LoadTabelModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return kColumns;
}

QVariant KQ_Model_LoadTabelModel::data(const QModelIndex& index, int role) const
{
    // The check against the vector's size comes before at(), which must not be called with a row
    // outside it.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != this || index.row() >= m_contacts.size())
        return QVariant();
    const Datastruct& row = m_contacts.at(index.row());
    switch (role) {
    case Qt::TextAlignmentRole:
        return kAlignment;
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return row.groupName;
        case 1:
            return row.contact.name;
        case 2:
            return row.contact.mobileNumber;
        case 3:
            return row.contact.department;
        default:
            return QVariant();
        }
    case Qt::UserRole:
        // The import flag travels in the user role; the check state role gives no value, so a view
        // draws no check box of its own.
        return row.selected;
    default:
        return QVariant();
    }
}

QVariant KQ_Model_LoadTabelModel::headerData(int section, Qt::Orientation, int role) const
{
    switch (role) {
    case Qt::TextAlignmentRole:
        return kAlignment;
    case Qt::DisplayRole:
        // There are three titles for four columns: the size check keeps section 3 from reading
        // past the end, and it gets no text.
        if (section >= 0 && section < m_titles.size())
            return m_titles.at(section);
        return QVariant();
    case Qt::DecorationRole:
        // The first section shows the header box in its current state, the others the separator
        // line.
        if (section == 0)
            return QIcon(m_headChecked ? QStringLiteral(":/image/etpcontact/f-list-box-selected.png")
                                       : QStringLiteral(":/image/etpcontact/f-list-box-select.png"));
        return QIcon(QStringLiteral(":/image/group/e-search-line.png"));
    default:
        return QVariant();
    }
}

// Does not check the row, so callers must pass one inside the vector.
void KQ_Model_LoadTabelModel::writeRow(int row, const Datastruct& value)
{
    beginResetModel();
    Datastruct& target = m_contacts[row];   // detaches from the dialog's vector
    target.groupName = value.groupName;
    target.selected = value.selected;
    target.contact = value.contact;
    endResetModel();
}

void KQ_Model_LoadTabelModel::slotChangeCheckState(int row)
{
    if (row < 0 || row >= m_contacts.size())
        return;
    // Works on a copy, so the stored row changes only inside writeRow's reset.
    Datastruct copy = m_contacts.at(row);
    copy.selected = !copy.selected;
    writeRow(row, copy);
}

// The rows take the header's new state and are not inverted one by one: with the header off and
// rows on, off, on, a click turns the header and all three rows on. Changing a single row does not
// touch the header box.
void KQ_Model_LoadTabelModel::slotHeadBoxChecked()
{
    m_headChecked = !m_headChecked;
    for (int row = 0; row < m_contacts.size(); ++row) {
        Datastruct copy = m_contacts.at(row);
        copy.selected = m_headChecked;
        writeRow(row, copy);
    }
}
