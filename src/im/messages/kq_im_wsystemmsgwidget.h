#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class KQ_Im_WSystemMsgView;
class QLabel;
class QPushButton;

// The system-message window: every message of the system chat (announcements, invitations and
// join requests, answered in their rows), older ones on request, and a button that asks for the
// history window. The chat-window manager keeps at most one and deletes it on sigClose.
class KQ_IM_WSystemMsgWidget : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_IM_WSystemMsgWidget(QWidget* parent = nullptr);
    ~KQ_IM_WSystemMsgWidget() override;

    KQ_Im_WSystemMsgView* view() const { return m_pSystemMsgView; }
    QPushButton* historyButton() const { return m_btnHistory; }
    QPushButton* minimiseButton() const { return m_minButton; }
    QPushButton* closeButton() const { return m_closeButton; }

signals:
    // The user closed the window; the manager then deletes it.
    void sigClose();
    void sigShowHistory(QString account);

public slots:
    void slotBtnHistoryClicked();

private:
    void initUi();
    void retranslateUi();

    KQ_Im_WSystemMsgView* m_pSystemMsgView = nullptr;
    QPushButton* m_minButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_btnHistory = nullptr;
    QLabel* m_labelTitleName = nullptr;
};
