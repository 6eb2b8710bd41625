/*
 * Loads the emoticon table when the object is built and measures chat text with it. Codes and
 * images lie in two lists that share their indexes, with a map beside them for the lookup by code.
 * Measuring first takes the emoticons out of the text and counts them, then adds a fixed width for
 * them to what the font metrics give for the rest. The font comes from the message's style suffix,
 * or from a default when there is none.
 */
#include "kq_common_faceexpressdictionary.h"

#include <QFile>
#include <QFontMetrics>
#include <QStringConverter>
#include <QTextStream>

namespace {

const int kEmoticonWidth = 30;

QString imageTag(const QString& path)
{
    return QStringLiteral("<img src=\"%1\"/>").arg(path);
}

void setDefaultMessageFont(QFont* font)
{
    font->setFamily(QStringLiteral("Microsoft YaHei"));
    font->setPixelSize(12);
}

} // namespace

const QString KQ_Common_FaceExpressDictionary::styleMarker = QStringLiteral("#{clfabd22-5fd5-45e4-a34e-bed4782f7992}#");

KQ_Common_FaceExpressDictionary::KQ_Common_FaceExpressDictionary(QObject* parent)
    : KQ_Common_FaceExpressDictionary(QStringLiteral(":/faceexpress/face.txt"), parent)
{
}

KQ_Common_FaceExpressDictionary::KQ_Common_FaceExpressDictionary(const QString& listFile, QObject* parent)
    : QObject(parent)
    , m_listFile(listFile)
{
    loadDictionary();
}

KQ_Common_FaceExpressDictionary::~KQ_Common_FaceExpressDictionary() = default;

// The two lists grow together, since codeForImage uses an index found in one on the other. A code
// given again replaces its image in the map, while the lists keep both entries.
void KQ_Common_FaceExpressDictionary::addEntry(const QString& code, const QString& image)
{
    m_imageByCode.insert(code, image);
    m_codes.append(code);
    m_images.append(image);
}

// Appends without clearing, so a second call on the same object would list the pairs again.
void KQ_Common_FaceExpressDictionary::loadDictionary()
{
    QFile file(m_listFile);
    // A list that cannot be opened leaves the table empty, as the built-in pairs are added further
    // down.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    const QString folder = QStringLiteral(":/faceexpress/");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // An empty line ends the list; a line of blanks is not empty (it gives an empty code).
        if (line.isEmpty())
            break;
        // The code ends at the first blank. A line without a second part still makes an entry,
        // whose image path is the folder alone.
        const QStringList parts = line.split(QLatin1Char(' '));
        addEntry(parts.at(0), folder + parts.value(1));
    }
    file.close();

    // These codes contain blanks, so a line of the file, split at blanks, could not give them.
    static const char* const builtIn[][2] = {
        {"[rolling eyes]", "expression-10-rolling.png"},
        {"[no speak]", "expression-03-shhh.png"},
        {"[broken heart]", "expression-31-broken-heart.png"},
        {"[music note]", "expression-48-music.png"},
        {"[rain cloud]", "expression-44-cloud.png"},
        {"[birthday cake]", "expression-53-cake.png"},
    };
    for (const auto& pair : builtIn)
        addEntry(QString::fromLatin1(pair[0]), folder + QString::fromLatin1(pair[1]));
}

QString KQ_Common_FaceExpressDictionary::codeForImage(QString imagePath) const
{
    const qsizetype i = m_images.indexOf(imagePath);
    return i < 0 ? QString() : m_codes.at(i);
}

QString KQ_Common_FaceExpressDictionary::styleOf(const QString& message)
{
    // Without a second marker the style runs to the end of the message. The result is empty both
    // for no marker and for nothing after it, and messageStyle takes the default for both.
    const qsizetype first = message.indexOf(styleMarker);
    if (first < 0)
        return QString();
    const qsizetype start = first + styleMarker.size();
    const qsizetype second = message.indexOf(styleMarker, start);
    return second < 0 ? message.mid(start) : message.mid(start, second - start);
}

void KQ_Common_FaceExpressDictionary::messageFont(QString message, QFont* font) const
{
    messageStyle(message, font, nullptr);
}

void KQ_Common_FaceExpressDictionary::messageStyle(QString message, QFont* font, QColor* color) const
{
    const QString style = styleOf(message);
    if (!style.isEmpty()) {
        // The fields are font, red, green and blue, parted by dots. A missing or unreadable colour
        // part counts as 0: "F.255.128" gives (255, 128, 0).
        const QStringList fields = style.split(QLatin1Char('.'));
        if (font)
            font->fromString(fields.at(0));
        if (color)
            *color = QColor(fields.value(1).toInt(), fields.value(2).toInt(), fields.value(3).toInt(), 255);
    } else {
        if (font)
            setDefaultMessageFont(font);
        if (color)
            *color = QColor(0, 0, 0, 255);
    }
}

