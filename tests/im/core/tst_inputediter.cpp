// The chat editor on its real rich text: pictures only into an empty editor (with the process-wide
// picture numbers), dropped and pasted files handed on, the copy that keeps emoticons for the
// standard paste but gives plain text to Ctrl+V, pastes kept to a capacity, tag text for pasted
// pictures, the dictionary's absence, the keys it reports and its context menu.

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_objectmgr.h"
#include "kq_testenv.h"
#include "kqw_im_winputediter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <memory>

namespace {

const QString Smile = QStringLiteral(":/faceexpress/expression-01-smile.gif");
const QChar Picture(0xFFFC);

void insertEmoticon(QTextEdit& editor, const QString& path)
{
    QTextImageFormat format;
    format.setName(path);
    format.setWidth(24);
    format.setHeight(24);
    editor.textCursor().insertImage(format);
}

// Pastes through the editor's standard paste (what a drop or the standard Ctrl+V runs), until a
// picture it reads has come in or was refused.
void standardPaste(KQW_IM_WINPUTEDITER& editor, QMimeData* data)
{
    QApplication::clipboard()->setMimeData(data);
    editor.paste();
    QVERIFY(QTest::qWaitFor([&editor] { return !editor.isReadingPicture(); }, 10000));
}

QImage smallPicture()
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    return picture;
}

} // namespace

