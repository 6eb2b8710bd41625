#pragma once

#include "kq_common_abstractitemwidget.h"
#include "zelq.h"

class QLabel;

// A fixed chat group or a multi-party chat in the history tree; a chat the user has left says so.
class KQ_History_WGroupWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WGroupWidget(const QModelIndex& index, int itemType, QWidget* parent = nullptr);
    ~KQ_History_WGroupWidget() override;

    ZELQ_INT historyKind() const;
    // The history kind of a row of that item type: 3 for a fixed group, 2 for a multi-party chat.
    static ZELQ_INT historyKindOf(int itemType);
    QString groupIdentifier() const { return groupId; }

private:
    QString groupId;
    QString groupName;
    int isMember = 0;
    int itemType = 0;
    QLabel* m_headLab = nullptr;
    QLabel* m_groupInfoLab = nullptr;
};
