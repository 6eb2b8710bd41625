#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"
#include "zelq.h"

#include <QPersistentModelIndex>

class QLabel;
class QPushButton;

// A stored group-verification notice: an invitation to a group or a request to join one, with
// what became of it. The accept and refuse buttons only show a pending notice; they are disabled.
class KQ_History_WSystemMsgGroupItem : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WSystemMsgGroupItem(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_History_WSystemMsgGroupItem() override;

public slots:
    void slotBtnAcceptClicked();
    void slotBtnNotAcceptClicked();

private:
    void showNotice();

    QPersistentModelIndex m_index;
    XS_ImHistoryData m_data;
    ZELQ_ULONG m_total = 0;
    QLabel* m_labelType = nullptr;
    QLabel* m_labelTitlePng = nullptr;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelTime = nullptr;
    QLabel* m_labelNote = nullptr;
    QLabel* m_labelAccepted = nullptr;
    QPushButton* m_btnAccept = nullptr;
    QPushButton* m_btnNotAccept = nullptr;
    QWidget* m_midWidget = nullptr;
};
