#include "kq_textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextDocument>


namespace {

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

QString report(const QWidget* widget, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(nameOf(widget), text).arg(needed).arg(room);
}

// The widest line of a text as the widget's font lays it out.
int widthOf(const QWidget* widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The room a widget really has: its rectangle less what its parents and its window cut off.
int visibleWidth(const QWidget* widget)
{
    return widget->visibleRegion().boundingRect().width();
}

// How far the label's text, drawn as the label draws it but without being cut, reaches beyond
// the room the label gives it, to the left or to the right (0 when it stays inside).
int overhang(QLabel* label, const QString& text, const QRect& room)
{
    const int margin = room.width() + 40;
    QImage canvas(room.width() + 2 * margin, qMax(1, room.height()), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) | Qt::TextDontClip;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    painter.drawText(QRect(margin, 0, room.width(), room.height()), flags, text);
    painter.end();
    int left = margin;
    int right = margin + room.width() - 1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > 80) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return qMax(margin - left, right - (margin + room.width() - 1));
}

void checkLabel(QLabel* label, QStringList& out)
{
    QString text = label->text();
    if (text.isEmpty())
        return;
    if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    // The label draws its text in its contents less its margin and its indent, which a framed
    // label without one set takes as half an "x", on the side the text is aligned to.
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (alignment & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    if (alignment & Qt::AlignRight)
        room.setRight(room.right() - indent);
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())) {
        // A glyph's edge may shade one pixel past its advance unseen; more is a cut.
        if (const int beyond = overhang(label, text, room); beyond > 1)
            out << report(label, text, room.width() + beyond, room.width()) + QStringLiteral(" (drawn beyond its room)");
    }
    if (label->wordWrap()) {
        // Lines break only where the language lets them: each piece between two such places
        // must fit the width, and the lines the height.
        const int has = qMin(room.width(), visibleWidth(label));
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        int from = 0;
        while (breaks.toNextBoundary() != -1) {
            const QString piece = text.mid(from, breaks.position() - from).trimmed();
            from = breaks.position();
            const int needed = widthOf(label, piece);
            if (needed > has)
                out << report(label, piece, needed, has);
        }
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + 1)
            out << report(label, text, needed, label->height()) + QStringLiteral(" (height)");
        return;
    }
    const int needed = widthOf(label, text);
    const int has = qMin(room.width(), visibleWidth(label));
    if (needed > has)
        out << report(label, text, needed, has);
}

void checkButton(QAbstractButton* button, QStringList& out)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return;
    int extra = 0;
    if (!button->icon().isNull())
        extra += button->iconSize().width() + 4;
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        const QStyle::PixelMetric indicator = qobject_cast<QCheckBox*>(button) ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
        extra += button->style()->pixelMetric(indicator, nullptr, button) + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    }
    // A push button needs its text, its icon and what its style puts around them: its size hint.
    int needed = widthOf(button, text) + extra;
    if (qobject_cast<QPushButton*>(button))
        needed = qMax(needed, button->sizeHint().width());
    const int has = qMin(button->width(), visibleWidth(button));
    if (needed > has)
        out << report(button, text, needed, has);
}

} // namespace

QString KqTextFit::placeholderCut(QLineEdit* edit)
{
    if (!edit->text().isEmpty() || edit->placeholderText().isEmpty())
        return QString();
    edit->ensurePolished();
    // QLineEdit draws its placeholder cut to its text rectangle.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
    const int needed = widthOf(edit, edit->placeholderText());
    const int has = qMin(room.width(), visibleWidth(edit));
    return needed > has ? report(edit, edit->placeholderText(), needed, has) + QStringLiteral(" (placeholder)") : QString();
}

QStringList KqTextFit::clipped(QWidget* window)
{
    QStringList out;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(label, out);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(button, out);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !placeholderCut(edit).isEmpty())
            out << placeholderCut(edit);
    }
    return out;
}
