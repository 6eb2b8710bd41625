#pragma once

#include "kq_common_abstractitemwidget.h"
#include "kq_im_groupverification.h"
#include "xs_im.h"

#include <QPersistentModelIndex>

class KQ_Common_ElidedLabel;
class QLabel;
class QPushButton;

// A row of the system-message list for a group-verification message: the group, who invites or
// asks (with the requester's own words), and either the two answers of a pending message or its outcome ("已接受", "已拒绝").
// The row changes only when the service reports a successful answer.
class KQ_Im_WSystemMsgGroupItem : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_Im_WSystemMsgGroupItem(QModelIndex index, QWidget* parent = nullptr);
    ~KQ_Im_WSystemMsgGroupItem() override;

    bool isInvitation() const { return m_answer.isInvitation(); }
    QString requesterAccount() const { return m_answer.requester(); }

public slots:
    void slotBtnNotAcceptClicked();
    void slotBtnAcceptClicked();
    void slotAcceptInvitationRst(ZELQ_INT result);
    void slotRejectInvitationRst(ZELQ_INT result);
    void slotAcceptRequestRst(ZELQ_INT result);
    void slotRejectRequestRst(ZELQ_INT result);

private:
    void initUi();
    void showOutcome(const QString& text);

    QPersistentModelIndex m_index;
    XS_ImSystemInfo m_info;
    KQ_IM_GroupVerification m_answer;
    QLabel* m_labelType = nullptr;
    QLabel* m_labelTime = nullptr;
    QLabel* m_labelTitlePng = nullptr;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelNote = nullptr;
    // A join request's additional information, on a line of its own; hidden for an invitation.
    KQ_Common_ElidedLabel* m_labelAdditionalInfo = nullptr;
    QPushButton* m_btnAccept = nullptr;
    QPushButton* m_btnNotAccept = nullptr;
    QLabel* m_labelAccepted = nullptr;
};
