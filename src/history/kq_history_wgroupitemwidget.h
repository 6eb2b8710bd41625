#pragma once

#include "kq_common_abstractitemwidget.h"

#include <QPersistentModelIndex>
#include <QSharedPointer>

class KQ_Model_ContactGroupItemData;
class QLabel;

// A node with children in the history tree: a top node ("联系人", "陌生人", ...) or a contact
// group with its count. A left release toggles the node; the arrow's "Style" property (true while
// closed) tells the style sheet which way it points.
class KQ_History_WGroupItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WGroupItemWidget(const QModelIndex& index, int childCount, bool startExpanded, bool isTop, QWidget* parent = nullptr);
    ~KQ_History_WGroupItemWidget() override;

    void toggle();
    // Points the arrow as the node stands (open or closed), without asking the tree for anything.
    void showOpen(bool open);

signals:
    void sigNodeEvent(QModelIndex index, bool expand);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPersistentModelIndex nodeIndex;
    int childCount = 0;
    QSharedPointer<KQ_Model_ContactGroupItemData> groupData;
    QString topName;
    QLabel* m_nodePicLab = nullptr;
    QLabel* m_groupInfoLab = nullptr;
};
