/*
 * Declares the row widget for an enterprise notice, which keeps its place in the model and can
 * reload its texts from there.
 */
#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QPersistentModelIndex>

class QLabel;

// A stored enterprise notice: its kind, time, title and text.
class KQ_History_WSystemMsgCompanyItem : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WSystemMsgCompanyItem(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_History_WSystemMsgCompanyItem() override;

    void refreshItem() override;

private:
    // Persistent, so it still points at the same row after rows are inserted or removed above it.
    QPersistentModelIndex m_index;
    XS_ImHistoryData m_data;
    QLabel* m_labelType = nullptr;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelTime = nullptr;
    QLabel* m_labelNote = nullptr;
    QWidget* m_midWidget = nullptr;
};
