#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>

class QLabel;
class QPushButton;
class KQ_Common_WSpacer;

// The title strip of the frameless meeting windows: the title, minimise and close buttons, and a
// left-button drag that moves the window (through sigMove when the bar has a parent).
class KQ_Meeting_WCreateTitleBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Meeting_WCreateTitleBar(QWidget* parent = nullptr);
    ~KQ_Meeting_WCreateTitleBar() override;

    void setTitle(QString text);

signals:
    void sigShowMin();
    void sigClose();
    void sigMove(QPoint offset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The last global position of a left-button drag; (0, 0) = no drag.
    QPoint pressPos;
    QLabel* m_titleLable;
    KQ_Common_WSpacer* m_titleToBtn;
    QPushButton* m_minButton;
    QPushButton* m_closeButton;
    QLabel* m_bottomLine;
};
