/*
 * Shows one node with children in the history tree as an arrow and a caption, both built once in
 * the constructor from the item behind the index. The arrow's "Style" property holds the open or
 * closed state. toggle() reads it, turns the arrow through showOpen() and then emits sigNodeEvent
 * with the wanted state, while showOpen() alone changes the picture without a signal.
 */
#include "kq_history_wgroupitemwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_historygroupitemdata.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

KQ_History_WGroupItemWidget::KQ_History_WGroupItemWidget(const QModelIndex& index, int count, bool startExpanded, bool isTop, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , nodeIndex(index)
    , childCount(count)
{
    const QSharedPointer<KQ_Common_AbstractItemData> item = KQ_Common_AbstractItemModel::itemDataOf(index);
    if (isTop) {
        const auto top = qSharedPointerObjectCast<KQ_Model_HistoryGroupItemData>(item);
        if (!top) {
            // An item of another type leaves the row without labels, which is why toggle() and
            // showOpen() test m_nodePicLab first.
            qDebug() << "KQ_History_WGroupItemWidget::KQ_History_WGroupItemWidget" << "translate groupData failed";
            return;
        }
        topName = top->name();
    } else {
        groupData = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(item);
        if (!groupData) {
            qDebug() << "KQ_History_WGroupItemWidget::KQ_History_WGroupItemWidget" << "translate groupData failed";
            return;
        }
    }
    m_nodePicLab = new QLabel(this);
    m_nodePicLab->setObjectName(QStringLiteral("m_nodePicLab"));
    m_nodePicLab->setProperty("Style", !startExpanded);
    m_nodePicLab->setEnabled(!startExpanded);
    m_groupInfoLab = new QLabel(this);
    m_groupInfoLab->setObjectName(QStringLiteral("m_groupInfoLab"));
    m_groupInfoLab->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(isTop ? 12 : 22, 0, 0, 0);
    layout->addWidget(m_nodePicLab);
    layout->addSpacing(10);
    layout->addWidget(m_groupInfoLab);
    // A group "Friends" with 12 children reads "Friends (12)". groupData is null for a top node,
    // so it may be read in the second branch alone.
    m_groupInfoLab->setText(isTop ? topName : QStringLiteral("%1 (%2)").arg(groupData->name()).arg(childCount));
}

KQ_History_WGroupItemWidget::~KQ_History_WGroupItemWidget() = default;

void KQ_History_WGroupItemWidget::toggle()
{
    if (!m_nodePicLab)
        return;
    // "Style" is true while closed, so the value read is also the new open state: true opens the
    // node, false closes it.
    const bool collapsed = m_nodePicLab->property("Style").toBool();
    showOpen(collapsed);
    emit sigNodeEvent(nodeIndex, collapsed);
}

void KQ_History_WGroupItemWidget::showOpen(bool open)
{
    if (!m_nodePicLab || m_nodePicLab->property("Style").toBool() == !open)
        return;
    m_nodePicLab->setProperty("Style", !open);
    m_nodePicLab->setEnabled(!open);
    // Qt does not evaluate property selectors again when a dynamic property changes, so the style
    // has to be reapplied.
    repolishWidget(m_nodePicLab);
}

void KQ_History_WGroupItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        toggle();
}
