#include "kq_bubblelook.h"

#include "kq_rowfit.h"

#include <QImage>
#include <QRect>
#include <QWidget>

namespace {

// What is drawn in the part's place inside the bubble: the pixels that differ from the bubble's
// surface by more than unlike (red, green and blue differences summed).
QRect drawnIn(const QImage& face, const QRect& area, const QColor& surface, int unlike)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = face.pixelColor(x, y);
            if (qAbs(c.red() - surface.red()) + qAbs(c.green() - surface.green()) + qAbs(c.blue() - surface.blue()) > unlike)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

QString span(const char* what, const QRect& r)
{
    return QStringLiteral("%1 at (%2, %3) to (%4, %5)").arg(QLatin1String(what)).arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

QStringList KqBubbleLook::oneLineFaults(QWidget* row, QWidget* bubble, QWidget* text, QWidget* icon)
{
    const QImage face = row->grab().toImage();
    const QRect bubbleAt = KqRowFit::inRow(bubble, row);
    // Inside the bubble's edge, before anything it holds.
    const QColor surface = face.pixelColor(bubbleAt.left() + 4, bubbleAt.center().y());
    const QRect inside = bubbleAt.adjusted(2, 2, -2, -2);
    // Text is dark on the light bubble; an icon is anything unlike the surface.
    const QRect ink = drawnIn(face, KqRowFit::inRow(text, row) & inside, surface, 200);
    if (ink.isEmpty())
        return {QStringLiteral("no text is drawn in the bubble")};
    QStringList faults;
    const QString where = span("text", ink) + QStringLiteral(" in the ") + span("bubble", bubbleAt);
    const int above = ink.top() - bubbleAt.top();
    const int below = bubbleAt.bottom() - ink.bottom();
    // Middles 2 px apart at most.
    if (qAbs(above - below) > 4)
        faults << QStringLiteral("not in the middle: %1").arg(where);
    const int line = text->fontMetrics().lineSpacing();
    if (above >= line || below >= line)
        faults << QStringLiteral("a line's room or more beside the %1-px line: %2").arg(line).arg(where);
    if (icon) {
        const QRect drawn = drawnIn(face, KqRowFit::inRow(icon, row) & inside, surface, 60);
        if (drawn.isEmpty())
            faults << QStringLiteral("no icon is drawn");
        else if (drawn.right() >= ink.left() || qAbs(drawn.center().y() - ink.center().y()) > 2)
            faults << QStringLiteral("the icon is not before the text and beside it: %1, %2").arg(span("icon", drawn), where);
    }
    return faults;
}
