// The text of pasted HTML read straight from its markup: what a browser shows of it as plain text
// (lines of block elements, collapsed white space, references decoded, hidden content and
// pictures left out), and a limit that cuts the end of that text off, never anything else.

#include "kq_im_pastedhtml.h"
#include "kq_testenv.h"

#include <QTest>

// Feeds short pieces of markup to KQ_IM_PastedHtml::text and compares the returned string exactly,
// so one stray space or newline fails. A table pairs markup with its text and is read without a
// limit. The second test first pins the unlimited text of one mixed sample to a literal, then uses
// it as the reference for the same markup read under a limit.
class TestPastedHtml : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before textItShows, pairing them by the _data suffix; the column names
    // must match the QFETCH names there.
    void textItShows_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("a browser's copy") << QStringLiteral("<html><head><meta charset=\"utf-8\"><style>p { color: red }</style></head><body>"
                                                          "<!--StartFragment--><p>Hello <b>world</b></p><p>next</p><!--EndFragment--></body></html>")
                                          << QStringLiteral("Hello world\nnext");
        QTest::newRow("white space collapses") << QStringLiteral("  a \n\t b  <span> c </span>  ") << QStringLiteral("a b c");
        // Unlike block boundaries, breaks add up: the two adjacent ones before c leave an empty
        // line.
        QTest::newRow("line breaks") << QStringLiteral("a<br>b<br/><br />c") << QStringLiteral("a\nb\n\nc");
        QTest::newRow("blocks start lines once") << QStringLiteral("<div><div><p>a</p></div></div><ul><li>b</li><li> c</li></ul>")
                                                 << QStringLiteral("a\nb\nc");
        QTest::newRow("table cells") << QStringLiteral("<table><tr><th>k</th><td>v</td></tr></table>") << QStringLiteral("k\nv");
        // Inside pre, \r\n becomes a single \n; after it collapsing resumes, so " d   e" starts a
        // new line as "d e".
        QTest::newRow("pre keeps its spaces") << QStringLiteral("<pre>  a  b\r\n c</pre> d   e") << QStringLiteral("  a  b\n c\nd e");
        QTest::newRow("references") << QStringLiteral("&lt;b&gt; &amp;&quot;&apos;&nbsp;&mdash;&#65;&#x4E2D;&#X1F600;") << QStringLiteral("<b> &\"'\u00a0\u2014A\u4e2d\U0001F600");
        QTest::newRow("unknown or bad references stay") << QStringLiteral("&bogus; &amp &# &#xZ; a&b") << QStringLiteral("&bogus; &amp &# &#xZ; a&b");
        // Zero, a surrogate and a number beyond 32 bits each give one U+FFFD, so an overflowing
        // value must not wrap into a valid character.
        QTest::newRow("out-of-range references") << QStringLiteral("&#0;&#xD800;&#99999999999;") << QStringLiteral("\ufffd\ufffd\ufffd");
        // Neither the '<' of the comparison nor the quoted paragraph counts as a tag, and the end
        // tag matches in either case.
        QTest::newRow("hidden content") << QStringLiteral("a<script>if (x < 1) document.write('<p>no</p>')</SCRIPT>b<title>t</title><style>s</style>c")
                                        << QStringLiteral("abc");
        QTest::newRow("pictures stay out") << QStringLiteral("a<img src=\"file:///tmp/secret.png\" alt=\"pic\">b<IMG SRC='x.png'/>c") << QStringLiteral("abc");
        QTest::newRow("'>' in a quoted attribute") << QStringLiteral("<a title=\"x > y\" href='>'>link</a>") << QStringLiteral("link");
        QTest::newRow("comments and declarations") << QStringLiteral("<!DOCTYPE html><?xml version=\"1.0\"?>a<!-- <p>b</p> -->c<![CDATA[x]]>d")
                                                   << QStringLiteral("acd");
        // A '<' before a space, a digit or the end of input is text.
        QTest::newRow("'<' that opens no tag") << QStringLiteral("1 < 2 <3 a<") << QStringLiteral("1 < 2 <3 a<");
        QTest::newRow("unclosed") << QStringLiteral("a<b class=\"x") << QStringLiteral("a");
        QTest::newRow("unclosed comment") << QStringLiteral("a<!-- b") << QStringLiteral("a");
        QTest::newRow("unclosed script") << QStringLiteral("a<script>b") << QStringLiteral("a");
        QTest::newRow("Chinese") << QStringLiteral("<p style=\"font-family:宋体\">季度<span>报告</span></p>") << QStringLiteral("季度报告");
    }

    void textItShows()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(KQ_IM_PastedHtml::text(html), text);
    }

    // Cut anywhere, the text is the start of the whole text; reading stops at the limit.
    void limitCutsTheEndOff()
    {
        const QString html = QStringLiteral("<p> a  <b>b</b> </p><br><pre> c\n</pre>&#x1F600;&amp;<p>d e</p>");
        const QString whole = KQ_IM_PastedHtml::text(html);
        // 15 UTF-16 units, the emoji being units 8 and 9. The newline ending the pre text already
        // ends its line, so the closing tag adds none.
        QCOMPARE(whole, QStringLiteral("a b\n\n c\n\U0001F600&\nd e"));
        // Limit 0 must give nothing, limit 9 keeps the first half of the emoji's pair, and 16, one
        // past the end, gives the whole text.
        for (qsizetype limit = 0; limit <= whole.size() + 1; ++limit)
            QCOMPARE(KQ_IM_PastedHtml::text(html, limit), whole.left(limit));
    }
};

KQ_TEST_MAIN(TestPastedHtml)

#include "tst_pastedhtml.moc"
