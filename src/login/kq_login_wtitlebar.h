#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>

class QHBoxLayout;
class QPushButton;

// The strip at the top of the login window with its minimise and close buttons. A drag that
// starts on it does not move the window: it takes the left press itself.
class KQ_Login_WTitleBar : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Login_WTitleBar(QWidget* parent = nullptr);
    ~KQ_Login_WTitleBar() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigminWindow();
    void sigexitWindow();
    void sigmoveWindow(QPoint point);
    void sigTitleMove(QPoint point);
    void sigCloseUserList();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QHBoxLayout* m_layout;
    QPushButton* m_minbutton;
    QPushButton* m_exitbutton;
    int m_dragOffsetX = 0;
    int m_dragOffsetY = 0;
};
