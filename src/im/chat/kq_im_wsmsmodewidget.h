#pragma once

#include "kq_common_qsswidget.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

// The banner "SMS mode is on" above the input tool bar of a chat window in SMS mode; its close
// button hides it and gives its 30 px back to the message view.
class KQ_IM_WSmsModeWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WSmsModeWidget(QWidget* chatWindow);
    ~KQ_IM_WSmsModeWidget() override;

    QPushButton* closeButton() const { return m_btnClose; }

public slots:
    void slotBtnCloseClicked();

private:
    QLabel* m_labelSmsMode = nullptr;
    QPushButton* m_btnClose = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QWidget* m_chatWindow = nullptr;
};