// Changes the caller's text: what is left holds no known code and can be measured as plain text. A
// code is taken out before the next is looked for, so characters that belong to two codes count
// for the one listed first.
int KQ_Common_FaceExpressDictionary::countEmoticons(QString& text) const
{
    int n = 0;
    for (const QString& code : m_codes) {
        // An empty code (a line of blanks in the list) matches nothing.
        if (code.isEmpty() || !text.contains(code))
            continue;
        n += text.count(code);
        text.remove(code);
    }
    for (const QString& image : m_images) {
        if (!text.contains(image))
            continue;
        n += text.count(image);
        text.remove(imageTag(image));
    }
    return n;
}

QSize KQ_Common_FaceExpressDictionary::textSize(QString text) const
{
    QFont font;
    messageFont(text, &font);
    const QFontMetrics metrics(font);
    // An empty text gets the size of one blank, so that it still has the height of a line.
    if (text.isEmpty())
        return metrics.size(0, QStringLiteral(" "));
    // Counted before measuring, because the count also removes the codes, whose letters are not
    // drawn.
    const int n = countEmoticons(text);
    QSize size = metrics.size(0, text);
    size.rwidth() += kEmoticonWidth * n;
    return size;
}

bool KQ_Common_FaceExpressDictionary::calcMessageSize(QString message, int maxWidth, QSize* size, QColor* color,
                                                      QFont* font) const
{
    QFont localFont;
    QColor localColor;
    // The measuring below needs a font even when the caller wants none back.
    if (!font)
        font = &localFont;
    if (!color)
        color = &localColor;

    // The suffix is cut off for measuring, while messageStyle gets the whole message, since it
    // looks for the marker itself.
    const qsizetype marker = message.indexOf(styleMarker);
    const QString text = marker < 0 ? message : message.left(marker);
    messageStyle(message, font, color);

    // A list narrower than its margins (or not laid out yet) must not divide by zero.
    const int limit = qMax(maxWidth, 1);
    const QFontMetrics metrics(*font);
    int height = 0;
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString copy = line;
        const int n = countEmoticons(copy);
        const QSize measured = metrics.size(0, copy);
        int w = measured.width();
        int h = measured.height();
        if (n > 0) {
            // An emoticon is as tall as it is wide here, so it can raise the height of its line.
            h = qMax(h, kEmoticonWidth);
            w += kEmoticonWidth * n;
        }
        if (w > limit) {
            height += h * (w / limit + (w % limit ? 1 : 0));
            widest = limit;
        } else {
            widest = qMax(widest, w);
            height += h;
        }
    }
    // A bubble is at least 26 high. The 30 added to the width below comes on top of the limit, so
    // the result may be wider than maxWidth.
    if (height <= 26)
        height = 26;
    if (size)
        *size = QSize(widest + 30, height);
    return true;
}

QString KQ_Common_FaceExpressDictionary::wrapText(QString text, int width) const
{
    // Also keeps the division by width further down from dividing by zero.
    if (width <= 0)
        return text;
    const int spaceWidth = textSize(QStringLiteral(" ")).width();
    const QString nbsp = QStringLiteral("&nbsp;");

    QString out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype li = 0; li < lines.size(); ++li) {
        const QString& line = lines.at(li);
        // A line holding "&nbsp" is split at that entity alone, so ordinary blanks in it stay
        // inside its words. The pieces are joined again with ordinary blanks.
        const QStringList words = line.contains(QStringLiteral("&nbsp")) ? line.split(nbsp) : line.split(QLatin1Char(' '));
        int lineWidth = 0;
        // After the pieces of a broken word the next word starts a line of its own.
        bool afterBroken = false;
        for (qsizetype wi = 0; wi < words.size(); ++wi) {
            QString word = words.at(wi);
            // Two separators in a row give an empty word. Writing a blank for it keeps the
            // spacing: "a  b" comes out with both blanks.
            if (word.isEmpty()) {
                out += QLatin1Char(' ');
                lineWidth += spaceWidth;
                continue;
            }
            if (afterBroken) {
                out += QLatin1Char('\n');
                afterBroken = false;
            }
            // Measured with the blank that would precede it, so that the comparison with the width
            // includes the separator.
            const int ww = textSize(lineWidth != 0 ? QStringLiteral(" ") + word : word).width();
            if (ww > width) {
                const int n = ww / width;
                const qsizetype step = word.size() / (n + 1);
                for (int k = 1; k <= n; ++k) {
                    // Positions counted in the word as it grows with the earlier breaks.
                    const qsizetype pos = k * step - (k - 1);
                    if (pos > 0 && pos < word.size())
                        word.insert(pos, QLatin1Char('\n'));
                }
                // A word too wide for a line starts on a new one, unless it is the first or a
                // break was just written.
                if (wi != 0 && !out.endsWith(QLatin1Char('\n')))
                    out += QLatin1Char('\n');
                out += word;
                lineWidth = 0;
                afterBroken = true;
                continue;
            }
            if (lineWidth + ww > width) {
                out += QLatin1Char('\n');
                lineWidth = 0;
            } else if (lineWidth != 0) {
                out += QLatin1Char(' ');
            }
            out += word;
            lineWidth += ww;
        }
        // The text's own line breaks are put back between its lines, with none added after the
        // last.
        if (li + 1 < lines.size())
            out += QLatin1Char('\n');
    }
    return out;
}
