/*
 * Static helpers that fetch a row's stored message and build its header label and bubble line; a
 * row constructor can stop before making widgets when messageOf fails.
 */
#include "kq_history_rowparts.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_model_historymsgitemdata.h"

#include <QHBoxLayout>
#include <QLabel>

bool KQ_History_RowParts::messageOf(const QModelIndex& index, XS_ImHistoryData& out)
{
    // The cast gives null for an index without item data or with another item type, and out is
    // then left untouched.
    const auto item = qSharedPointerObjectCast<KQ_Model_HistoryMsgItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!item)
        return false;
    item->data(out);
    return true;
}

QLabel* KQ_History_RowParts::headerLabel(QWidget* row, const char* name, Qt::Alignment alignment)
{
    auto* label = new QLabel(row);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setContextMenuPolicy(Qt::NoContextMenu);
    return label;
}

QHBoxLayout* KQ_History_RowParts::spacerLine(QWidget* widget, bool pushRight)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 0, 0);
    // The spacer takes the line's spare width, so it keeps the widget against the opposite edge.
    if (pushRight)
        line->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    line->addWidget(widget);
    if (!pushRight)
        line->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    return line;
}
