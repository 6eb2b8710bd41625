#pragma once

#include "kq_common_qsswidget.h"

class QLabel;
class QPushButton;

// What the audio panel and the video control strip share until the call Parts are built: a line
// with the call's state and a hang-up button.
class KQ_IM_WCallPanel : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WCallPanel(QWidget* parent = nullptr);
    ~KQ_IM_WCallPanel() override;

    // The x position of the dial button's pop-up inside the panel; 0 without a dial button.
    int dialPadX() const;
    QString stateText() const;

signals:
    void sigReCall();
    void sigTermCall();
    void sigCloseIM();

public slots:
    // Shows the control state's call state of the panel's chat window.
    void slotCallStateChanged();

private:
    QLabel* m_stateLabel;
    QPushButton* m_hangUpButton;
};