class TestInputEditer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
        QVERIFY(KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imEmotion"), new KQ_Common_FaceExpressDictionary));
    }

    void pictureGoesOnlyIntoAnEmptyEditor()
    {
        KQW_IM_WINPUTEDITER editor;
        QSignalSpy shots(&editor, &KQW_IM_WINPUTEDITER::sigScreenShotImg);
        const int first = KQW_IM_WINPUTEDITER::nextShotImageNumber();
        auto* data = new QMimeData;
        data->setImageData(smallPicture());
        standardPaste(editor, data);
        QCOMPARE(shots.size(), 1);
        QCOMPARE(editor.toPlainText(), QString(Picture));
        QVERIFY(editor.toHtml().contains(QStringLiteral("src=\"screenshot_image_%1\"").arg(first)));
        QVERIFY(!editor.document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("screenshot_image_%1").arg(first))).isNull());

        // Beside text: nothing goes in, yet the number is used up.
        editor.setPlainText(QStringLiteral("text"));
        data = new QMimeData;
        data->setImageData(smallPicture());
        standardPaste(editor, data);
        QCOMPARE(shots.size(), 1);
        QCOMPARE(editor.toPlainText(), QStringLiteral("text"));
        QCOMPARE(KQW_IM_WINPUTEDITER::nextShotImageNumber(), first + 2);
    }

    void droppedOrPastedFilesAreHandedOnInOrder()
    {
        KQW_IM_WINPUTEDITER editor;
        editor.resize(300, 100);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy files(&editor, &KQW_IM_WINPUTEDITER::sigSendFile);
        const QList<QUrl> urls{QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.pdf")),
                               QUrl::fromLocalFile(QStringLiteral("/tmp/c.png"))};
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(50, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &drop);
        QCOMPARE(files.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(files.at(i).at(0).toUrl(), urls.at(i));
        QVERIFY(editor.toPlainText().isEmpty());
    }

    // "a", an emoticon, "b": the plain text has no emoticon; pasting it back brings the emoticon,
    // by Ctrl+V with or without a click into the input first; text from elsewhere stays plain.
    void copyKeepsEmoticonsForTheStandardPaste()
    {
        KQW_IM_WINPUTEDITER editor;
        editor.resize(300, 100);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.insertPlainText(QStringLiteral("a"));
        insertEmoticon(editor, Smile);
        editor.insertPlainText(QStringLiteral("b"));
        editor.selectAll();
        QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), QStringLiteral("ab"));
        QVERIFY(QString::fromUtf8(copied->data(QStringLiteral("TextfromIm"))).contains(QStringLiteral("src=\"%1\"").arg(Smile)));

        const QString withEmoticon = QStringLiteral("a") + Picture + QStringLiteral("b");
        editor.clear();
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), withEmoticon);

        editor.clear();
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), withEmoticon);
        QVERIFY(editor.toHtml().contains(QStringLiteral("src=\"%1\"").arg(Smile)));

        editor.clear();
        QApplication::clipboard()->setText(QStringLiteral("plain <b>x</b>"));
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor.toPlainText(), QStringLiteral("plain <b>x</b>"));
    }

    // Tag text from the message view: several lines become paragraphs, pictures come back, and
    // markup other than the picture tags stays text.
    void pastedTagTextShowsItsPictures()
    {
        KQW_IM_WINPUTEDITER editor;
        auto* data = new QMimeData;
        data->setData(QStringLiteral("TextfromIm"),
                      (QStringLiteral("x<img src=\"%1\"/>y\n<b>not bold</b> & more").arg(Smile)).toUtf8());
        data->setText(QStringLiteral("xy"));
        QSignalSpy pasted(&editor, &KQW_IM_WINPUTEDITER::sigTextPasted);
        standardPaste(editor, data);
        QCOMPARE(pasted.size(), 1);
        QCOMPARE(editor.toPlainText(), QStringLiteral("x") + Picture + QStringLiteral("y\n<b>not bold</b> & more"));
    }

    void pasteKeepsToTheCapacity_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<QString>("pasted");
        // "text": plain text; "chat": "TextfromIm" with its plain text beside; "chat, short": the
        // same with only its first character as the plain text; "html": HTML alone.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cut");
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
        const QString text = QStringLiteral("text");
        const QString chat = QStringLiteral("chat");
        const QString html = QStringLiteral("html");
        // Capacity 10 throughout; cut -1: the paste went in whole.
        QTest::newRow("fits exactly") << QStringLiteral("ab") << 2 << 2 << QStringLiteral("12345678") << text << QStringLiteral("ab12345678") << -1;
        QTest::newRow("one too many") << QStringLiteral("ab") << 2 << 2 << QStringLiteral("123456789") << text << QStringLiteral("ab12345678") << 8;
        QTest::newRow("a selection makes room") << QStringLiteral("abcdefgh") << 2 << 6 << QStringLiteral("123456789") << text << QStringLiteral("ab123456gh") << 6;
        QTest::newRow("half a pair stays out") << QStringLiteral("abc") << 3 << 3 << QStringLiteral("123456") + face << text << QStringLiteral("abc123456") << 6;
        QTest::newRow("full") << QStringLiteral("0123456789") << 10 << 10 << QStringLiteral("x") << text << QStringLiteral("0123456789") << 0;
        // Rich text from a chat that does not fit comes as its plain text, without its pictures.
        QTest::newRow("rich text fits") << QString() << 0 << 0 << QStringLiteral("x<img src=\"%1\"/>y").arg(Smile) << chat << QStringLiteral("x") + Picture + QStringLiteral("y") << -1;
        QTest::newRow("rich text too long") << QString() << 0 << 0 << QStringLiteral("x<img src=\"%1\"/>%2").arg(Smile, QString(20, QLatin1Char('y'))) << chat
                                            << QStringLiteral("xyyyyyyyyy") << 10;
        // Its markup is held to the capacity too, whatever its plain text says.
        QTest::newRow("rich text beyond its plain text") << QString() << 0 << 0 << QStringLiteral("x") + QString(20, QLatin1Char('y')) << QStringLiteral("chat, short")
                                                         << QStringLiteral("x") << -1;
        // Only emoticons come back as pictures: a picture named by the markup is no file to show.
        QTest::newRow("rich text naming a file") << QStringLiteral("ab") << 2 << 2 << QStringLiteral("x<img src=\"file:///tmp/secret.png\"/>y") << chat
                                                 << QStringLiteral("abxy") << -1;
        // HTML alone (from a browser or an office program) comes as the text it shows.
        QTest::newRow("html fits") << QString() << 0 << 0 << QStringLiteral("<html><body><p><b>bo</b>ld</p>\n<p>x&amp;\n y</p></body></html>") << html
                                   << QStringLiteral("bold\nx& y") << -1;
        QTest::newRow("html too long") << QStringLiteral("a") << 1 << 1 << QStringLiteral("<table><tr><td style=\"color:red\">123</td><td>456</td><td>789</td></tr></table>")
                                       << html << QStringLiteral("a123\n456\n7") << 9;
        QTest::newRow("html naming a file") << QString() << 0 << 0 << QStringLiteral("<p>x<img src=\"file:///tmp/secret.png\">y</p>") << html
                                            << QStringLiteral("xy") << -1;
    }

    // Whether by the plain paste (Ctrl+V) or the standard one (a drop, Ctrl+V after a click), a
    // pasted text goes in only as far as the capacity, and the editor says how much it took.
    void pasteKeepsToTheCapacity()
    {
        QFETCH(QString, held);
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(QString, pasted);
        QFETCH(QString, kind);
        QFETCH(QString, result);
        QFETCH(int, cut);
        for (const bool standard : {false, true}) {
            KQW_IM_WINPUTEDITER editor;
            editor.setCapacity(10);
            editor.setPlainText(held);
            QTextCursor cursor = editor.textCursor();
            cursor.setPosition(selectFrom);
            cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
            editor.setTextCursor(cursor);
            auto* data = new QMimeData;
            if (kind.startsWith(QStringLiteral("chat"))) {
                const QString plain = QString(pasted).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
                data->setData(QStringLiteral("TextfromIm"), pasted.toUtf8());
                data->setText(kind.endsWith(QStringLiteral("short")) ? plain.left(1) : plain);
            } else if (kind == QStringLiteral("html")) {
                data->setHtml(pasted);
            } else {
                data->setText(pasted);
            }
            QSignalSpy cuts(&editor, &KQW_IM_WINPUTEDITER::sigPasteCut);
            if (standard) {
                standardPaste(editor, data);
            } else {
                QApplication::clipboard()->setMimeData(data);
                editor.slotPaste();
            }
            const QString how = standard ? QStringLiteral("standard paste") : QStringLiteral("plain paste");
            QVERIFY2(editor.toPlainText() == result, qPrintable(how + QStringLiteral(": ") + editor.toPlainText()));
            QVERIFY2(cuts.size() == (cut < 0 ? 0 : 1), qPrintable(how));
            if (cut >= 0)
                QCOMPARE(cuts.first().first().toInt(), cut);
            // What went in is text (and emoticons) as the input's own format shows it.
            for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    QVERIFY2(format.fontWeight() == QFont::Normal && !format.hasProperty(QTextFormat::ForegroundBrush), qPrintable(how));
                    if (format.isImageFormat())
                        QCOMPARE(format.toImageFormat().name(), Smile);
                }
            }
        }
    }

    void copiedPastedPictureShowsAsItsTag()
    {
        KQW_IM_WINPUTEDITER editor;
        const int number = KQW_IM_WINPUTEDITER::nextShotImageNumber();
        auto* data = new QMimeData;
        data->setImageData(smallPicture());
        standardPaste(editor, data);
        editor.selectAll();
        editor.slotCopy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<img src=\"screenshot_image_%1\"/>").arg(number));
    }

    void withoutTheDictionaryPicturesHaveNoTags()
    {
        KQW_IM_WINPUTEDITER editor;
        editor.insertPlainText(QStringLiteral("a"));
        insertEmoticon(editor, Smile);
        editor.insertPlainText(QStringLiteral("b"));
        const QString tag = QStringLiteral("<img src=\"%1\"/>").arg(Smile);
        QCOMPARE(editor.imagesToTags(editor.toHtml()), QStringLiteral("a") + tag + QStringLiteral("b"));
        QCOMPARE(KQW_IM_WINPUTEDITER::removeEmotionTags(QStringLiteral("1") + tag + QStringLiteral("2<img src=\"x\"/>")),
                 QStringLiteral("12<img src=\"x\"/>"));
        // Text without paragraphs (tag text) comes back as it is.
        QCOMPARE(editor.imagesToTags(QStringLiteral("plain <b")), QStringLiteral("plain <b"));

        KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
        QCOMPARE(editor.imagesToTags(editor.toHtml()), QStringLiteral("ab"));
        QCOMPARE(KQW_IM_WINPUTEDITER::removeEmotionTags(tag), tag);
    }

    void keysItReports_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("returns");
        QTest::addColumn<int>("controlReturns");
        QTest::newRow("Return") << int(Qt::NoModifier) << 1 << 0;
        QTest::newRow("Shift+Return") << int(Qt::ShiftModifier) << 1 << 0;
        QTest::newRow("Ctrl+Return") << int(Qt::ControlModifier) << 1 << 1;
    }

    void keysItReports()
    {
        QFETCH(int, modifiers);
        QFETCH(int, returns);
        QFETCH(int, controlReturns);
        KQW_IM_WINPUTEDITER editor;
        QSignalSpy plain(&editor, &KQW_IM_WINPUTEDITER::sigReturn);
        QSignalSpy control(&editor, &KQW_IM_WINPUTEDITER::sigControlReturn);
        QTest::keyClick(&editor, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(plain.size(), returns);
        QCOMPARE(control.size(), controlReturns);
    }

    void contextMenuFollowsTheSelection()
    {
        KQW_IM_WINPUTEDITER editor;
        editor.setPlainText(QStringLiteral("abc"));
        for (const bool selected : {false, true}) {
            if (selected)
                editor.selectAll();
            const std::unique_ptr<QMenu> menu(editor.createContextMenu());
            QStringList enabled;
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled())
                    enabled << action->text();
            }
            const QStringList expected = selected ? QStringList{QStringLiteral("剪切(&T)"), QStringLiteral("复制(&C)"), QStringLiteral("粘贴(&P)")}
                                                  : QStringList{QStringLiteral("粘贴(&P)")};
            QCOMPARE(enabled, expected);
        }
    }
};

KQ_TEST_MAIN(TestInputEditer)

#include "tst_inputediter.moc"
