#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QPushButton;
class KQ_Common_QssWidget;

// Asks to confirm closing a chat window, logging out or exiting while a call, a file transfer or
// an unsent message would be lost. exec() returns 1 only for OK.
class KQ_Common_WExitPrompt : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Common_WExitPrompt(QWidget* parent = nullptr);

    // 0-2 exit, 3-5 log out, 6-8 close window; in each group: call or conference running,
    // file transfer running, unsent message. Other types keep the current text.
    void setPromptType(int type);
    // Close reasons 6 (call), 7 (file transfer), 8 (unsent message); other reasons: no text.
    void setExitPromptType(int reason);
    void setLogoutPromptType(int reason);

private slots:
    void slotClose();
    void slotOK();
    void slotCancel();

private:
    QLabel* m_exitHint;
    QLabel* m_Segmentation;
    QPushButton* m_closeBtn;
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
    KQ_Common_QssWidget* m_closeToinfo;
    KQ_Common_QssWidget* m_infoToSegmentation;
};
