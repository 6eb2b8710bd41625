#pragma once

#include <QLabel>
#include <QPoint>

// The label that carries the picture of the avatar editor and reports drags of it.
class KQ_Setting_WImgLabel : public QLabel
{
    Q_OBJECT
public:
    explicit KQ_Setting_WImgLabel(QWidget* parent = nullptr);
    ~KQ_Setting_WImgLabel() override;

signals:
    // The global distance moved since the last report.
    void sigMove(QPoint distance);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint m_lastPos;   // (0, 0): no drag
};
