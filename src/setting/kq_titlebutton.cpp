/*
 * Keeps two image paths and a position, and on each repaint loads the image for the current
 * checked state and draws it over what QPushButton has painted.
 */
#include "kq_titlebutton.h"

#include <QPainter>
#include <QPixmap>

KQ_TitleButton::KQ_TitleButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
}

KQ_TitleButton::~KQ_TitleButton() = default;

void KQ_TitleButton::setIcons(const QString& normal, const QString& checked, int x, int y)
{
    m_normal = normal;
    m_checked = checked.isEmpty() ? normal : checked;
    m_imagePos = QPoint(x, y);
    // Schedules a repaint, so new images show at once.
    update();
}

void KQ_TitleButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    const QString image = isChecked() ? m_checked : m_normal;
    if (image.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(m_imagePos, QPixmap(image));
}
