// The rows of the history message page, built over a small list model of stored messages: text
// with emoticons and links (escaped), the delegate's heights, file, card, call, SMS, location and
// picture rows, and the times they show.
#include "kq_bubblelook.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_listmodel.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_textbrowser.h"
#include "kq_common_button.h"
#include "kq_common_wpicture.h"
#include "kq_history_callmsg.h"
#include "kq_history_locationmsg.h"
#include "kq_history_msgdelegate.h"
#include "kq_history_msgview.h"
#include "kq_history_rowtime.h"
#include "kq_history_smsmsg.h"
#include "kq_history_textmsg.h"
#include "kq_history_vcardmsg.h"
#include "kq_history_voicemsg.h"
#include "kq_history_wfilerecive.h"
#include "kq_history_wfilesend.h"
#include "kq_history_wpicmsg.h"
#include "kq_common_voiceplayer.h"
#include "kq_platform_pcmoutput.h"
#include "kq_platform_showinfolder.h"
#include "kq_model_historymsgitemdata.h"
#include "kq_meetinghistoryworld.h"
#include "kq_modalwatcher.h"
#include "kq_openedurls.h"
#include "kq_testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>

#include <ctime>
#include <memory>

namespace {

// Which files were to be shown in their folders.
struct FolderRecorder : KQ_Platform_ShowInFolder
{
    // Paths in the order of the calls, each kept just as it was passed, so a test sees both how
    // often and with what path a folder was asked for.
    QStringList shown;
    // Reports success without touching the desktop; the caller goes on as if a folder window had
    // opened.
    bool show(const QString& filePath) override
    {
        shown.append(filePath);
        return true;
    }
};

// A list model of stored messages, as the message page's model holds them.
struct Page
{
    // The rows under test are built from indexes into this model, so a test declares its Page
    // before its rows and the rows are destroyed first.
    KQ_Common_ListModel model;

    // Fills the item before it is appended, so the model never holds an empty row, and returns the
    // index of the last row, which is the one just added. It can be called repeatedly on one Page;
    // each call adds a further row.
    QModelIndex add(const XS_ImHistoryData& data)
    {
        auto item = kqSharedObject(new KQ_Model_HistoryMsgItemData);
        item->setData(data);
        model.appendItemData(item);
        return model.index(model.rowCount() - 1, 0);
    }
};

// A record with the fields common to all the rows. File, call and voice fields stay at their
// defaults until a test sets them. The fixed time is in UTC, so the text a row shows for it
// depends on the zone set by setZone().
XS_ImHistoryData message(int msgType, const QString& text, bool sent = false)
{
    XS_ImHistoryData d;
    d.account = QStringLiteral("+375290000002");
    d.time = QStringLiteral("2024-03-05T10:20:30Z");
    d.text = text;
    d.isSend = sent ? 1 : 0;
    d.msgType = msgType;
    return d;
}

QString labelText(QWidget* row, const char* name)
{
    auto* label = row->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Changes the zone of the whole process, and nothing puts the former one back. A test that
// compares shown times therefore sets its own zone first.
void setZone(const char* tz)
{
    qputenv("TZ", tz);
    // The C library reads TZ again only on this call; setting the variable alone need not change
    // conversions to local time.
    tzset();
}

// An AMR-NB clip of silence ("no data" frames, 20 ms each).
QString writeClip(const QTemporaryDir& dir, const QString& name, int seconds)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The six bytes that open a single-channel AMR-NB file; the frames follow directly.
    file.write("#!AMR\n");
    // At 20 ms a frame, one second is 50 frames, and a "no data" frame is its header byte alone.
    // Three seconds are thus 150 bytes and a minute is 3000.
    file.write(QByteArray(seconds * 50, char(0x7C)));
    return path;
}

// A sound output that never reaches the end of its clip: a clip plays until a stop, whether or
// not the machine has a sound server.
class HeldOutput : public KQ_Platform_PcmOutput
{
public:
    bool open(int) override { return true; }
    // Takes the whole block at once, so the writing side never meets a short write or an error.
    qint64 write(const char*, qint64 size) override { return size; }
    // The position stays at zero however much was written, so by this clock no part of the clip
    // has been heard yet.
    qint64 playedUSecs() override { return 0; }
    void close() override {}
};

// A row widget that counts how often it is measured: a wrapped text under a layout, as the
// message rows are.
class CountingRow : public QWidget
{
public:
    CountingRow()
        : text(new QLabel(QStringLiteral("a short line"), this))
    {
        // Wrapping makes the label's height depend on its width. Without it the layout would have
        // no height for width, and the measuring counted below would have nothing to work out.
        text->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(text);
    }
    // Counts the call, then lets QWidget ask the layout, so the result is the real height of the
    // wrapped text and not a fixed number.
    int heightForWidth(int width) const override
    {
        ++measured;
        return QWidget::heightForWidth(width);
    }

