/*
 * Turns raw message text into bubble HTML in a fixed order: emoticon codes become placeholders,
 * the text is escaped, addresses are linked, placeholders become pictures, and line breaks come
 * last. Each step relies on what the earlier ones left in place, so the order can't be changed
 * freely. The remaining functions reduce whole HTML documents to plain text, write picture tags
 * for copying, open links by scheme and colour an editor's document.
 */
#include "kq_common_messagehtml.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QUrl>

#include "kq_common_functions.h"

namespace {

QString placeholder(int index)
{
    // Holds none of the characters toHtmlEscaped changes, so a mark put in before escaping is
    // still found afterwards.
    return QStringLiteral("[@%1@]").arg(index);
}

const QRegularExpression& placeholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\[@(\\d+)@\\]"));
    return pattern;
}

// One piece's link: the text before the address, the address's text as escaped, and what stands
// after it in the piece (a line break or an emoticon ends the address).
QString linkPiece(const QString& piece, int at, bool www)
{
    QString shown = piece.mid(at);
    QString rest;
    qsizetype end = shown.indexOf(QLatin1Char('\n'));
    const QRegularExpressionMatch face = placeholderPattern().match(shown);
    if (face.hasMatch() && (end < 0 || face.capturedStart() < end))
        end = face.capturedStart();
    if (end >= 0) {
        rest = shown.mid(end);
        shown.truncate(end);
    }
    if (shown.isEmpty())
        return piece;
    // The piece arrives escaped, so "&amp;" must become "&" again before QUrl encodes it.
    QString address = htmlUnescape(shown);
    if (www)
        address.prepend(QLatin1String("http://"));
    // Escaped again after encoding, because the address goes into a quoted attribute.
    const QString href = QString::fromLatin1(QUrl(address).toEncoded()).toHtmlEscaped();
    // One arg call with all four values fills the markers in a single pass; chained calls would
    // also replace a "%1" standing in the message itself.
    return QStringLiteral("%1<a href=\"%2\">%3</a>%4").arg(piece.left(at), href, shown, rest);
}

} // namespace

QString KQ_Common_MessageHtml::codesToPlaceholders(QString text, const QStringList& codes)
{
    const QLatin1Char blank(' ');
    for (int i = 0; i < codes.size(); ++i) {
        const QString& code = codes.at(i);
        // An empty code would match between all characters. Skipping it still counts its index, so
        // later codes keep their pictures.
        if (code.isEmpty())
            continue;
        const QString mark = placeholder(i);
        // The longest form goes first: "a :) b" with ":)" at index 0 becomes "a[@0@]b", while
        // replacing the bare code first would leave both blanks.
        text.replace(blank + code + blank, mark);
        text.replace(code + blank, mark);
        text.replace(code, mark);
    }
    return text;
}

QString KQ_Common_MessageHtml::placeholdersToImages(QString html, const QStringList& images)
{
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = placeholderPattern().globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const int index = m.captured(1).toInt(&ok);
        // Skipping leaves last where it was, so the unmatched mark is copied along with the text
        // around it.
        if (!ok || index < 0 || index >= images.size())
            continue;
        out += QStringView(html).mid(last, m.capturedStart() - last);
        out += QStringLiteral("<img src=\"%1\"/>").arg(images.at(index).toHtmlEscaped());
        last = m.capturedEnd();
    }
    if (last == 0)
        return html;
    out += QStringView(html).mid(last);
    return out;
}

QString KQ_Common_MessageHtml::linkify(const QString& escapedText)
{
    static const QLatin1String starts[] = {QLatin1String("http://"), QLatin1String("www."),
                                           QLatin1String("ftp://"), QLatin1String("https://")};
    QStringList pieces = escapedText.split(QLatin1Char(' '));
    for (QString& piece : pieces) {
        for (const QLatin1String& start : starts) {
            const qsizetype at = piece.indexOf(start);
            if (at < 0)
                continue;
            piece = linkPiece(piece, int(at), start == QLatin1String("www."));
            // The piece now holds generated markup whose href may contain another start; going on
            // would link inside it.
            break;
        }
    }
    return pieces.join(QLatin1Char(' '));
}

QString KQ_Common_MessageHtml::bodyOf(const QString& text)
{
    if (text.contains(QLatin1String("<html><head>")) && text.contains(QLatin1String("</html>")))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

QString KQ_Common_MessageHtml::bubbleHtml(const QString& text, const QStringList& codes, const QStringList& images,
                                          bool links)
{
    // Codes and images are paired by index, so lists of different lengths can't be matched up.
    const bool faces = !codes.isEmpty() && codes.size() == images.size();
    QString html = (faces ? codesToPlaceholders(text, codes) : text).toHtmlEscaped();
    if (links)
        html = linkify(html);
    // Comes after linking, since linkPiece needs the marks to end an address and an image source
    // could itself contain a start.
    if (faces)
        html = placeholdersToImages(html, images);
    // Comes last because linkPiece looks for the raw line break.
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

QString KQ_Common_MessageHtml::pictureTagText(const QString& text, const QStringList& codes, const QStringList& images)
{
    if (codes.isEmpty() || codes.size() != images.size())
        return text;
    // The text isn't escaped here, unlike in bubbleHtml.
    return placeholdersToImages(codesToPlaceholders(text, codes), images);
}

bool KQ_Common_MessageHtml::openLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ftp"))
        return false;
    return QDesktopServices::openUrl(url);
}

void KQ_Common_MessageHtml::setDocumentColor(QTextEdit* edit, const QColor& color, bool mergeCurrent, bool always)
{
    if (!edit || (!color.isValid() && !always))
        return;
    // This is a copy of the editor's cursor, so setTextCursor has to hand it back. Clearing the
    // selection leaves the caret at the document's end.
    QTextCursor cursor = edit->textCursor();
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    // Merging changes only the foreground; other character formatting such as bold stays.
    cursor.mergeCharFormat(format);
    cursor.clearSelection();
    edit->setTextCursor(cursor);
    if (mergeCurrent)
        edit->mergeCurrentCharFormat(format);
}
