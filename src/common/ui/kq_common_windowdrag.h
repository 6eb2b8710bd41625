#pragma once

class QMouseEvent;
class QWidget;

// Moving a frameless window by dragging its body with the left button: a press away from the
// resize border remembers the global position, a move with only the left button held moves the
// window by the difference, a release forgets it. The window forwards its three mouse events.
class KQ_Common_WindowDrag
{
public:
    void press(QWidget* window, QMouseEvent* event);
    void move(QWidget* window, QMouseEvent* event);
    void release();
    bool isDragging() const;

private:
    // (0, 0) stands for no drag.
    int m_x = 0;
    int m_y = 0;
};