    QLabel* text;
    // Mutable because heightForWidth() is const. The test sets it back to 0 once the height has
    // settled and then expects it to stay there.
    mutable int measured = 0;
};

// Reads the state of a voice row from the dynamic property "STATUS" of its button. The tests below
// meet STOP, DOWNLOADFAILED and values that begin with PLAYING and end in the number of the
// animation step.
QString status(QWidget* row)
{
    return row->findChild<KQ_Common_Button*>(QStringLiteral("m_btnVoice"))->property("STATUS").toString();
}

// The same dictionary the text rows use. It is registered at the end of withoutDictionary(), so a
// test that calls this needs that one to have run before it.
KQ_Common_FaceExpressDictionary* faces()
{
    return KQ_History_TextMsg::dictionary();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and some state passes from one to the
// next: the registered dictionary, the time zone and the addresses collected in m_web. A new test
// that needs the dictionary belongs after withoutDictionary(), and one that opens addresses has to
// clear the list when it is done.
class TestHistoryRows : public QObject
{
    Q_OBJECT

    // Stands in for the desktop's handlers of web addresses and files.
    KqOpenedUrls m_web{{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")}};

private slots:
    void initTestCase()
    {
        // The picture row names its sender through the presence and contact services.
        QVERIFY(!KqMeetingWorld::start(KqMeetingWorld::world()).isEmpty());
    }

    // Runs first: no emoticon dictionary is registered yet.
    void withoutDictionary()
    {
        Page page;
        const QModelIndex index = page.add(message(0, QStringLiteral("hello")));
        KQ_History_TextMsg row(index, 560);
        QCOMPARE(row.minimumHeight(), 28);
        // Both heights fit a text size that was never measured: a default QSize has the height -1,
        // and with the 29 and 5 pixels that textRow() checks this gives -1 + 29 = 28 and -1 + 5 =
        // 4.
        QCOMPARE(row.findChild<KQ_Common_TextBrowser*>(QStringLiteral("m_contentEdit"))->maximumHeight(), 4);
        KQ_History_MsgDelegate delegate;
        QStyleOptionViewItem option;
        // The qualified call skips the delegate's own override and gives the plain item height,
        // which is what a text row falls back to while it cannot be measured.
        const int base = delegate.QStyledItemDelegate::sizeHint(option, index).height();
        QCOMPARE(delegate.sizeHint(option, index).height(), base);
        // Stays registered for the rest of the run; the emoticon, text and SMS tests below measure
        // and build their texts with it.
        QVERIFY(KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imEmotion"),
                                                              kqSharedObject(new KQ_Common_FaceExpressDictionary(nullptr))));
    }

    void linkify_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("html");
        QTest::newRow("www word") << "see www.a.org now" << "see <a href=\"http://www.a.org\">www.a.org</a> now ";
        QTest::newRow("text before http") << "x:http://b.c/d" << "x:<a href=\"http://b.c/d\">http://b.c/d</a> ";
        QTest::newRow("https www is caught by www") << "https://www.e.f"
                                                    << "https://<a href=\"http://www.e.f\">www.e.f</a> ";
        QTest::newRow("ftp") << "ftp://g.h" << "<a href=\"ftp://g.h\">ftp://g.h</a> ";
        // Two blanks enclose an empty word, and each word gets one blank after it: "a", "" and "b"
        // become "a  b ".
        QTest::newRow("double spaces stay") << "a  b" << "a  b ";
        // An empty line counts as a single empty word, hence the lone blank.
        QTest::newRow("empty line") << "" << " ";
        // The address is encoded; what the user wrote cannot leave the attribute.
        QTest::newRow("quote in address") << "http://x.y/\"onclick=1" << "<a href=\"http://x.y/%22onclick=1\">http://x.y/\"onclick=1</a> ";
    }

    void linkify()
    {
        QFETCH(QString, line);
        QFETCH(QString, html);
        QCOMPARE(KQ_History_TextMsg::linkify(line), html);
    }

    void contentHtml()
    {
        // codes() and images() run in parallel: the position of a code in the first is the
        // position of its picture in the second. An unknown code would give -1 here and an invalid
        // index.
        const QString rain = faces()->images().at(faces()->codes().indexOf(QStringLiteral("[rain cloud]")));
        const QString img = QStringLiteral("<img src=\"%1\"/>").arg(rain);
        // A code between blanks takes both; at the start it takes the blank after it.
        QCOMPARE(KQ_History_TextMsg::buildContentHtml(QStringLiteral("a [rain cloud] b")), QStringLiteral("a") + img + QStringLiteral("b"));
        QCOMPARE(KQ_History_TextMsg::buildContentHtml(QStringLiteral("[rain cloud] b")), img + QStringLiteral("b"));
        // Markup in the stored text is text; the style suffix goes.
        QCOMPARE(KQ_History_TextMsg::buildContentHtml(QStringLiteral("<b>x</b>") + KQ_Common_FaceExpressDictionary::styleMarker
                                                      + QStringLiteral("font")),
                 QStringLiteral("&lt;b&gt;x&lt;/b&gt;"));
    }

    void textRow()
    {
        // With the zone at UTC the shown time equals the stored one, 10:20:30.
        setZone("UTC0");
        Page page;
        KQ_History_TextMsg own(page.add(message(0, QStringLiteral("one\n<i>two</i> www.a.org\nthree"), true)), 560);
        QCOMPARE(labelText(&own, "m_perInfoLab"), QStringLiteral("我  2024-03-05 10:20:30"));
        QCOMPARE(own.findChild<QLabel*>(QStringLiteral("m_perInfoLab"))->property("Style").toInt(), 1);
        auto* browser = own.findChild<KQ_Common_TextBrowser*>(QStringLiteral("m_contentEdit"));
        // Each line of the message becomes a block of its own in the document, so the line breaks
        // survive the way through HTML.
        QCOMPARE(browser->document()->blockCount(), 3);
        // The tags come back as visible characters because the stored text was escaped before the
        // link was added. The blank at the end is the one linkify() leaves after each word.
        QCOMPARE(browser->document()->findBlockByNumber(1).text(), QStringLiteral("<i>two</i> www.a.org "));
        QSize size;
        QColor colour;
        QFont font;
        // Measures at 550, ten pixels less than the 560 given to the row. With another width the
        // text could wrap differently and the two heights below would not match.
        faces()->calcMessageSize(QStringLiteral("one\n<i>two</i> www.a.org\nthree"), 550, &size, &colour, &font);
        QCOMPARE(own.minimumHeight(), size.height() + 29);
        QCOMPARE(browser->maximumHeight(), size.height() + 5);

        // Only web and ftp addresses leave the client.
        QVERIFY(KQ_History_TextMsg::openLink(QUrl(QStringLiteral("http://www.a.org"))));
        // A file address is refused before it reaches the desktop. m_web also listens for "file",
        // so an address that slipped through would show up in the list compared next.
        QVERIFY(!KQ_History_TextMsg::openLink(QUrl(QStringLiteral("file:///etc/passwd"))));
        QCOMPARE(m_web.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.a.org"))});
        // The list is shared by all the tests of the class; left filled, it would break the exact
        // comparisons in receivedFileOpens() and location().
        m_web.urls.clear();
    }

    void times_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("shown");
        // In a POSIX zone string the sign is turned round: "IST-5:30" lies east of Greenwich, so
        // 10:20:30 becomes 15:50:30, while "EST5" lies west and gives 05:20:30.
        QTest::newRow("+5:30") << QByteArray("IST-5:30") << "2024-03-05 15:50:30";
        QTest::newRow("-5:00") << QByteArray("EST5") << "2024-03-05 05:20:30";
    }

    void times()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, shown);
        setZone(zone.constData());
        QCOMPARE(KQ_History_RowTime::fullTime(QStringLiteral("2024-03-05T10:20:30Z")), shown);
        // Unreadable: the current time in full, nothing in the short form.
        QCOMPARE(KQ_History_RowTime::fullTime(QStringLiteral("yesterday")).size(), 19);
        // The fallback above can only be checked by its length, since the current time changes:
        // "2024-03-05 10:20:30" has 19 characters. The short form has no such fallback and stays
        // empty.
        QVERIFY(KQ_History_RowTime::shortTime(QStringLiteral("yesterday")).isEmpty());
        // Back to UTC, so that the day of the stamp built next is also the local day. For a stamp
        // of today the short form is the time alone.
        setZone("UTC0");
        const QString today = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddT08:00:00Z"));
        QCOMPARE(KQ_History_RowTime::shortTime(today), QStringLiteral("08:00:00"));
    }

