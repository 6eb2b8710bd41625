#pragma once

#include <QDialog>
#include <QPoint>

// Base of the client's own dialogs: frameless, translucent, dragged with the left button by its
// own surface, repainted at once after a change of window state.
class KQ_Common_QssDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KQ_Common_QssDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KQ_Common_QssDialog() override;

public slots:
    void setMarginWidth(int width);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    // (0, 0) stands for no drag.
    QPoint m_dragPoint;
};
