#pragma once

#include "kq_common_qsswindow.h"
#include "kq_im_groupverification.h"

#include <QString>

class QLabel;
class QPushButton;
class QTimer;

// The prompt of a newly arrived group-verification message: a group administrator's invitation
// to the user, or somebody's request to join a group the user administers. "接受" and "拒绝"
// answer the IM service at once and close it; the close button, Enter or Return and the
// 30000 ms time-out (paused while the mouse rests on it) close it unanswered.
class KQ_IM_WPromptDoubleKey : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    static constexpr int CloseAfterMs = 30000;

    explicit KQ_IM_WPromptDoubleKey(QString globalMsgId, QWidget* parent = nullptr);
    ~KQ_IM_WPromptDoubleKey() override;

    QString globalMsgId() const { return m_globalMsgId; }
    bool isInvitation() const { return m_answer.isInvitation(); }
    QString requesterAccount() const { return m_answer.requester(); }
    QTimer* closeTimer() const { return m_closeTimer; }

public slots:
    void slotClickOnOk();
    void slotClickOnCancel();
    void slotClickOnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void initUi();
    void fill(const QString& content);

    QString m_globalMsgId;
    KQ_IM_GroupVerification m_answer;
    QTimer* m_closeTimer = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* m_labelPic = nullptr;
    QLabel* m_labelGroupName = nullptr;
    QLabel* m_labelMsg = nullptr;
    QLabel* m_labelAdditionalInfo = nullptr;
    QPushButton* m_btnLine = nullptr;
    QPushButton* m_btnAccept = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