    void delegateHeights_data()
    {
        QTest::addColumn<int>("msgType");
        QTest::addColumn<int>("height");
        QTest::newRow("picture") << 3 << 63;
        QTest::newRow("voice") << 4 << 77;
        QTest::newRow("card") << 10 << 122;
        QTest::newRow("call") << 257 << 77;
    }

    void delegateHeights()
    {
        QFETCH(int, msgType);
        QFETCH(int, height);
        Page page;
        KQ_History_MsgDelegate delegate;
        // The option names no view and no row widget was set, so these are the heights the
        // delegate gives by message type alone.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), page.add(message(msgType, QString()))).height(), height);
    }

    // The view asks the delegate for a row's size whenever it paints or places the row; the row
    // is measured once per width, and again after its text or font changed.
    void rowMeasuredOncePerWidth()
    {
        Page page;
        // The message type matters little here, since the row widget set below takes the place of
        // the usual one.
        const QModelIndex index = page.add(message(3, QString()));
        KQ_History_MsgDelegate delegate;
        QListView view;
        view.setItemDelegate(&delegate);
        view.setModel(&page.model);
        view.resize(300, 400);
        auto* row = new CountingRow;
        view.setIndexWidget(index, row);
        view.show();
        QCoreApplication::processEvents();
        QStyleOptionViewItem option;
        // Names the view that holds the row widget, so that the delegate can find the widget and
        // measure it.
        option.widget = &view;
        // The height now, and that asking again measures the row no more.
        const auto settled = [&] {
            // A changed text, font or width reaches the layout through posted events; asked before
            // they are handled, the delegate could still answer with the old height.
            QCoreApplication::processEvents();
            const int h = delegate.sizeHint(option, index).height();
            // The first request after a change may measure the row. Counting starts only after it,
            // so the five requests that follow must be answered from what is already known.
            row->measured = 0;
            for (int i = 0; i < 5; ++i)
                if (delegate.sizeHint(option, index).height() != h)
                    return -1;
            // The two failures have their own numbers: -1 when the height changed between
            // requests, -2 when it stayed but the row was measured again. Both are below any real
            // height, so the comparisons that follow fail and print them.
            return row->measured == 0 ? h : -2;
        };

        const int shortText = settled();
        QVERIFY(shortText > 0);
        // Twenty copies of the sentence wrap over many lines at a width of 300, so a height kept
        // from the short text would be noticed at once.
        row->text->setText(QStringLiteral("a long line of words that wraps ").repeated(20));
        const int longText = settled();
        QVERIFY2(longText > shortText, qPrintable(QStringLiteral("%1 > %2").arg(longText).arg(shortText)));
        QFont larger = row->font();
        // The label has no font of its own and inherits this one from the row, so the text grows
        // although only the row's font was set.
        larger.setPixelSize(30);
        row->setFont(larger);
        const int largerFont = settled();
        QVERIFY2(largerFont > longText, qPrintable(QStringLiteral("%1 > %2").arg(largerFont).arg(longText)));
        // Only the width changes now. The same text needs more lines at 200 than at 300, so a
        // height kept without regard to the width would fail the last comparison.
        view.resize(200, 400);
        const int narrower = settled();
        QVERIFY2(narrower > largerFont, qPrintable(QStringLiteral("%1 > %2").arg(narrower).arg(largerFont)));
        view.setModel(nullptr);
    }

