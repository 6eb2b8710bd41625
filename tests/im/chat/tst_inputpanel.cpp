// The message input of real chat windows against the local backend: message text of the editor's
// own rich text, the send keys of both modes, the 1200-character limits of messages and SMS, the
// signed SMS and the saved signatures, pending pictures, files refused or sent, typing notices, fast
// replies and a failed send reaching the window's tip.

#include "imparam.h"
#include "kq_common_action.h"
#include "kq_common_fontalias.h"
#include "kq_common_functions.h"
#include "kq_chatworld.h"
#include "kq_common_objectmgr.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wtipview.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTimer>
#include <QTranslator>

using namespace KqChatWorld;

namespace {

const QString bob = QString::fromLatin1(Bob);
const QString plumber = QString::fromLatin1(Plumber);
const QString smile = QStringLiteral(":/faceexpress/expression-01-smile.gif");
// The backend logs its calls under these full names. The same name selects entries in operations()
// and, in failedSendShowsTheNetworkTip, tells setResult() which call gets a result.
const QString sendText = QStringLiteral("XS_ImUnifiedChat::sendText");
const QString sendIpSms = QStringLiteral("XS_ImUnifiedChat::sendIpSms");
const QString sendImage = QStringLiteral("XS_ImUnifiedChat::sendImage");
const QString sendFile = QStringLiteral("XS_ImUnifiedChat::sendFile");

// Opens a chat window and drains before handing it out. For a chat known by its phone number
// alone, the tests pass an empty id, the number and the SMS window mode.
KQ_IM_WIMWidget* open(const QString& id, int kind = EN_CHAT_KIND_SINGLE, const QString& number = QString(),
                      int mode = EN_WINDOW_MODE_IM)
{
    KQ_IM_WIMWidget* window = openChat(id, kind, number, mode);
    drain();
    return window;
}

// The texts (second argument) of the logged operations.
QStringList sentTexts(const QString& op, int argument = 1)
{
    // Reading the log through operations() also empties it of what was read, so a second call
    // reports only what was logged since the first. An argument index beyond the logged ones gives
    // an empty string, not a crash.
    QStringList texts;
    for (const QVariantList& args : operations(op))
        texts << args.value(argument).toString();
    return texts;
}

// The text of the newest message of a chat (text or IP SMS).
QString lastText(const XS_ImUnifiedChatSP& chat)
{
    // Asks the chat for one id only, the newest. A null chat or one without messages ends as an
    // empty string, so a comparison with the expected text fails instead of dereferencing null.
    const QStringList ids = chat ? chat->getMsgs(QString(), 1) : QStringList();
    const XS_ImMessageSP message = ids.isEmpty() ? XS_ImMessageSP() : chat->getMsg(ids.last());
    // The two message classes keep their text in different structures, so each is tried by cast.
    // Any other kind of message, a picture for instance, falls through to the empty string.
    if (const auto text = qSharedPointerObjectCast<XS_ImText>(message))
        return text->getTextInfo().text;
    if (const auto sms = qSharedPointerObjectCast<XS_ImIpSMS>(message))
        return sms->getSmsInfo().text;
    return QString();
}

XS_ImUnifiedChatSP chatOf(const QString& peer)
{
    // The creating call serves as the lookup here: the tests read back through it the message that
    // a window's panel has just sent.
    return XS_ImFactory::getService()->createSingleChat(peer);
}

void emoticon(KQ_IM_WInputWidget* panel)
{
    // Goes through the panel's own slot with the code and its image, so the editor holds an image
    // and the code has to be found again when the text is converted.
    panel->slotInputExpress(QStringLiteral("[smile]"), smile);
}

void pastePicture(KQW_IM_WINPUTEDITER* editor)
{
    // Puts an 8 x 8 picture on the real clipboard and pastes it. The fill is needed because a new
    // QImage holds undefined pixels. The clipboard takes ownership of the mime data, so it must
    // not be deleted here. A failed QVERIFY at the end leaves only this helper: the calling test
    // is marked failed but carries on.
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    auto* data = new QMimeData;
    data->setImageData(picture);
    QApplication::clipboard()->setMimeData(data);
    editor->paste();
    // Read away from the window's thread: in the input once that is done.
    QVERIFY(QTest::qWaitFor([editor] { return !editor->isReadingPicture(); }, 10000));
}

} // namespace

