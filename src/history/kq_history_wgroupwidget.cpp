/*
 * Shows one chat of the history tree as a head picture and a name, copied from the item at
 * construction, so later changes to the item do not reach the row. The item type given by the
 * caller picks the picture and the history kind.
 */
#include "kq_history_wgroupwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_model_historygroupgroupitemdata.h"

#include <QHBoxLayout>
#include <QLabel>

KQ_History_WGroupWidget::KQ_History_WGroupWidget(const QModelIndex& index, int type, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , itemType(type)
{
    const auto item = qSharedPointerObjectCast<KQ_Model_HistoryGroupGroupItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    // An index with another kind of item leaves the row blank, with an empty groupId.
    if (!item)
        return;
    const XS_ImGroup group = item->group();
    groupId = group.id;
    groupName = group.name;
    isMember = group.isMember;
    m_headLab = new QLabel(this);
    m_headLab->setObjectName(QStringLiteral("m_headLab"));
    m_headLab->setScaledContents(true);
    m_headLab->setProperty("Type", itemType == ITEM_TYPE_HISTORY_FIXED_GROUP ? 0 : 1);
    m_groupInfoLab = new QLabel(this);
    m_groupInfoLab->setObjectName(QStringLiteral("m_groupInfoLab"));
    m_groupInfoLab->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->addWidget(m_headLab);
    layout->addSpacing(10);
    layout->addWidget(m_groupInfoLab);
    // Set after the object names and "Type", so the selectors see final values and no repolish is
    // needed.
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wgroupwidget.qss")));
    m_groupInfoLab->setText(isMember ? groupName : tr("%1 (已退出)").arg(groupName));
}

KQ_History_WGroupWidget::~KQ_History_WGroupWidget() = default;

ZELQ_INT KQ_History_WGroupWidget::historyKind() const
{
    return historyKindOf(itemType);
}

ZELQ_INT KQ_History_WGroupWidget::historyKindOf(int itemType)
{
    // Static, so KQ_History_WMsgWidget can ask for a kind without building a row.
    return itemType == ITEM_TYPE_HISTORY_FIXED_GROUP ? 3 : 2;
}
