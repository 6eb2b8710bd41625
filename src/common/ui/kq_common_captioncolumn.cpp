#include "kq_common_captioncolumn.h"

#include <QFontMetrics>
#include <QtMath>
#include <QLabel>
#include <QRegularExpression>

namespace {

// The width the window's sheet gave a caption, kept from before the caption had a sheet of its own.
const char* const kSheetWidth = "kqCaptionSheetWidth";

// The width the caption's text needs: on one line, or its widest word when it wraps. Rounded
// up from the fractional advances the label lays its text out with, so that a right-aligned
// caption starts no pixel before the column.
int captionTextWidth(const QLabel* caption)
{
    const QFontMetricsF metrics(caption->font());
    if (!caption->wordWrap())
        return qCeil(metrics.horizontalAdvance(caption->text()));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    int widest = 0;
    for (const QString& word : caption->text().split(space, Qt::SkipEmptyParts))
        widest = qMax(widest, qCeil(metrics.horizontalAdvance(word)));
    return widest;
}

} // namespace

void fitCaptionColumn(const QList<QLabel*>& captions, int least, int room)
{
    int width = least;
    for (QLabel* caption : captions) {
        if (!caption)
            continue;
        caption->ensurePolished();
        if (!caption->property(kSheetWidth).isValid())
            caption->setProperty(kSheetWidth, caption->minimumWidth());
        width = qMax(width, caption->property(kSheetWidth).toInt());
        if (!caption->isVisibleTo(caption->window()))
            continue;
        // The text, the label's frame, padding and margin, and the indent a framed label keeps on
        // the side its text is aligned to (half an "x" when none is set).
        const QFontMetrics metrics = caption->fontMetrics();
        int indent = caption->indent();
        if (indent < 0)
            indent = caption->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const int around = caption->width() - caption->contentsRect().width() + 2 * caption->margin() + indent;
        width = qMax(width, captionTextWidth(caption) + around + room);
    }
    const QString sheet = QStringLiteral("QLabel { min-width: %1px; max-width: %1px; }").arg(width);
    for (QLabel* caption : captions)
        if (caption && caption->styleSheet() != sheet)
            caption->setStyleSheet(sheet);
}
