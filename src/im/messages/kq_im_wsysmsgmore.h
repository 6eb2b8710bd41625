#pragma once

#include "kq_common_abstractitemwidget.h"

#include <QPersistentModelIndex>

class QToolButton;

// The "查看更多" row at the top of the system-message list: a click asks for older messages.
class KQ_IM_WSysMsgMore : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WSysMsgMore(QModelIndex index, QWidget* parent = nullptr);
    ~KQ_IM_WSysMsgMore() override;

    QToolButton* button() const { return m_historyBtn; }

signals:
    void sigGetMoreMsg();

private:
    QPersistentModelIndex m_index;
    QToolButton* m_historyBtn;
};
