#pragma once

#include "kq_common_abstractitemwidget.h"

#include <QPersistentModelIndex>

class QLabel;
class KQ_Model_ImMsgAbstractData;

// What the message rows share until the row Parts are built: the row's index and message, a
// sender line and one line of body text. Each row kind derives from it; the message view places
// the rows the factory makes.
class KQ_IM_WMsgRow : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_IM_WMsgRow(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_WMsgRow() override;

    QPersistentModelIndex index() const { return m_index; }

protected:
    // The row's message; null when the index holds none.
    QSharedPointer<KQ_Model_ImMsgAbstractData> message() const;
    void setBodyText(const QString& text);

private:
    QPersistentModelIndex m_index;
    QLabel* m_senderLabel;
    QLabel* m_bodyLabel;
};