    void fileLines()
    {
        // Widths of the path text at 550 px a line: 550, 551, 1030 (remainder 480), 1031 (481).
        QCOMPARE(18 * KQ_History_MsgDelegate::fileLines(550) + 41, 59);
        // One pixel over the first line costs a second one: 18 * 2 + 41 = 77, against 18 * 1 + 41
        // = 59 before.
        QCOMPARE(18 * KQ_History_MsgDelegate::fileLines(551) + 41, 77);
        QCOMPARE(18 * KQ_History_MsgDelegate::fileLines(1030) + 41, 77);
        // 1031 is one full line of 550 and a remainder of 481. A remainder above 480 takes one
        // line more than it would need by width, so there are three: 18 * 3 + 41 = 95.
        QCOMPARE(18 * KQ_History_MsgDelegate::fileLines(1031) + 41, 95);
        // The delegate measures the path in the row font.
        Page page;
        XS_ImHistoryData file = message(2, QString());
        file.filePath = QStringLiteral("/tmp/a.txt");
        KQ_History_MsgDelegate delegate;
        // The short path fits on one line, hence 18 + 41 = 59.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), page.add(file)).height(), 59);
    }

    void fileSize_data()
    {
        QTest::addColumn<uint>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0u << "0.0bytes";
        QTest::newRow("1023") << 1023u << "1023.0bytes";
        QTest::newRow("1024") << 1024u << "1.0kB";
        QTest::newRow("1536") << 1536u << "1.5kB";
        // The unit is chosen from the bytes before rounding: 1048575 is still below a megabyte,
        // and 1023.999 kB rounds to 1024.0 with one decimal.
        QTest::newRow("1048575") << 1048575u << "1024.0kB";
        QTest::newRow("1048576") << 1048576u << "1.0MB";
    }

    void fileSize()
    {
        QFETCH(uint, bytes);
        QFETCH(QString, text);
        QCOMPARE(KQ_History_WFileRecive::formatFileSize(bytes), text);
    }

    void fileStateButtons_data()
    {
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("buttons");
        // The meaning of a state depends on the direction. State 5 gives a received file its two
        // open buttons but a sent one none, and states 0 and 9 share one button with different
        // texts.
        QTest::newRow("received 0") << false << 0 << QStringList{"m_unReceivedBtn=未接收"};
        QTest::newRow("received 5") << false << 5 << QStringList{"m_openFileBtn=打开文件", "m_openFolderBtn=打开文件夹"};
        QTest::newRow("received 6") << false << 6 << QStringList{"m_receiveFailedBtn=接收失败"};
        QTest::newRow("received 8") << false << 8 << QStringList{"m_rejectedBtn=已拒绝"};
        QTest::newRow("received 9") << false << 9 << QStringList{"m_unReceivedBtn=文件接收超时"};
        // A state without a button of its own leaves the row with none at all.
        QTest::newRow("received 3") << false << 3 << QStringList{};
        QTest::newRow("sent 1") << true << 1 << QStringList{"m_sentBtn=已发送"};
        QTest::newRow("sent 2") << true << 2 << QStringList{"m_sendFailedBtn=发送失败"};
        QTest::newRow("sent 7") << true << 7 << QStringList{"m_canceledBtn=已取消发送"};
        QTest::newRow("sent 5") << true << 5 << QStringList{};
    }

