#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QPersistentModelIndex>

class KQ_Common_TextBrowser;
class QLabel;

// A stored system notice: its kind, time and text (shown as plain text).
class KQ_History_WSystemMsgItem : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WSystemMsgItem(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_History_WSystemMsgItem() override;

    void refreshItem() override;
    // The time a notice row shows: its stored UTC time in local time, or now when unreadable.
    static QString timeText(const XS_ImHistoryData& data);
    // The row's record from the system-message row data; false without one.
    static bool recordOf(const QModelIndex& index, XS_ImHistoryData& out, ZELQ_ULONG* total = nullptr);

private:
    QPersistentModelIndex m_index;
    XS_ImHistoryData m_data;
    QLabel* m_labelType = nullptr;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelTime = nullptr;
    KQ_Common_TextBrowser* m_textBrowerNote = nullptr;
    QWidget* m_midWidget = nullptr;
};
