// Emoticon dictionary: reading the list (from a fixture and from the bundles), the built-in
// pairs, counting emoticons, bubble sizes and wrapping text to a width.

#include <QFile>
#include <QFontMetrics>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "kq_common_faceexpressdictionary.h"
#include "kq_testenv.h"

namespace {

// Expected picture paths are this prefix with the file name put straight after it, so the slash at
// the end matters. An entry without a file name is expected to give this prefix alone.
const QString kFolder = QStringLiteral(":/faceexpress/");
// The order matters: these codes are compared as the tail of codes(), after whatever the list
// itself holds.
const QStringList kBuiltInCodes{"[rolling eyes]", "[no speak]", "[broken heart]", "[music note]", "[rain cloud]", "[birthday cake]"};

// The default font the dictionary is expected to measure with. Expected sizes are computed from it
// at run time rather than written as pixel counts, so they hold whichever font the system puts in
// for this family.
QFont messageFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    return font;
}

// With flags 0 a line feed starts a new line, so for a text of several lines this is the width of
// the widest one.
int widthOf(const QString& text)
{
    return QFontMetrics(messageFont()).size(0, text).width();
}

} // namespace

// Most tests write a small list with fixture(), build a dictionary from its path and compare
// lookups or measures with values worked out by hand or through widthOf(). bundledDictionary()
// takes the default constructor instead and so reads the shipped list.
class TestFaceExpress : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString fixture(const QByteArray& content)
    {
        // The counter goes up before use, giving face1.txt, face2.txt and so on, so a test or data
        // row does not overwrite the list of an earlier one.
        const QString path = m_dir.filePath(QStringLiteral("face%1.txt").arg(++m_fixtures));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The bytes reach the disk when the local QFile is destroyed on return, which is before
        // the caller hands the path to a dictionary.
        file.write(content);
        return path;
    }
    int m_fixtures = 0;