    void fileStateButtons()
    {
        QFETCH(bool, sent);
        QFETCH(int, state);
        QFETCH(QStringList, buttons);
        Page page;
        // Sent files are stored with message type 2, received ones with 8; the row class built
        // below follows the same choice.
        XS_ImHistoryData file = message(sent ? 2 : 8, QString(), sent);
        file.fileState = state;
        file.filePath = QStringLiteral("/tmp/report.pdf");
        file.fileSize = 1536;
        const QModelIndex index = page.add(file);
        // The cast gives both branches the common type QWidget*, since the two row classes do not
        // convert to each other. The pointer owns the row, which has no parent.
        std::unique_ptr<QWidget> row(sent ? static_cast<QWidget*>(new KQ_History_WFileSend(index)) : new KQ_History_WFileRecive(index));
        QStringList shown;
        // findChildren() returns hidden buttons too, so a row passes only when the buttons of the
        // other states do not exist, not merely when they cannot be seen.
        for (QPushButton* b : row->findChildren<QPushButton*>())
            shown.append(b->objectName() + QLatin1Char('=') + b->text());
        QCOMPARE(shown, buttons);
        // The file's name and size; the folder it lies in only on demand.
        QCOMPARE(labelText(row.get(), "m_fileInfoLab"), QStringLiteral("report.pdf (1.5kB)\n"));
        QVERIFY(row->findChild<QLabel*>(QStringLiteral("m_fileInfoLab"))->toolTip().contains(QDir::toNativeSeparators(QStringLiteral("/tmp/report.pdf"))));
    }

    void receivedFileOpens()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        // Opening for writing creates the empty file, and the temporary QFile closes it again at
        // the end of the statement. The file has to exist, because the row checks for it before
        // opening.
        QFile(path).open(QIODevice::WriteOnly);
        Page page;
        XS_ImHistoryData file = message(8, QString());
        file.fileState = 5;
        file.filePath = path;
        KQ_History_WFileRecive row(page.add(file));
        FolderRecorder folders;
        KQ_Platform_ShowInFolder::setInstance(&folders);
        // Declared after the recorder, so it runs before the recorder is destroyed, also when a
        // failed check leaves the test early. Otherwise the program would keep a pointer to an
        // object that is gone.
        const auto restore = qScopeGuard([] { KQ_Platform_ShowInFolder::setInstance(nullptr); });
        row.findChild<QPushButton*>(QStringLiteral("m_openFileBtn"))->click();
        QCOMPARE(m_web.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        m_web.urls.clear();
        // The folder shows with the file selected; the file is not opened again.
        row.findChild<QPushButton*>(QStringLiteral("m_openFolderBtn"))->click();
        QCOMPARE(folders.shown, QStringList{QDir::toNativeSeparators(path)});
        QVERIFY(m_web.urls.isEmpty());
        // Gone since: the user is told, nothing opens.
        QFile::remove(path);
        for (const char* name : {"m_openFileBtn", "m_openFolderBtn"}) {
            // Has to exist before the click, because a modal message holds up click() until it is
            // closed. A fresh watcher for each button keeps the texts of the two clicks apart.
            KqModalWatcher watcher;
            row.findChild<QPushButton*>(QLatin1String(name))->click();
            QVERIFY(watcher.texts.join(QLatin1Char(' ')).contains(QStringLiteral("文件不存在")));
        }
        QVERIFY(m_web.urls.isEmpty());
        // Still the one entry from the click made while the file existed.
        QCOMPARE(folders.shown.size(), 1);
    }

