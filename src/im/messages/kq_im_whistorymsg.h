#pragma once

#include "kq_common_abstractitemwidget.h"

#include <QPersistentModelIndex>

class QToolButton;

// The row at the top of a chat's message list that loads older messages (item type 11): one
// centred "查看更多" button. The list turns its signal into the model's load-more.
class KQ_IM_WhistoryMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_IM_WhistoryMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_WhistoryMsg() override;

    QToolButton* button() const { return m_historyBtn; }

signals:
    void sigGetMoreMsg();

protected:
    // The same row under another object name and style sheet (the system messages' list).
    KQ_IM_WhistoryMsg(const QModelIndex& index, QWidget* parent, const QString& name, const QString& sheet);

private:
    QPersistentModelIndex m_index;
    QToolButton* m_historyBtn;
};
