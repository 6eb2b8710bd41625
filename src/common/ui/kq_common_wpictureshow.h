#pragma once

#include <QPixmap>
#include <QPoint>

#include "kq_common_qsswidget.h"

// The movable picture area of the picture viewer: it paints its picture and follows a left drag.
class KQ_Common_WPictureShow : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_WPictureShow(QPixmap picture, QWidget* parent = nullptr);
    ~KQ_Common_WPictureShow() override;

    void setPixmap(QPixmap picture);
    QPixmap pixmap() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    QPoint m_lastPos;
};
