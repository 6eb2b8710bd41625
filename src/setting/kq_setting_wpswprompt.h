#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QPushButton;

// The small modal box that reports the result of a password change.
class KQ_Setting_WPswPrompt : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Setting_WPswPrompt(QWidget* parent = nullptr);
    ~KQ_Setting_WPswPrompt() override;

    void setTipText(QString text);

private:
    QPushButton* m_closeBtn = nullptr;
    QLabel* m_tips = nullptr;
    QPushButton* m_sureBtn = nullptr;
};
