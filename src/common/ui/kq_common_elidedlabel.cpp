#include "kq_common_elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QtMath>
#include <QResizeEvent>

namespace {

// What the label keeps at the least: a letter beside the ellipsis.
QString shortestElision(Qt::TextElideMode mode)
{
    return mode == Qt::ElideMiddle ? QStringLiteral("W\u2026W") : QStringLiteral("W\u2026");
}

// The text's width rounded up: the integer advance may round a fraction down, and the label then
// elides a text that would have fitted.
int wholeWidth(const QFont& font, const QString& text)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

} // namespace

KQ_Common_ElidedLabel::KQ_Common_ElidedLabel(QWidget* parent, Qt::TextElideMode mode)
    : QLabel(parent)
    , m_mode(mode)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

KQ_Common_ElidedLabel::~KQ_Common_ElidedLabel() = default;

void KQ_Common_ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    elide();
    updateGeometry();
}

QSize KQ_Common_ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(wholeWidth(font(), m_fullText) + margins.left() + margins.right() + 2 * margin(),
                 QLabel::sizeHint().height());
}

QSize KQ_Common_ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int least = qMin(fontMetrics().horizontalAdvance(shortestElision(m_mode)), fontMetrics().horizontalAdvance(m_fullText));
    return QSize(least + margins.left() + margins.right() + 2 * margin(), QLabel::minimumSizeHint().height());
}

void KQ_Common_ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void KQ_Common_ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A sheet polished later may give another font, and the text another width.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        elide();
        updateGeometry();
    }
}

void KQ_Common_ElidedLabel::elide()
{
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = wholeWidth(font(), m_fullText) <= room ? m_fullText : fontMetrics().elidedText(m_fullText, m_mode, room);
    if (shown != text())
        setText(shown);
}
