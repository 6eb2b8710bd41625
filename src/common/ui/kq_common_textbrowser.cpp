/*
 * Turns mouse events into the two signals and filters resource requests. A press stores its
 * position and sets m_pressed, moves test both before asking for a scroll, and a release or
 * leaving the widget clears the flag. Each mouse handler also calls QTextBrowser, which does the
 * actual selecting.
 */
#include "kq_common_textbrowser.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QVariant>
#include <QTextCursor>

#include <memory>

KQ_Common_TextBrowser::KQ_Common_TextBrowser(QWidget* parent)
    : QTextBrowser(parent)
    , m_pressed(false)
    , m_pressPos(0, 0)
{
}

KQ_Common_TextBrowser::~KQ_Common_TextBrowser() = default;

QVariant KQ_Common_TextBrowser::loadResource(int type, const QUrl& name)
{
    const bool own = name.scheme() == QLatin1String("qrc")
                     || (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/")));
    if (!own)
        return QVariant();
    return QTextBrowser::loadResource(type, name);
}

void KQ_Common_TextBrowser::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->position().toPoint();
    m_pressed = true;
    QTextBrowser::mousePressEvent(event);
    // The row and the list behind the browser see the press too.
    event->ignore();
}

void KQ_Common_TextBrowser::leaveEvent(QEvent* event)
{
    m_pressed = false;
    QTextBrowser::leaveEvent(event);
}

void KQ_Common_TextBrowser::mouseMoveEvent(QMouseEvent* event)
{
    const int y = event->position().toPoint().y();
    QWidget* third = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget()->parentWidget() : nullptr;
    // With third 400 high, y must exceed 370, still lie inside this widget and be below the press
    // point, so an upward drag never asks for a scroll.
    if (third && y > third->height() - 30 && m_pressed && y < height() && y > m_pressPos.y())
        emit sigMoveScroller();
    QTextBrowser::mouseMoveEvent(event);
}

void KQ_Common_TextBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    // The selection is read before the base handler runs, since that handler may change it.
    if (event->button() == Qt::LeftButton && textCursor().hasSelection()) {
        const std::unique_ptr<QMimeData> mime(createMimeDataFromSelection());
        QString text = mime && mime->hasText() ? mime->text() : QString();
        if (!text.isSimpleText() && mime && mime->hasHtml())
            text = mime->html();
        emit sigSelectText(text);
    }
    QTextBrowser::mouseReleaseEvent(event);
}