// QtTest runs the private slots: initTestCase once, then init and cleanup around each row of each
// test. All tests share one process, one backend and one settings object, so whatever a test
// changes there has to be put back before the next one.
class TestInputPanel : public QObject
{
    Q_OBJECT

private:
    QString m_dir;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        installFontAliases();
        // The service reports no file limit (0): one-to-one chats then take 20480 KB.
        QJsonObject root = QJsonDocument::fromJson(world()).object();
        // QJsonObject::value() returns a copy, so the changed config has to be inserted into the
        // root again or the limit of 0 would be lost.
        QJsonObject config = root.value(QStringLiteral("config")).toObject();
        config.insert(QStringLiteral("maxFileSizeKb"), 0);
        root.insert(QStringLiteral("config"), config);
        m_dir = start(QJsonDocument(root).toJson(QJsonDocument::Compact));
        QVERIFY(!m_dir.isEmpty());
    }

    void init()
    {
        // The windows are closed before the log is emptied, so calls logged while closing do not
        // count in the coming test. Send mode and signatures live in the process-wide settings and
        // would otherwise carry over from sendKeys and signedSms.
        closeWindows();
        operations(QString());
        KQ_Model_UISetting::getInstance()->setImSendModel(SENDMODEL(0));
        KQ_Model_UISetting::getInstance()->setSignaTureList({});
    }

    void cleanup()
    {
        // Done here and not at the end of a test, because a failing QVERIFY or QCOMPARE returns
        // from the test at once while cleanup still runs.
        XS_LocalControl::instance()->reset();
        closeWindows();
    }

    void messageTextOfTheEditor_data()
    {
        // Each letter of steps is one edit, applied in order, and text is the exact result. With
        // dictionary false the emoticon table is taken out of the object manager during the
        // conversion.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("dictionary");
        QTest::addColumn<QString>("text");
        // t: "ab"  e: emoticon  c: "cd"  p: new paragraph  i: pasted picture  x: "<&>" and a no-break space
        QTest::newRow("text, emoticon, text") << "tec" << true << "ab [smile] cd";
        QTest::newRow("two paragraphs") << "tpc" << true << "ab\ncd";
        // An image is converted to its code with a space on each side. A pasted picture has no
        // code, so just the two spaces remain.
        QTest::newRow("a pasted picture") << "i" << true << "  ";
        QTest::newRow("no dictionary: two spaces") << "tec" << false << "ab  cd";
        // The no-break space reads as a space.
        QTest::newRow("markup characters") << "x" << true << "a <&> b";
        // k: a control character inside "ab\x01cd", h: Hebrew. Only what shows nothing goes, never
        // the text after it.
        QTest::newRow("control character, emoticon") << "ke" << true << "abcd [smile] ";
        QTest::newRow("control character, Hebrew") << "kh" << true << QStringLiteral("abcd\u05e9\u05dc\u05d5\u05dd");
    }

    void messageTextOfTheEditor()
    {
        // Builds the document with the same kinds of edits a user makes, then converts the
        // editor's own HTML. So the test also covers the markup Qt writes around the text, not
        // just a handwritten sample.
        QFETCH(QString, steps);
        QFETCH(bool, dictionary);
        QFETCH(QString, text);
        KQ_IM_WIMWidget* window = open(bob);
        KQ_IM_WInputWidget* panel = window->inputWidget();
        KQW_IM_WINPUTEDITER* editor = panel->editor();
        // Every step inserts at the editor's cursor, which moves on behind the new content. "tpc"
        // thus gives "ab", a new block and "cd" inside that block. insertBlock() is called on a
        // copy of the cursor, but it changes the shared document and the editor's cursor follows.
        for (const QChar step : steps) {
            if (step == u't')
                editor->insertPlainText(QStringLiteral("ab"));
            else if (step == u'c')
                editor->insertPlainText(QStringLiteral("cd"));
            else if (step == u'e')
                emoticon(panel);
            else if (step == u'p')
                editor->textCursor().insertBlock();
            else if (step == u'i')
                pastePicture(editor);
            else if (step == u'x')
                editor->insertPlainText(QStringLiteral("a <&>") + QChar(0xA0) + QStringLiteral("b"));
            else if (step == u'k')
                editor->insertPlainText(QStringLiteral("ab") + QChar(0x01) + QStringLiteral("cd"));
            else if (step == u'h')
                editor->insertPlainText(QStringLiteral("\u05e9\u05dc\u05d5\u05dd"));
        }
        // The shared pointer keeps the dictionary alive while the manager no longer lists it.
        // slotObjectDestroyed() is called directly to take it off the list; the object itself is
        // not destroyed.
        QSharedPointer<QObject> kept = KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("imEmotion"));
        if (!dictionary)
            KQ_Common_ObjectMgr::getInstance()->slotObjectDestroyed(kept.data());
        const QString converted = KQ_IM_WInputWidget::htmlToMessageText(editor->toHtml());
        if (!dictionary)
            KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imEmotion"), kept);
        // Compared only after the dictionary is back in the manager: a failed comparison returns
        // here, and later tests would otherwise run without emoticon codes.
        QCOMPARE(converted, text);
    }

    // What the three keys do in each send mode; the mode is process-wide and written to the settings.
    void sendKeys_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("sent");
        // Mode 0 sends on Enter and mode 1 on Ctrl+Enter. Shift+Enter follows plain Enter in both:
        // it sends in mode 0 and breaks the line in mode 1.
        QTest::newRow("Enter mode: Enter") << 0 << int(Qt::NoModifier) << true;
        QTest::newRow("Enter mode: Shift+Enter") << 0 << int(Qt::ShiftModifier) << true;
        QTest::newRow("Enter mode: Ctrl+Enter") << 0 << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+Enter mode: Ctrl+Enter") << 1 << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Enter mode: Enter") << 1 << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+Enter mode: Shift+Enter") << 1 << int(Qt::ShiftModifier) << false;
    }

    void sendKeys()
    {
        QFETCH(int, mode);
        QFETCH(int, modifiers);
        QFETCH(bool, sent);
        // This window is open before the mode changes, so the row fails if a panel reads the mode
        // only once, when it is created.
        KQ_IM_WInputWidget* panel = open(bob)->inputWidget();
        // The mode chosen in the menu of another window holds here too.
        KQ_IM_WInputWidget* other = open(QString::fromLatin1(Carol))->inputWidget();
        // The order of the menu's entries matters: the entry at index 0 must stand for mode 0 and
        // the one at index 1 for mode 1.
        const QList<QAction*> modes = other->findChild<QMenu*>(QStringLiteral("m_setMenu"))->actions();
        other->slotSendModel(modes.at(mode));
        QCOMPARE(int(KQ_Model_UISetting::getInstance()->getImSendModel()), mode);
        QCOMPARE(other->sendButton()->toolTip(), mode == 0 ? QStringLiteral("按Enter键发送消息，按Ctrl+Enter键换行")
                                                           : QStringLiteral("按Ctrl+Enter键发送消息，按Enter键换行"));

        panel->editor()->setPlainText(QStringLiteral("hello"));
        // setPlainText() leaves the cursor at the start. Without this move a line break would come
        // out as "\nhello" and not as the expected "hello\n".
        panel->editor()->moveCursor(QTextCursor::End);
        QTest::keyClick(panel->editor(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        drain();
        QCOMPARE(operations(sendText).size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(lastText(chatOf(bob)), QStringLiteral("hello"));
        // A key that does not send must still do something: it adds exactly one line break. A key
        // that sends must leave no break behind in the emptied editor.
        QCOMPARE(panel->editor()->toPlainText(), sent ? QString() : QStringLiteral("hello\n"));
    }

    void messageLimit()
    {
        KQ_IM_WInputWidget* panel = open(bob)->inputWidget();
        // One character over the limit. A message may be typed too long: the text stays, the
        // counter shows the excess of 1 and sending is blocked. The SMS window in smsLimit cuts or
        // refuses the text instead.
        panel->editor()->setPlainText(QString(1201, QLatin1Char('x')));
        QCOMPARE(panel->counterLabel()->text(), QStringLiteral("已超过字数：1"));
        QVERIFY(!panel->sendButton()->isEnabled());
        panel->editor()->moveCursor(QTextCursor::End);
        // Both ways to send are tried, since a disabled button alone does not stop the key.
        QTest::keyClick(panel->editor(), Qt::Key_Return);
        QTest::mouseClick(panel->sendButton(), Qt::LeftButton);
        drain();
        QVERIFY(operations(sendText).isEmpty());
        // Takes away one "x" and so reaches 1200. This also shows that the refused Enter added no
        // line break: the backspace would have removed that break and left the text at 1201.
        QTest::keyClick(panel->editor(), Qt::Key_Backspace);
        QVERIFY(panel->counterLabel()->text().isEmpty());
        QVERIFY(panel->sendButton()->isEnabled());
        QTest::keyClick(panel->editor(), Qt::Key_Return);
        drain();
        QCOMPARE(operations(sendText).size(), 1);
        QCOMPARE(lastText(chatOf(bob)), QString(1200, QLatin1Char('x')));

        // Emoticons count as their codes with a space on each side.
        const int codes = 3 * (int(QStringLiteral("[smile]").size()) + 2);
        // Each "[smile]" counts 7 + 2 = 9, three of them 27. With 1200 - 27 + 1 = 1174 letters the
        // total is 1201, one over, although the editor holds only 1177 characters.
        panel->editor()->setPlainText(QString(1200 - codes + 1, QLatin1Char('y')));
        panel->editor()->moveCursor(QTextCursor::End);
        for (int i = 0; i < 3; ++i)
            emoticon(panel);
        QCOMPARE(panel->counterLabel()->text(), QStringLiteral("已超过字数：1"));
    }

    void smsLimit()
    {
        KQ_IM_WInputWidget* panel = open(QString(), EN_CHAT_KIND_SINGLE, plumber, EN_WINDOW_MODE_SMS)->inputWidget();
        KQW_IM_WINPUTEDITER* editor = panel->editor();
        // 1200 - 1191 = 9 characters left. The SMS counter shows what remains, where the message
        // counter above stays empty until the limit is passed.
        editor->setPlainText(QString(1191, QLatin1Char('a')));
        QCOMPARE(panel->counterLabel()->text(), QStringLiteral("还可以输入字数：9"));
        // Two different halves make it visible which end loses a character when something is typed
        // in the middle.
        editor->setPlainText(QString(600, QLatin1Char('a')) + QString(600, QLatin1Char('b')));
        QCOMPARE(panel->counterLabel()->text(), QStringLiteral("还可以输入字数：0"));
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(600);
        editor->setTextCursor(cursor);
        // In a full SMS the key itself is refused. Were the text cut at its end instead, it would
        // read 600 "a", one "z" and 599 "b", and the cursor would stand at 601.
        QTest::keyClick(editor, Qt::Key_Z);
        QCOMPARE(editor->toPlainText(), QString(600, QLatin1Char('a')) + QString(600, QLatin1Char('b')));
        QCOMPARE(editor->textCursor().position(), 600);
        // Set as a whole, the cursor at its start: the end goes.
        editor->setPlainText(QString(1300, QLatin1Char('c')));
        QCOMPARE(editor->toPlainText(), QString(1200, QLatin1Char('c')));
        // Exactly 1200 characters still count as allowed.
        QVERIFY(panel->sendAllowed());
        // 20,000 characters pasted into 100: the notice names what went in, which the SMS keeps.
        editor->setPlainText(QString(100, QLatin1Char('d')));
        editor->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(QString(20000, QLatin1Char('e')));
        // Set up before the key press so that the notice is caught whenever it appears;
        // QTRY_COMPARE then waits for its text.
        ModalWatcher watcher;
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(watcher.texts.join(QLatin1Char('|')), QStringLiteral("粘贴的文字过长，只粘贴了前1100个字"));
        // 100 characters were there, so 1200 - 100 = 1100 of the pasted ones fit, the number the
        // notice gives.
        QCOMPARE(editor->toPlainText(), QString(100, QLatin1Char('d')) + QString(1100, QLatin1Char('e')));
    }

    // "hi" signed "abc" goes out as "hi[abc]" to the window's number; an empty editor sends the
    // signature alone; the sent signatures are kept newest first, five at most, a known one in place.
    void signedSms()
    {
        KQ_IM_WIMWidget* window = open(QString(), EN_CHAT_KIND_SINGLE, plumber, EN_WINDOW_MODE_SMS);
        KQ_IM_WInputWidget* panel = window->inputWidget();
        QLineEdit* signature = window->inputToolBar()->signatureEdit();
        // The list starts full, with five entries, so that a new signature has to push one out.
        KQ_Model_UISetting::getInstance()->setSignaTureList({QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3"),
                                                            QStringLiteral("s4"), QStringLiteral("s5")});
        signature->setText(QStringLiteral("abc"));
        panel->editor()->setPlainText(QStringLiteral("hi"));
        panel->slotSendMessage();
        drain();
        // Kept in a variable because reading the log empties it, and both the count and the number
        // are checked.
        const QList<QVariantList> sms = operations(sendIpSms);
        QCOMPARE(sms.size(), 1);
        QCOMPARE(sms.first().value(1).toString(), plumber);
        QCOMPARE(lastText(chatOf(plumber)), QStringLiteral("hi[abc]"));
        QVERIFY(panel->editor()->toPlainText().isEmpty());
        // "abc" is new and goes to the front; "s5", the oldest, drops out.
        QCOMPARE(KQ_Model_UISetting::getInstance()->getSignaTureList(),
                 (QStringList{QStringLiteral("abc"), QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3"), QStringLiteral("s4")}));

        // "s3" is already stored, at index 3 of the list above. Moving it to the front would leave
        // "s2" at that index, so the check below tells the two apart.
        signature->setText(QStringLiteral("s3"));
        panel->slotSendMessage();
        drain();
        QCOMPARE(operations(sendIpSms).size(), 1);
        QCOMPARE(KQ_Model_UISetting::getInstance()->getSignaTureList().value(3), QStringLiteral("s3"));
        QCOMPARE(lastText(chatOf(plumber)), QStringLiteral("[s3]"));
    }

    void pendingPictureIsSentAlone()
    {
        KQ_IM_WInputWidget* panel = open(bob)->inputWidget();
        pastePicture(panel->editor());
        // Read before sending, since sending clears it. The path is needed below to prove that
        // this very file went out.
        const QString picture = panel->pendingPicture();
        QVERIFY(picture.endsWith(QStringLiteral(".png")));
        QVERIFY(QFile::exists(picture));
        // Typed behind the picture, this text is not sent: only the picture goes out, and the
        // editor is emptied of both.
        panel->editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(panel->editor(), QStringLiteral("dropped"));
        QTest::keyClick(panel->editor(), Qt::Key_Return);
        drain();
        QCOMPARE(sentTexts(sendImage), QStringList{picture});
        QVERIFY(operations(sendText).isEmpty());
        QVERIFY(panel->editor()->toPlainText().isEmpty());
        QVERIFY(panel->pendingPicture().isEmpty());
    }

    void files_data()
    {
        // kind is 0 for one-to-one, 1 for multi-party and 2 for a fixed group. A size of -1 asks
        // for a folder instead of a file, and an empty refusal means that no notice may appear.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("refusal");
        // 20480 KB are 20,971,520 bytes. The limit itself is still accepted and one byte more is
        // refused; multi-party chats do the same at 5,242,880 bytes.
        const qint64 limit = 20480LL * 1024;
        const QString big = QStringLiteral("文件大小超过上限");
        // The upper-case ending shows that the type check ignores case.
        QTest::newRow("EXE by type") << 0 << "setup.EXE" << qint64(10) << "不支持该类型的文件发送";
        QTest::newRow("sql by type") << 0 << "dump.sql" << qint64(10) << "不支持该类型的文件发送";
        QTest::newRow("empty") << 0 << "empty.txt" << qint64(0) << "文件大小不能为空";
        QTest::newRow("a folder") << 0 << "folder/" << qint64(-1) << "文件大小不能为空";
        QTest::newRow("one-to-one at the limit") << 0 << "limit.bin" << limit << "";
        QTest::newRow("one-to-one one byte over") << 0 << "over.bin" << limit + 1 << big;
        QTest::newRow("multi-party at 5 MB") << 1 << "five.bin" << qint64(5 * 1024 * 1024) << "";
        QTest::newRow("multi-party one byte over") << 1 << "five1.bin" << qint64(5 * 1024 * 1024 + 1) << big;
        // A fixed group neither sends the file nor gives a notice, so the empty refusal here does
        // not mean success; files() treats this kind separately.
        QTest::newRow("fixed group: nothing") << 2 << "group.txt" << qint64(10) << "";
    }

    void files()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, refusal);
        // The row's kind picks the peer and is also passed to the window as its chat kind, so its
        // numbers have to agree with the EN_CHAT_KIND values.
        const QString id = kind == 0 ? bob : kind == 1 ? QString::fromLatin1(MultiId) : QString::fromLatin1(GroupId);
        KQ_IM_WInputWidget* panel = open(id, kind)->inputWidget();
        QTemporaryDir files;
        const QString path = files.filePath(name);
        if (size < 0) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sets the length without writing the data, which keeps the 20 MB rows quick. The file
            // is closed at the end of this block, before the panel looks at it.
            QVERIFY(file.resize(size));
        }
        ModalWatcher watcher;
        panel->slotSendFile(QUrl::fromLocalFile(path));
        drain();
        // Joining all notices catches a second, unexpected one as well; with no notice the result
        // is empty and matches an empty refusal.
        QCOMPARE(watcher.texts.join(QLatin1Char('|')), refusal);
        const bool sent = refusal.isEmpty() && kind != 2;
        QCOMPARE(sentTexts(sendFile), sent ? QStringList{path} : QStringList());
    }

    void numbersWithoutAccountSendNoFiles()
    {
        KQ_IM_WInputWidget* panel = open(QString(), EN_CHAT_KIND_SINGLE, plumber, EN_WINDOW_MODE_SMS)->inputWidget();
        QTemporaryDir files;
        QFile file(files.filePath(QStringLiteral("a.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        // Closing writes the buffered byte out. The file then has size 1 and cannot be taken for
        // an empty one, which would bring up a notice of its own.
        file.close();
        ModalWatcher watcher;
        panel->slotSendFile(QUrl::fromLocalFile(file.fileName()));
        QVERIFY(watcher.texts.isEmpty());
        QVERIFY(operations(sendFile).isEmpty());
    }

    void typingNoticesTenSecondsApart()
    {
        KQ_IM_WInputWidget* panel = open(bob)->inputWidget();
        const QString typing = QStringLiteral("XS_ImUnifiedChat::sendTyping");
        QTest::keyClicks(panel->editor(), QStringLiteral("abc"));
        // Three changes, one notice: the first key sends it and starts the timer, and the others
        // fall into the pause.
        QCOMPARE(operations(typing).size(), 1);
        QVERIFY(panel->typingTimer()->isActive());
        QCOMPARE(panel->typingTimer()->interval(), 10000);
        QTest::keyClicks(panel->editor(), QStringLiteral("def"));
        // The earlier check already took the first notice out of the log, so empty means that
        // "def" added none.
        QVERIFY(operations(typing).isEmpty());
        // When the pause is over the next change tells the peer again.
        QMetaObject::invokeMethod(panel->typingTimer(), "timeout");
        // The timer's signal was emitted by hand just before, which spares the test the ten
        // seconds of waiting.
        QTest::keyClicks(panel->editor(), QStringLiteral("g"));
        QCOMPARE(operations(typing).size(), 1);
    }

    // A fast reply leaves the draft of a one-to-one chat and clears that of a multi-party chat.
    void fastReplies()
    {
        KQ_IM_WInputWidget* single = open(bob)->inputWidget();
        single->editor()->setPlainText(QStringLiteral("draft"));
        // The reply comes in as a string here and as a menu action below, where the action's text
        // is what gets sent. Both overloads are covered this way.
        single->slotFastReply(QStringLiteral("On my way"));
        drain();
        QCOMPARE(lastText(chatOf(bob)), QStringLiteral("On my way"));
        QCOMPARE(single->editor()->toPlainText(), QStringLiteral("draft"));

        KQ_IM_WInputWidget* multi = open(QString::fromLatin1(MultiId), EN_CHAT_KIND_MULTI)->inputWidget();
        multi->editor()->setPlainText(QStringLiteral("draft"));
        QAction reply(QStringLiteral("Later"));
        multi->slotFastReply(&reply);
        drain();
        // A multi-party chat is looked up by its own id; chatOf() is for single peers only.
        QCOMPARE(lastText(XS_ImFactory::getService()->getUnifiedChat(QString::fromLatin1(MultiId))), QStringLiteral("Later"));
        QVERIFY(multi->editor()->toPlainText().isEmpty());
    }

    void failedSendShowsTheNetworkTip()
    {
        KQ_IM_WIMWidget* window = open(bob);
        // A child of a hidden window never reports itself visible, so the window must be shown
        // before the tip can be checked.
        window->show();
        // Has to be set before the message is sent: this send then comes back with result 1, a
        // failure.
        XS_LocalControl::instance()->setResult(sendText, 1);
        window->inputWidget()->editor()->setPlainText(QStringLiteral("lost"));
        window->inputWidget()->slotSendMessage();
        QTRY_VERIFY(window->netTipView()->isVisible());
        QCOMPARE(window->netTipView()->tipText(), QStringLiteral("网络异常，请稍后再试！"));
        // The running timer shows that the tip is due to go away by itself.
        QVERIFY(window->netTipView()->hideTimer()->isActive());
    }

    void sendModeMenuShowsWholeEntries_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // The send-mode menu opened from its arrow, in each shipped language with its menu sheet:
    // each entry shows its whole translated text inside the entry's width.
    void sendModeMenuShowsWholeEntries()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // Chinese is the language of the source texts, so it needs no translator, and it has a
        // menu sheet of its own.
        const bool chinese = language == QLatin1String("zh_CN");
        if (!chinese) {
            QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
            QCoreApplication::installTranslator(&translator);
        }
        // Sheet and translator are in place before the window opens, so the menu is built with the
        // translated texts and its final look.
        qApp->setStyleSheet(readTextFile(chinese ? QStringLiteral(":/qss/qmenu.qss") : QStringLiteral(":/qss/qmenu_en.qss")));
        KQ_IM_WIMWidget* window = open(bob);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* arrow = window->inputWidget()->findChild<QPushButton*>(QStringLiteral("m_setBtn"));
        QVERIFY(arrow && arrow->isVisible());

        QStringList cut;
        int entries = 0;
        // Started before the click, so it fires even when the open menu holds the click in an
        // event loop of its own. Closing the menu at the end lets the test go on.
        QTimer::singleShot(300, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // An entry counts as cut when it is not a KQ_Common_Action, differs from its full
            // text, contains an ellipsis, or is wider than its room. With the 32 + 24 = 56 px of
            // padding, an entry 200 px wide leaves 144 px for its text.
            const QFontMetrics metrics(menu->font());
            for (QAction* action : menu->actions()) {
                auto* entry = qobject_cast<KQ_Common_Action*>(action);
                ++entries;
                const QRect room = menu->actionGeometry(action);
                // The sheet keeps 32 px before an entry's text and 24 px after it.
                if (!entry || entry->text() != entry->fullText() || entry->text().contains(QChar(0x2026))
                    || metrics.horizontalAdvance(entry->text()) > room.width() - 56)
                    cut << QStringLiteral("%1 (%2 px for %3 px)").arg(action->text()).arg(room.width()).arg(metrics.horizontalAdvance(action->text()));
            }
            menu->close();
        });
        QTest::mouseClick(arrow, Qt::LeftButton);
        // The count proves that the check really ran: without an open menu it stays 0 and the test
        // fails, instead of passing with an empty list of cut entries.
        QTRY_COMPARE(entries, 2);
        // Translator and sheet apply to the whole application, so they are taken back before the
        // result is judged, as a failure returns at once.
        QCoreApplication::removeTranslator(&translator);
        qApp->setStyleSheet(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this .cpp and not in
// a header.
KQ_TEST_MAIN(TestInputPanel)

#include "tst_inputpanel.moc"