private slots:
    void emptyLineEndsTheList()
    {
        // CR LF and a bare LF both end a line. The empty line after [b] stops the reading, so [c]
        // is dropped and 2 listed plus 6 built-in entries make the 8 pictures.
        KQ_Common_FaceExpressDictionary dict(fixture("[a] a.png\r\n[b] b.png\n\n[c] c.png\n"), nullptr);
        QCOMPARE(dict.codes(), QStringList({"[a]", "[b]"}) + kBuiltInCodes);
        QCOMPARE(dict.images().size(), 8);
        QCOMPARE(dict.images().at(1), kFolder + "b.png");
        QCOMPARE(dict.images().at(2), kFolder + "expression-10-rolling.png");
        // A picture that belongs to no entry gives an empty code.
        QCOMPARE(dict.codeForImage(kFolder + "c.png"), QString());
    }

    void lineShapes()
    {
        // The first blank splits code from file name. Without one the whole line is the code and
        // the picture is the bare folder; words after the file name are ignored. Three blanks are
        // not an empty line: they add an entry with an empty code, and reading goes on to [y].
        KQ_Common_FaceExpressDictionary dict(fixture("[whole]\n[x] x.png extra words\n   \n[y] y.png\n"), nullptr);
        QCOMPARE(dict.codes().mid(0, 4), QStringList({"[whole]", "[x]", "", "[y]"}));
        QCOMPARE(dict.images().mid(0, 4), QStringList({kFolder, kFolder + "x.png", kFolder, kFolder + "y.png"}));
    }

    void duplicateCodes()
    {
        KQ_Common_FaceExpressDictionary dict(fixture("[dup] one.png\n[dup] two.png\n"), nullptr);
        // From code to picture the later line wins, yet both entries stay in the list and both
        // pictures still lead back to the code.
        QCOMPARE(dict.imageForCode(QStringLiteral("[dup]")), kFolder + "two.png");
        QCOMPARE(dict.codes().count(QStringLiteral("[dup]")), 2);
        QCOMPARE(dict.codeForImage(kFolder + "one.png"), QStringLiteral("[dup]"));
        QCOMPARE(dict.codeForImage(kFolder + "two.png"), QStringLiteral("[dup]"));
        QCOMPARE(dict.imageForCode(QStringLiteral("[rain cloud]")), kFolder + "expression-44-cloud.png");
    }

    void unreadableListLeavesItEmpty()
    {
        // No file has this name, so the read fails. The built-in codes are left out as well, which
        // is why [rain cloud] counts 0 below.
        KQ_Common_FaceExpressDictionary dict(m_dir.filePath(QStringLiteral("missing.txt")), nullptr);
        QVERIFY(dict.codes().isEmpty());
        QVERIFY(dict.images().isEmpty());
        QString text = QStringLiteral("[rain cloud]");
        QCOMPARE(dict.countEmoticons(text), 0);
    }

    // The shipped list and pictures: every entry's picture is in the bundles.
    void bundledDictionary()
    {
        KQ_Common_FaceExpressDictionary dict;
        QVERIFY(dict.codes().size() > kBuiltInCodes.size());
        QCOMPARE(dict.codes().mid(dict.codes().size() - 6), kBuiltInCodes);
        const QStringList codes = dict.codes();
        // The set drops repeats, so equal sizes mean that no code is listed twice.
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
        for (const QString& image : dict.images())
            QVERIFY2(!QPixmap(image).isNull(), qPrintable(image));
        // The picker's list: "code file" lines ending in CR LF, pictures present.
        QFile box(QStringLiteral(":/faceexpress/facebox.txt"));
        QVERIFY(box.open(QIODevice::ReadOnly));
        const QByteArray content = box.readAll();
        QVERIFY(content.endsWith("\r\n"));
        // Cutting the last CR LF first keeps split() from giving an empty element at the end:
        // "a\r\nb\r\n" becomes "a\r" and "b".
        const QList<QByteArray> lines = content.chopped(2).split('\n');
        // The dictionary adds its built-in aliases after the list's own codes.
        QCOMPARE(lines.size(), dict.codes().size() - kBuiltInCodes.size());
        for (QByteArray line : lines) {
            // Each line but the last still has its CR from the split; the last lost it with the
            // final two bytes.
            line.chop(line.endsWith('\r') ? 1 : 0);
            const QList<QByteArray> parts = line.split(' ');
            QCOMPARE(parts.size(), 2);
            QVERIFY2(!QPixmap(kFolder + QString::fromLatin1(parts.at(1))).isNull(), line.constData());
        }
    }

    void countEmoticons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("rest");
        const QString tag = QStringLiteral("<img src=\":/faceexpress/expression-44-cloud.png\"/>");
        // Two [sun] from the fixture and one built-in [rain cloud] make 3, and the letters between
        // them stay.
        QTest::newRow("codes") << "a[sun]b[sun][rain cloud]" << 3 << "ab";
        QTest::newRow("image tags") << "x" + tag + "y" + tag << 2 << "xy";
        // A picture path outside an img tag raises the count but is not taken out of the text.
        QTest::newRow("path in another form counted, kept") << ":/faceexpress/expression-44-cloud.png" << 1
                                                            << ":/faceexpress/expression-44-cloud.png";
        QTest::newRow("none") << "plain [text]" << 0 << "plain [text]";
    }

    void countEmoticons()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, rest);
        KQ_Common_FaceExpressDictionary dict(fixture("[sun] sun.png\n"), nullptr);
        // The call changes its argument, so the text that is left can be compared only after the
        // count.
        QCOMPARE(dict.countEmoticons(text), count);
        QCOMPARE(text, rest);
    }

    // A line of blanks in the list gives an empty code, which stands for nothing in a text.
    void emptyCodeCountsNothing()
    {
        KQ_Common_FaceExpressDictionary dict(fixture("   \n"), nullptr);
        QCOMPARE(dict.codes().first(), QString());
        // An empty string is found at every position of a text, so an empty code that took part in
        // the search would be counted even in "abc".
        QString text = QStringLiteral("abc");
        QCOMPARE(dict.countEmoticons(text), 0);
    }

    // A bubble is the text's width plus 30, and at least 26 high. Text wider than the maximum
    // takes the maximum as its width and gets as many lines as the text's width divided by it,
    // rounded up.
    void calcMessageSize_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QSize>("size");
        const int w = widthOf(QStringLiteral("hello world"));
        const int h = QFontMetrics(messageFont()).size(0, QStringLiteral("hello world")).height();
        QTest::newRow("empty") << "" << 200 << QSize(30, 26);
        QTest::newRow("exactly the maximum width") << "hello world" << w << QSize(w + 30, qMax(26, h));
        // w over w - 1 rounds up to 2, so the height is two lines while the width stays at the
        // maximum.
        QTest::newRow("one pixel past it: two lines") << "hello world" << w - 1 << QSize(w - 1 + 30, qMax(26, 2 * h));
        // A maximum of 0 is taken as 1: w over 1 gives w lines of height h, and the bubble is 31
        // wide.
        QTest::newRow("zero width: no division by zero") << "hello world" << 0 << QSize(1 + 30, qMax(26, w * h));
        QTest::newRow("zero width, empty") << "" << 0 << QSize(30, 26);
        // An emoticon counts as 30 by 30 pixels, so the width is 30 plus the 30 around it.
        QTest::newRow("one emoticon: 30 high") << "[rain cloud]" << 200 << QSize(30 + 30, 30);
        QTest::newRow("lines") << "hello world\n\nhello world" << 500 << QSize(w + 30, 3 * h);
    }

    void calcMessageSize()
    {
        QFETCH(QString, message);
        QFETCH(int, maxWidth);
        QFETCH(QSize, size);
        KQ_Common_FaceExpressDictionary dict(fixture(""), nullptr);
        QSize measured;
        // Starting from red shows that the call itself sets the colour to black.
        QColor colour(Qt::red);
        QFont font;
        QVERIFY(dict.calcMessageSize(message, maxWidth, &measured, &colour, &font));
        QCOMPARE(measured, size);
        QCOMPARE(colour, QColor(0, 0, 0, 255));
        QCOMPARE(font.pixelSize(), 12);
    }

    void styleSuffix()
    {
        KQ_Common_FaceExpressDictionary dict(fixture(""), nullptr);
        const QString marker = KQ_Common_FaceExpressDictionary::styleMarker;
        QFont styled(QStringLiteral("Serif"));
        styled.setPointSize(14);
        QSize size;
        QColor colour;
        QFont font;
        // The style follows the marker as the font's toString() and then red, green and blue, each
        // after a point.
        dict.calcMessageSize(QStringLiteral("hi") + marker + styled.toString() + ".10.20.30", 300, &size, &colour, &font);
        QCOMPARE(colour, QColor(10, 20, 30));
        QCOMPARE(font.pointSize(), 14);
        QFont fromText;
        // A second marker ends the style, so "tail" does not disturb the font.
        dict.messageFont(QStringLiteral("hi") + marker + styled.toString() + ".1.2.3" + marker + "tail", &fromText);
        QCOMPARE(fromText.pointSize(), 14);
        // A fractional point size is cut at its point; the colour fields shift by one.
        QFont fractional(QStringLiteral("Serif"));
        fractional.setPointSizeF(10.5);
        // The font string starts "Serif,10.5,", so splitting at points leaves "Serif,10" as the
        // font. The rest of it, from the 5 on, lands in the red field, is no number and counts 0;
        // green and blue then get 7 and 8, and the 9 is left over.
        dict.calcMessageSize(QStringLiteral("hi") + marker + fractional.toString() + ".7.8.9", 300, &size, &colour, &font);
        QCOMPARE(font.pointSize(), 10);
        QCOMPARE(colour, QColor(0, 7, 8));
        // The style alone, as the message bubbles read it, is the one the measure reads.
        QFont alone;
        QColor aloneColour;
        dict.messageStyle(QStringLiteral("hi") + marker + fractional.toString() + ".7.8.9", &alone, &aloneColour);
        QCOMPARE(alone, font);
        QCOMPARE(aloneColour, colour);
        // Without a marker both outputs are set back to the defaults, replacing the style read
        // just before.
        dict.messageStyle(QStringLiteral("hi"), &alone, &aloneColour);
        QCOMPARE(alone.pixelSize(), 12);
        QCOMPARE(aloneColour, QColor(0, 0, 0, 255));
        // Fields that are no numbers count 0.
        dict.calcMessageSize(QStringLiteral("hi") + marker + styled.toString() + ".x.200.y", 300, &size, &colour, &font);
        QCOMPARE(colour, QColor(0, 200, 0));
    }

    void textSize()
    {
        KQ_Common_FaceExpressDictionary dict(fixture(""), nullptr);
        // An empty text is measured as one blank, so it still has the height of a line.
        QCOMPARE(dict.textSize(QString()), QFontMetrics(messageFont()).size(0, QStringLiteral(" ")));
        QCOMPARE(dict.textSize(QStringLiteral("ab[rain cloud]")).width(), widthOf(QStringLiteral("ab")) + 30);
    }

    void wrapText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("wrapped");
        // The width of a line as wrapText adds it up: the first word, then blank and word.
        const int one = widthOf(QStringLiteral("aaaa"));
        // The sum of the pieces can differ from the width of "aaaa aaaa" measured at once, and the
        // rows below test the limit to the pixel.
        const int two = one + widthOf(QStringLiteral(" aaaa"));
        QTest::newRow("width 0 unchanged") << "aaaa&nbsp;aaaa" << 0 << "aaaa&nbsp;aaaa";
        QTest::newRow("negative width unchanged") << "aaaa aaaa" << -5 << "aaaa aaaa";
        QTest::newRow("nbsp becomes a blank when it fits") << "aaaa&nbsp;aaaa" << two << "aaaa aaaa";
        // One pixel short of both words, the second moves down and the blank between them is
        // replaced by the line feed.
        QTest::newRow("second word to the next line") << "aaaa aaaa" << two - 1 << "aaaa\naaaa";
        QTest::newRow("lines kept, an empty one as a blank") << "aaaa\n\naaaa" << two << "aaaa\n \naaaa";
        // Two blanks in a row hold an empty word between them; it has to survive the split and the
        // joining.
        QTest::newRow("empty words stay blanks") << "aaaa  aaaa" << 4 * two << "aaaa  aaaa";
        QTest::newRow("one word exactly the width") << "aaaa" << one << "aaaa";
    }

    void wrapText()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, wrapped);
        KQ_Common_FaceExpressDictionary dict(fixture(""), nullptr);
        QCOMPARE(dict.wrapText(text, width), wrapped);
    }

    // A word wider than the width is broken; the words after it start a line of their own, so
    // that no line but the pieces of a broken word is wider than the width.
    void wrapBreaksLongWords()
    {
        KQ_Common_FaceExpressDictionary dict(fixture(""), nullptr);
        const QString longWord(40, QLatin1Char('w'));
        // Room for ten of the forty letters, so the long word cannot stay whole.
        const int width = widthOf(QStringLiteral("wwwwwwwwww"));
        const QString wrapped = dict.wrapText(QStringLiteral("ab ") + longWord + QStringLiteral(" cd ef\nxy"), width);
        const QStringList lines = wrapped.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("ab"));
        QCOMPARE(lines.last(), QStringLiteral("xy"));
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("cd ef"));
        // With line feeds and blanks removed, the text must be the same as before: breaking a word
        // neither loses nor repeats a letter.
        QCOMPARE(QString(wrapped).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')), QStringLiteral("ab") + longWord + "cdefxy");
        // "ab", "cd ef" and "xy" take three lines, so five or more means the long word gave at
        // least two pieces.
        QVERIFY(lines.size() >= 5);
        for (const QString& line : lines) {
            // Pieces of the broken word are left out of the width check.
            if (!line.contains(QLatin1Char('w')))
                QVERIFY2(widthOf(line) <= width, qPrintable(line));
        }
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the output of moc has to be included after it.
KQ_TEST_MAIN(TestFaceExpress)
#include "tst_faceexpress.moc"
