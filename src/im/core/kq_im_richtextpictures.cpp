/*
 * Turns rich text into well-formed XML in which pictures are swapped for text, and offers two
 * smaller helpers for plain text and the emoticon dictionary. For the XML, the markup is first
 * repaired as a string, then streamed token by token from a reader to a writer, so no document
 * tree is built. A stack of open element names tells which pictures stand directly in a paragraph.
 * Only those go to the caller's function; any other picture is copied as it is.
 */
#include "kq_im_richtextpictures.h"

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_objectmgr.h"
#include "kq_im_pastedhtml.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Elements that HTML writes without content; every other element keeps an explicit end tag, as
// the rich-text parser reads "<p/>" as an opening tag only.
bool isVoidElement(QStringView name)
{
    return name == u"img" || name == u"br" || name == u"meta" || name == u"hr";
}

// Characters XML cannot carry (control characters other than tab and line breaks, U+FFFE, U+FFFF,
// halves of surrogate pairs standing alone): the reader stops at the first one, which would cut the
// message there. They show as nothing and are left out; the rest of the text stays.
void dropXmlInvalid(QString& text)
{
    // Compacts in place: out never passes i, so no unread character is overwritten. With "a",
    // U+0001, "b", the "b" moves to index 1 and the text is cut to length 2.
    qsizetype out = 0;
    const qsizetype n = text.size();
    QChar* data = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && data[i + 1].isLowSurrogate()) {
            data[out++] = c;
            data[out++] = data[++i];
            continue;
        }
        // Whole pairs were copied above, so a surrogate that gets here is a lone half.
        if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u == 0xFFFE || u == 0xFFFF || c.isSurrogate())
            continue;
        data[out++] = c;
    }
    text.truncate(out);
}

QString xmlReadable(const QString& richText)
{
    static const QRegularExpression doctype(QStringLiteral("<!DOCTYPE[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entity(QStringLiteral("&([A-Za-z][A-Za-z0-9]*);"));
    QString text = richText;
    text.remove(doctype);
    dropXmlInvalid(text);
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // "&nbsp;" becomes "&#160;", while an unknown "&foo;" becomes "&amp;foo;". Numeric
        // references such as "&#160;" don't match the pattern, which wants a letter after '&', and
        // pass through unchanged.
        const QString name = m.captured(1);
        out += QStringView(text).mid(last, m.capturedStart() - last);
        if (name == u"lt" || name == u"gt" || name == u"amp" || name == u"quot" || name == u"apos")
            out += m.captured(0);
        else if (const QChar c = KQ_IM_PastedHtml::namedCharacter(name); !c.isNull())
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += QStringLiteral("&amp;") + name + QLatin1Char(';'); // shown as written
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

KQ_IM_RichTextPictures replaceParagraphPictures(const QString& richText,
                                                const std::function<QString(const QString& src)>& pictureText)
{
    KQ_IM_RichTextPictures result;
    QXmlStreamReader reader(xmlReadable(richText));
    QXmlStreamWriter writer(&result.xml);
    QStringList open;
    int skipDepth = 0; // inside a replaced picture
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError())
            break;
        // A replaced picture was neither written nor pushed on the stack, so its end tag must not
        // reach the writer, where it would close the paragraph instead. For "<img/>" the reader
        // still reports a start and an end: the depth goes from 1 to 0 and copying resumes.
        if (skipDepth > 0) {
            if (token == QXmlStreamReader::StartElement)
                ++skipDepth;
            else if (token == QXmlStreamReader::EndElement)
                --skipDepth;
            continue;
        }
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = reader.name();
            if (name == u"p")
                ++result.paragraphs;
            if (name == u"img" && !open.isEmpty() && open.last() == u"p") {
                QString text;
                for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                    if (attribute.qualifiedName() == u"src")
                        text = pictureText(attribute.value().toString());
                }
                // The writer escapes this text, so markup returned by pictureText shows literally.
                // Without a src attribute the picture simply vanishes.
                writer.writeCharacters(text);
                skipDepth = 1;
                break;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(reader.attributes());
            // Writing empty characters closes the start tag, so an empty paragraph comes out as
            // "<p></p>" and not "<p/>".
            if (!isVoidElement(name))
                writer.writeCharacters(QString());
            open << name.toString();
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            if (!open.isEmpty())
                open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // Closes whatever is still open, so the XML stays balanced even when a parse error ended the
    // loop early.
    writer.writeEndDocument();
    return result;
}

QString richTextToPlainText(const QString& richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

QSharedPointer<KQ_Common_FaceExpressDictionary> chatEmotionDictionary()
{
    // The cast also gives null when the registered object is of another type.
    return qSharedPointerObjectCast<KQ_Common_FaceExpressDictionary>(
        KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("imEmotion")));
}
