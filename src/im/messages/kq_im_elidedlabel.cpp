#include "kq_im_elidedlabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace {

// What the label keeps at the least: a letter on each side of the ellipsis.
const QString shortest = QStringLiteral("W\u2026W");

} // namespace

KQ_IM_ElidedLabel::KQ_IM_ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

KQ_IM_ElidedLabel::~KQ_IM_ElidedLabel() = default;

void KQ_IM_ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    elide();
    updateGeometry();
}

QSize KQ_IM_ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(m_fullText) + margins.left() + margins.right() + 2 * margin(),
                 QLabel::sizeHint().height());
}

QSize KQ_IM_ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int least = qMin(fontMetrics().horizontalAdvance(shortest), fontMetrics().horizontalAdvance(m_fullText));
    return QSize(least + margins.left() + margins.right() + 2 * margin(), QLabel::minimumSizeHint().height());
}

void KQ_IM_ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void KQ_IM_ElidedLabel::elide()
{
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, contentsRect().width() - 2 * margin());
    if (shown != text())
        setText(shown);
}