    void cardText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::newRow("name and number") << "Ann||+375 29" << "Ann" << "+375 29";
        QTest::newRow("nothing after ||") << "Ann||" << "Ann" << "";
        // Without the separator the text is taken for neither name nor number, and both fields
        // stay empty. Only a wholly empty text shows "未知" in both.
        QTest::newRow("without ||") << "Ann" << "" << "";
        QTest::newRow("empty") << "" << "未知" << "未知";
    }

    void cardText()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, number);
        Page page;
        KQ_History_VcardMsg row(page.add(message(10, text, true)), 560);
        QCOMPARE(labelText(&row, "m_nameEdit"), name);
        QCOMPARE(labelText(&row, "m_numberEdit"), number);
        QVERIFY(labelText(&row, "m_perInfoLab").startsWith(QStringLiteral("我  ")));
    }

    // A long name on the card ends in "…" inside the card's field, in the field's own font, and
    // is whole in the tool tip; a short one is shown as it is.
    void cardLongName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("en") << "Alexander Konstantinopolsky" << true;
        QTest::newRow("zh") << "欧阳诸葛慕容司马东方西门" << true;
        QTest::newRow("short") << "李娜" << false;
        // Checks that the name is handled as plain text: the ampersand and quotes must come out in
        // the label and the tool tip as they went in.
        QTest::newRow("ampersand and quotes, not entities") << "A&B \"Co\" Lee" << false;
    }

    void cardLongName()
    {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        Page page;
        KQ_History_VcardMsg row(page.add(message(10, name + QStringLiteral("||+375291234567"), false)), 560);
        // The name is shortened to the width the label really has, so the row needs a size and
        // must be shown before its text can be judged.
        row.resize(560, 140);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        auto* label = row.findChild<QLabel*>(QStringLiteral("m_nameEdit"));
        // Tried repeatedly, because the label gets its final width, and with it the shortened
        // text, only once the layout has been handled.
        QTRY_COMPARE(label->text().endsWith(QChar(0x2026)), elided);
        // The ending alone would not prove a fit: a text shortened for a smaller font would also
        // end in "…" and still run over the field.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width(), qPrintable(label->text()));
        QVERIFY(label->geometry().right() <= label->parentWidget()->rect().right());
        QCOMPARE(KqTest::shownToolTip(label), name);
        if (!elided)
            QCOMPARE(label->text(), name);
    }

    void callRow_data()
    {
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0u << "00:00:00";
        QTest::newRow("59") << 59u << "00:00:59";
        QTest::newRow("3600") << 3600u << "01:00:00";
        QTest::newRow("36000") << 36000u << "10:00:00";
        // Hours are not limited to two digits and do not turn into days: 360000 / 3600 = 100.
        QTest::newRow("360000") << 360000u << "100:00:00";
    }

    void callRow()
    {
        QFETCH(uint, seconds);
        QFETCH(QString, text);
        Page page;
        XS_ImHistoryData call = message(257, QString());
        call.callDuration = seconds;
        // Ties the media type to the duration, so the one table covers both captions: the row of 0
        // seconds is the video call, the others are voice calls.
        call.callMediaType = seconds == 0 ? 1 : 2;
        KQ_History_CallMsg row(page.add(call));
        QCOMPARE(labelText(&row, "m_timeLengthLab"), text);
        QCOMPARE(labelText(&row, "m_callTypeLab"), seconds == 0 ? QStringLiteral("视频通话") : QStringLiteral("语音通话"));
    }

    void smsBubble()
    {
        Page page;
        // A short and a two-line message: the bubble is the measured width (at least 85) + 30.
        for (const QString& text : {QStringLiteral("ok"), QStringLiteral("a long line that wraps at the width given to the row so two")}) {
            KQ_History_SMSMsg row(page.add(message(5, text, true)), 200);
            // The text is wrapped at what the row's width leaves for it, here 200 - 64 - 32 = 104
            // pixels. The same width must go into the measuring below, or the expected bubble
            // would differ from the row's.
            const QString wrapped = faces()->wrapText(KQ_History_TextMsg::buildContentHtml(text), 200 - 64 - 32);
            QSize size;
            QColor colour;
            QFont font;
            faces()->calcMessageSize(wrapped, 200 - 64 - 32, &size, &colour, &font);
            // The lower limit applies before the margin is added, so a text narrower than 85
            // pixels gets a bubble of 85 + 30 = 115.
            QCOMPARE(row.findChild<QWidget*>(QStringLiteral("m_wContentRight"))->maximumWidth(), qMax(size.width(), 85) + 30);
            auto* browser = row.findChild<KQ_Common_TextBrowser*>(QStringLiteral("m_contentEdit"));
            // A line break in the wrapped text decides the alignment: one line is centred, several
            // start at the left.
            QCOMPARE(browser->alignment(), wrapped.contains(QLatin1Char('\n')) ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignCenter);
        }
        // Select-all toggles; a copy gives header, break, text, break.
        KQ_History_SMSMsg peer(page.add(message(5, QStringLiteral("hi"))), 560);
        QString copied;
        // The coordinates play no part in selecting all; each call turns the selection of the
        // whole row on or off.
        peer.selectAllText(0, 0, 0, 0);
        peer.appendSelectedText(copied);
        QCOMPARE(copied, labelText(&peer, "m_perInfoLab") + QStringLiteral("\nhi\n"));
        peer.selectAllText(0, 0, 0, 0);
        // appendSelectedText() adds to the string it is given, so the earlier copy must go before
        // an empty result can be told from an unchanged one.
        copied.clear();
        peer.appendSelectedText(copied);
        QVERIFY(copied.isEmpty());
        QVERIFY(peer.findChild<QLabel*>(QStringLiteral("m_headPicLab")));
    }

    // A one-line SMS, the user's and a peer's, in a list with the page's delegate at the page's
    // first width: the line in the middle of its bubble, the user's status icon before it.
    void smsOneLineBubble()
    {
        Page page;
        const QModelIndex own = page.add(message(5, QStringLiteral("好的"), true));
        const QModelIndex peer = page.add(message(5, QStringLiteral("马上到")));
        KQ_History_MsgDelegate delegate;
        QListView view;
        view.setItemDelegate(&delegate);
        view.setModel(&page.model);
        view.resize(KQ_History_MsgView::FirstFillWidth + KQ_History_MsgView::LaterWidthMargin, 400);
        // The 10 is a row type and not the message type 5 given to message(). The view's own
        // number for the row comes from item->type(), as rowWidgetByType() shows.
        for (const QModelIndex& index : {own, peer})
            view.setIndexWidget(index, KQ_History_MsgView::createRowWidget(index, 10, KQ_History_MsgView::FirstFillWidth));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (const QModelIndex& index : {own, peer}) {
            QWidget* row = view.indexWidget(index);
            QVERIFY(row);
            QTest::qWait(20);
            const bool sent = index == own;
            // Own messages have their bubble on the right, those of a peer on the left. Only an
            // own row has a status icon, so for a peer none is passed to be checked.
            const QStringList faults = KqBubbleLook::oneLineFaults(
                row, row->findChild<QWidget*>(sent ? QStringLiteral("m_wContentRight") : QStringLiteral("m_wContentLeft")),
                row->findChild<KQ_Common_TextBrowser*>(QStringLiteral("m_contentEdit")),
                sent ? row->findChild<QLabel*>(QStringLiteral("m_smsStatusLab")) : nullptr);
            // Saved before the verdict, so that the picture also exists when the check below fails
            // and ends the test.
            KqTest::saveScreenshot(row, sent ? QStringLiteral("history-sms-row-own") : QStringLiteral("history-sms-row-peer"));
            QVERIFY2(faults.isEmpty(), qPrintable((sent ? QStringLiteral("own: ") : QStringLiteral("peer: ")) + faults.join(QStringLiteral("; "))));
        }
    }

    void location()
    {
        Page page;
        KQ_History_LocationMsg none(page.add(message(1, QStringLiteral("Minsk"))), 560);
        // Without a query in the text the address ends at its bare question mark.
        QVERIFY(none.mapUrl.endsWith(QLatin1Char('?')));
        QVERIFY(none.mapUrl.startsWith(QStringLiteral("http://")));
        KQ_History_LocationMsg two(page.add(message(1, QStringLiteral("Cafe <b>?q=53.9,27.5&z=16?rest"))), 560);
        // The part from the first question mark up to the second goes into the address; "?rest" is
        // dropped there, although the link's text still shows the whole message.
        QVERIFY(two.mapUrl.endsWith(QStringLiteral("/?q=53.9,27.5&z=16")));
        auto* link = two.findChild<QLabel*>(QStringLiteral("m_linkLab"));
        QVERIFY(link->text().contains(QStringLiteral("Cafe &lt;b&gt;?q=53.9,27.5&amp;z=16?rest")));
        // The link opens the map address whatever it is asked.
        emit link->linkActivated(QStringLiteral("file:///etc"));
        // The address sent with the signal was a file, yet the one opened is the row's own mapUrl.
        QCOMPARE(m_web.urls, QList<QUrl>{QUrl(two.mapUrl)});
        m_web.urls.clear();
    }

    void pictureThumbnail_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        // Each side is limited by itself, to 58 and 42, and not scaled in proportion: 100 x 30
        // becomes 58 x 30, and 40 x 100 becomes 40 x 42. A smaller picture is not enlarged.
        QTest::newRow("wide") << QSize(100, 30) << QSize(58, 30);
        QTest::newRow("tall") << QSize(40, 100) << QSize(40, 42);
        QTest::newRow("small") << QSize(20, 20) << QSize(20, 20);
    }

    void pictureThumbnail()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        Page page;
        XS_ImHistoryData pic = message(3, QString());
        pic.filePath = path;
        pic.fileState = 5;
        KQ_History_WPicMsg row(page.add(pic));
        QCOMPARE(row.findChild<QPushButton*>(QStringLiteral("m_picBtn"))->iconSize(), shown);
        // A failed transfer shows the broken picture, in the viewer too.
        pic.fileState = 7;
        KQ_History_WPicMsg broken(page.add(pic));
        // The file is still there and readable; the transfer state alone decides that the
        // substitute is shown.
        QCOMPARE(broken.picturePath, QStringLiteral(":/image/im/g-picture-sendwrong.png"));
        QVERIFY(!broken.findChild<QPushButton*>(QStringLiteral("m_picBtn"))->icon().isNull());
        broken.slotBigPictureShow();
        QVERIFY(broken.pictureViewer);
        broken.slotExit();
        // The pointer must be empty as soon as slotExit() returns, since no events are handled in
        // between.
        QVERIFY(!broken.pictureViewer);
    }

    void voiceLengths()
    {
        // Up to 9 seconds the values follow 20 + 10 * s, so 5 gives 70 and 9 gives 110. From 10 on
        // they follow 12 + 10 * s, so 10 gives 112 and 15 gives 162.
        const QList<std::pair<uint, int>> spacings{{0, 20}, {5, 70}, {9, 110}, {10, 112}, {14, 152}, {15, 162}};
        for (const auto& [seconds, spacing] : spacings)
            QCOMPARE(KQ_History_VoiceMsg::lengthSpacing(seconds), spacing);
        Page page;
        XS_ImHistoryData clip = message(4, QString());
        clip.voiceDuration = 5;
        clip.fileState = 6;
        KQ_History_VoiceMsg failed(page.add(clip));
        QCOMPARE(labelText(&failed, "m_labelTimeLen"), QStringLiteral("5''"));
        QCOMPARE(status(&failed), QStringLiteral("DOWNLOADFAILED"));
        clip.isSend = 1;
        clip.fileState = 5;
        KQ_History_VoiceMsg own(page.add(clip));
        // An own row has no label of this name, while the received one above shows its length in
        // it.
        QVERIFY(!own.findChild<QLabel*>(QStringLiteral("m_labelTimeLen")));
        QCOMPARE(status(&own), QStringLiteral("STOP"));
    }

    void voicePlaying()
    {
        KQ_Platform_PcmOutput::setMaker([]() -> std::unique_ptr<KQ_Platform_PcmOutput> { return std::make_unique<HeldOutput>(); });
        // Set up before the folder, the model and the rows, so it runs after they are gone. The
        // player is stopped first and the maker reset after that, so no playing clip is left
        // behind for the next test.
        const auto restore = qScopeGuard([] {
            stopVoicePlayer();
            KQ_Platform_PcmOutput::setMaker(nullptr);
        });
        QTemporaryDir dir;
        Page page;
        XS_ImHistoryData clip = message(4, QString());
        clip.fileState = 5;
        clip.voiceDuration = 3;
        clip.filePath = writeClip(dir, QStringLiteral("a.amr"), 3);
        // Held by pointer, because this row has to be destroyed in the middle of the test while
        // the second one plays.
        auto first = std::make_unique<KQ_History_VoiceMsg>(page.add(clip));
        clip.filePath = writeClip(dir, QStringLiteral("b.amr"), 3);
        KQ_History_VoiceMsg second(page.add(clip));
        first->slotClickOnRecord();
        QTRY_VERIFY(status(first.get()).startsWith(QStringLiteral("PLAYING")));
        QVERIFY(first->keepsState());
        // A click while it plays changes nothing; the animation goes round.
        first->slotClickOnRecord();
        // Reaching this step shows that the second click neither stopped the clip nor froze the
        // animation.
        QTRY_COMPARE(status(first.get()), QStringLiteral("PLAYING2"));
        // Another row's clip stops this one.
        second.slotClickOnRecord();
        QTRY_COMPARE(status(first.get()), QStringLiteral("STOP"));
        QTRY_VERIFY(status(&second).startsWith(QStringLiteral("PLAYING")));
        // A row that goes while another one plays (scrolled far off the list) leaves it playing.
        first.reset();
        // Gives a stop that was wrongly sent by the destroyed row time to arrive before the second
        // row is checked.
        QTest::qWait(50);
        QVERIFY(status(&second).startsWith(QStringLiteral("PLAYING")));
        QVERIFY(second.keepsState());
        // A playing row that goes stops its minute-long clip and its thread first.
        QElapsedTimer clock;
        clock.start();
        {
            // A copy, so that clip keeps the path of b.amr, which is removed further down.
            XS_ImHistoryData minute = clip;
            minute.filePath = writeClip(dir, QStringLiteral("c.amr"), 60);
            KQ_History_VoiceMsg third(page.add(minute));
            third.slotClickOnRecord();
            QTRY_VERIFY(third.keepsState());
        }
        // The limit lies far below the 60 seconds of the clip, so a destructor that waited for the
        // clip to end would be caught, while a slow machine still passes.
        QVERIFY(clock.elapsed() < 20000);
        // The third row's clip took over the player, and the end of that row does not start the
        // second one again.
        QTRY_COMPARE(status(&second), QStringLiteral("STOP"));
        // A file gone since: nothing plays.
        QFile::remove(clip.filePath);
        second.slotClickOnRecord();
        QTest::qWait(100);
        // Nothing signals that a clip did not start, so the test waits a moment and then checks
        // that the row has no playing state to keep.
        QVERIFY(!second.keepsState());
    }

    void rowWidgetByType()
    {
        Page page;
        const QList<std::pair<int, const char*>> kinds{{0, "KQ_History_TextMsg"},     {1, "KQ_History_LocationMsg"},
                                                       {3, "KQ_History_WPicMsg"},     {5, "KQ_History_SMSMsg"},
                                                       {10, "KQ_History_VcardMsg"},   {257, "KQ_History_CallMsg"},
                                                       {4, "KQ_History_VoiceMsg"}};
        for (const auto& [msgType, cls] : kinds) {
            const QModelIndex index = page.add(message(msgType, QStringLiteral("x")));
            // The row type is taken from the stored item, as createRowWidget() expects it, and
            // need not equal the msgType of the message.
            const auto item = page.model.itemData(index);
            std::unique_ptr<QWidget> row(KQ_History_MsgView::createRowWidget(index, item->type(), 560));
            QVERIFY(row);
            // Compares the class through the meta object, so a row of a base or sibling class does
            // not pass.
            QCOMPARE(QString::fromLatin1(row->metaObject()->className()), QString::fromLatin1(cls));
        }
        // An invalid index gives no widget, even with a row type that is otherwise accepted as a
        // number.
        QVERIFY(!KQ_History_MsgView::createRowWidget(QModelIndex(), 0, 560));
    }
};

KQ_TEST_MAIN(TestHistoryRows)
#include "tst_history_rows.moc"
