#pragma once

#include <QLabel>
#include <QPoint>

// A label that can be dragged with the left button: it reports each movement as a global
// distance and the end of the drag.
class KQ_Common_MoveLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KQ_Common_MoveLabel(QWidget* parent = nullptr);
    ~KQ_Common_MoveLabel() override;

signals:
    void sigMove(QPoint distance);
    void sigRleaseMouse();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // (0, 0) means no drag.
    QPoint m_lastPos;
    bool m_pressed;
};
