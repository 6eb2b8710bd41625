/*
 * Turns a message text into what a bubble needs: font, colour, HTML, tag text and size. measure()
 * cuts off the style suffix, takes the style from the dictionary, builds both texts from the same
 * code and picture lists, and has layoutSize() lay the HTML out in a temporary QTextDocument.
 * textWidth() turns a list's width into a row's text width.
 */
#include "kq_im_bubbletext.h"

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_messagehtml.h"

#include <QImage>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cmath>

namespace {

// The program's own pictures of the HTML (emoticons), loaded as the bubble's browser loads them.
void addPictures(QTextDocument& document, const QString& html)
{
    static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]*)\"/>"));
    QRegularExpressionMatchIterator it = picture.globalMatch(html);
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        // Sources other than resource paths are not added to the document here.
        if (path.startsWith(QLatin1String(":/")))
            document.addResource(QTextDocument::ImageResource, QUrl(path), QImage(path));
    }
}

} // namespace

QString KQ_IM_BubbleText::shownPart(const QString& text)
{
    const qsizetype marker = text.indexOf(KQ_Common_FaceExpressDictionary::styleMarker);
    return marker < 0 ? text : text.left(marker);
}

int KQ_IM_BubbleText::textWidth(int listWidth, bool own)
{
    // A list 400 wide gives 324 for one's own message and 292 for another's; one 60 wide would
    // give -48 for another's, so 1 is returned.
    return qMax(1, listWidth - 44 - (own ? 32 : 64));
}

QSize KQ_IM_BubbleText::layoutSize(const QString& html, const QFont& font, int width, int margin,
                                   QTextOption::WrapMode wrap)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(margin);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(wrap);
    document.setDefaultTextOption(option);
    // The pictures go in before the HTML, so that the layout finds their real sizes when it
    // measures the lines.
    addPictures(document, html);
    document.setHtml(html);
    // QTextDocument takes a text width of -1 as no wrapping, so a negative width must not reach
    // it.
    width = qMax(1, width);
    document.setTextWidth(width);
    // The longest line, margins included, rounded up so that the same width lays it out alike.
    const int used = qMin(width, int(std::ceil(document.idealWidth())) + 1);
    // An ideal width of 97.2 gives 99 in a width of 200, but 98 in a width of 98.
    return QSize(used, int(std::ceil(document.size().height())));
}

KQ_IM_BubbleText KQ_IM_BubbleText::measure(const KQ_Common_FaceExpressDictionary& faces, const QString& text,
                                           int width, bool links, bool styled)
{
    KQ_IM_BubbleText out;
    const QString shown = shownPart(text);
    // The dictionary reads the suffix: font and colour (the default ones without a suffix).
    faces.messageStyle(styled ? text : shown, &out.font, &out.colour);
    const QStringList codes = faces.codes();
    const QStringList images = faces.images();
    out.html = KQ_Common_MessageHtml::bubbleHtml(shown, codes, images, links);
    out.tagText = KQ_Common_MessageHtml::pictureTagText(shown, codes, images);
    // This needs out.font already set by messageStyle().
    out.size = layoutSize(out.html, out.font, width, DocumentMargin, QTextOption::WrapAtWordBoundaryOrAnywhere);
    out.size.setHeight(qMax(out.size.height(), int(MinHeight)));
    return out;
}
