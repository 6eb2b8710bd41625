// The HTML of message bubbles made from other people's text: escaping first, then our own
// pictures, links and line breaks; links open only for web and ftp addresses; the browsers
// load only the program's own resources.

#include "kq_common_messagehtml.h"
#include "kq_common_textbrowser.h"
#include "kq_testenv.h"

#include <QTextDocument>
#include <QUrl>

class TestMessageHtml : public QObject
{
    Q_OBJECT

private slots:
    void linkify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("middle word") << "see http://a.com now"
                                     << "see <a href=\"http://a.com\">http://a.com</a> now";
        QTest::newRow("text before www") << "xwww.y.com" << "x<a href=\"http://www.y.com\">www.y.com</a>";
        // The four starts are tried in their order, not by position: "www." wins over "https://".
        QTest::newRow("https then www") << "https://www.x" << "https://<a href=\"http://www.x\">www.x</a>";
        QTest::newRow("ftp") << "ftp://f.org/a" << "<a href=\"ftp://f.org/a\">ftp://f.org/a</a>";
        QTest::newRow("https") << "https://s.com" << "<a href=\"https://s.com\">https://s.com</a>";
        QTest::newRow("no link") << "plain words" << "plain words";
        QTest::newRow("empty pieces kept") << "a  b" << "a  b";
        QTest::newRow("line break ends a link") << "http://a.com\nnext"
                                                << "<a href=\"http://a.com\">http://a.com</a>\nnext";
        QTest::newRow("emoticon ends a link") << "http://a.com[@3@]" << "<a href=\"http://a.com\">http://a.com</a>[@3@]";
        // Escaped text stays escaped; the address is percent-encoded and quoted.
        QTest::newRow("ampersand") << "http://a.com/?x=1&amp;y=2"
                                   << "<a href=\"http://a.com/?x=1&amp;y=2\">http://a.com/?x=1&amp;y=2</a>";
        QTest::newRow("quote") << "http://a.com/&quot;onclick=&quot;x"
                               << "<a href=\"http://a.com/%22onclick=%22x\">http://a.com/&quot;onclick=&quot;x</a>";
    }

    void linkify()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(KQ_Common_MessageHtml::linkify(text), html);
    }

    void bubbleHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("links");
        QTest::addColumn<QString>("html");
        const QString smile = QStringLiteral("<img src=\":/f/smile.png\"/>");
        QTest::newRow("code between words") << "a [smile] b" << true << "a" + smile + "b";
        QTest::newRow("code then blank") << "[smile] b" << true << smile + "b";
        QTest::newRow("code at the end") << "a [smile]" << true << "a " + smile;
        QTest::newRow("two codes") << "[smile][smile]" << true << smile + smile;
        // Codes holding markup characters match as typed and are not shown as markup.
        QTest::newRow("code with <") << "I <3 you" << true << "I<img src=\":/f/heart.png\"/>you";
        QTest::newRow("code with &") << "a&b" << true << "<img src=\":/f/and.png\"/>";
        QTest::newRow("peer markup") << "<img src=\"file:///etc/passwd\">" << true
                                     << "&lt;img src=&quot;file:///etc/passwd&quot;&gt;";
        QTest::newRow("line breaks") << "one\ntwo" << true << "one<br>two";
        QTest::newRow("no links in SMS") << "http://a.com" << false << "http://a.com";
        QTest::newRow("link and face") << "http://a.com [smile]" << true
                                       << "<a href=\"http://a.com\">http://a.com</a> " + smile;
    }

    void bubbleHtml()
    {
        QFETCH(QString, text);
        QFETCH(bool, links);
        QFETCH(QString, html);
        const QStringList codes{QStringLiteral("[smile]"), QStringLiteral("<3"), QStringLiteral("a&b")};
        const QStringList images{QStringLiteral(":/f/smile.png"), QStringLiteral(":/f/heart.png"),
                                 QStringLiteral(":/f/and.png")};
        QCOMPARE(KQ_Common_MessageHtml::bubbleHtml(text, codes, images, links), html);
    }

    // Without a dictionary (or with lists of different lengths) codes stay text.
    void noPictures()
    {
        QCOMPARE(KQ_Common_MessageHtml::bubbleHtml("a [smile] b", {}, {}, true), QStringLiteral("a [smile] b"));
        QCOMPARE(KQ_Common_MessageHtml::bubbleHtml("a [smile] b", {QStringLiteral("[smile]")}, {}, true),
                 QStringLiteral("a [smile] b"));
        // A placeholder with no picture of that index stays as typed.
        QCOMPARE(KQ_Common_MessageHtml::placeholdersToImages("[@7@]", {QStringLiteral(":/x.png")}),
                 QStringLiteral("[@7@]"));
    }

    void openLink_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("relative") << "www.x.com";
        QTest::newRow("mailto") << "mailto:a@b.c";
    }

    // Only http, https and ftp reach the desktop; everything else is refused.
    void openLink()
    {
        QFETCH(QString, url);
        QVERIFY(!KQ_Common_MessageHtml::openLink(QUrl(url)));
    }

    // A picture of the resources loads; a local file never does.
    void browserLoadsOwnResourcesOnly()
    {
        KQ_Common_TextBrowser browser;
        QVERIFY(browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png"))).isValid());
        const QString file = KqTest::tempRoot() + QStringLiteral("/secret.txt");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("secret");
        out.close();
        QVERIFY(!browser.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(file)).isValid());
        QVERIFY(!browser.loadResource(QTextDocument::HtmlResource, QUrl(file)).isValid());
    }
};

KQ_TEST_MAIN(TestMessageHtml)
#include "tst_messagehtml.moc"
