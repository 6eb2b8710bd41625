#pragma once

#include "kq_common_qssdialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Asks what the main window's close button should do: minimise the window to the tray or close
// the program, with a box to stop asking. OK stores the choice ("KQ_MAINFRAME/set-hide"); the box
// writes "KQ_MAINFRAME/set-closeprompt" at every click, also when the dialog is then cancelled.
class KQ_MainFrame_WSetExitPrompt : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_MainFrame_WSetExitPrompt(QWidget* parent = nullptr);
    ~KQ_MainFrame_WSetExitPrompt() override;

    // True when the exit choice is not selected.
    bool isMinimizeChosen() const;

public slots:
    void slotClose();
    void slotOK();
    void slotCancel();
    void slotSelectClose();
    void slotSelectHide();
    void slotSetPrompt();

private:
    void initUi();
    void retranslateUi();

    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QLabel* m_Segmentation = nullptr;
    QRadioButton* m_closeCheck = nullptr;
    QRadioButton* m_minCheck = nullptr;
    QCheckBox* m_notPromptCheck = nullptr;
};
