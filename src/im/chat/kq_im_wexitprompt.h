#pragma once

#include "kq_common_qssdialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class KQ_Common_WSpacer;

// Asks what closing a merged chat means: the current chat or all of them, and whether to ask
// again. The choice confirmed with OK is stored and preselected next time; "下次不再提醒" is stored
// the moment it is ticked.
class KQ_Im_WExitPrompt : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Im_WExitPrompt(QWidget* parent = nullptr);
    ~KQ_Im_WExitPrompt() override;

    bool closeAllChecked() const;
    QRadioButton* closeAllCheck() const { return m_closeAllCheck; }
    QRadioButton* closeCurrentCheck() const { return m_closeCurCheck; }
    QCheckBox* notPromptCheck() const { return m_notPromptCheck; }
    QPushButton* okButton() const { return m_okBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }

public slots:
    void slotClose();
    void slotOK();
    void slotCancel();
    void slotSelectClose();
    void slotSelectHide();
    void slotSetPrompt();

private:
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QLabel* m_Segmentation = nullptr;
    QRadioButton* m_closeAllCheck = nullptr;
    QRadioButton* m_closeCurCheck = nullptr;
    QCheckBox* m_notPromptCheck = nullptr;
};
