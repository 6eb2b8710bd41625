#pragma once

#include <QPushButton>

// A push button that reports hover, left double clicks and right presses as signals.
class KQ_Common_Button : public QPushButton
{
    Q_OBJECT

public:
    explicit KQ_Common_Button(QWidget* parent = nullptr);

signals:
    void sigEnterEvent();
    void sigLeaveEvent();
    void sigDoubleClicked();
    void sigRightPressEvent();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
