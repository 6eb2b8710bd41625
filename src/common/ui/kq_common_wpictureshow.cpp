#include "kq_common_wpictureshow.h"

#include <QMouseEvent>
#include <QPainter>

KQ_Common_WPictureShow::KQ_Common_WPictureShow(QPixmap picture, QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
    , m_picture(std::move(picture))
    , m_lastPos(0, 0)
{
    setCursor(Qt::SizeAllCursor);
}

KQ_Common_WPictureShow::~KQ_Common_WPictureShow() = default;

void KQ_Common_WPictureShow::setPixmap(QPixmap picture)
{
    m_picture = std::move(picture);
    update();
}

void KQ_Common_WPictureShow::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }
    KQ_Common_QssWidget::paintEvent(event);
}

void KQ_Common_WPictureShow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_lastPos = event->globalPosition().toPoint();
        event->accept();
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_Common_WPictureShow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        const QPoint global = event->globalPosition().toPoint();
        move(pos() + (global - m_lastPos));
        m_lastPos = global;
        event->accept();
    }
    KQ_Common_QssWidget::mouseMoveEvent(event);
}
