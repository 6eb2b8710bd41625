// Notices that come by themselves leave the keyboard where the user types, on a real X server under
// a window manager, keys and clicks going through the X server as a hand's do: the user writes to
// 李娜, and 黄磊 calls, or offers a file while his chat is closed, meanwhile. The words typed on and
// the Return that ends them go into 李娜's chat, which sends them; the call still rings and the file
// is still offered. A click on the call's dialog takes the keyboard there: Return then answers.
// Nor does the dialog where the user chooses where to save a file keep a call from being answered.

#include "kq_appclient.h"
#include "kq_common_tipsdialog.h"
#include "kq_fileoffers.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_receivedfile.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kq_windowmanager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace {

namespace User = KqUserRoad;

const QString LiNa = QStringLiteral("李娜");
const QString LiNaAccount = QStringLiteral("+375291000002");
const QString HuangLei = QStringLiteral("黄磊");
const QString HuangLeiAccount = QStringLiteral("+375291000008");

// Keys and clicks through the X server: they reach the window the window manager gave the keyboard.
bool xdotool(const QStringList& args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

bool handClick(QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return false;
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool handTypes(const QString& text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

QString written(KQ_IM_WIMWidget* chat)
{
    auto* editor = chat->findChild<QTextEdit*>(QStringLiteral("m_editArea"));
    return editor ? editor->toPlainText() : QStringLiteral("(no editor)");
}

// How the console tells 黄磊's call, or his file of that name, stands for him ("ringing",
// "offered", ...); "" while there is none.
QString asHuangLeiTellsIt(const QString& file)
{
    return file.isEmpty() ? User::callAsTheyTellIt(HuangLei) : KqFileOffers::asTheyTellIt(HuangLei, file);
}

} // namespace

class TestAppNoticeFocus : public QObject
{
    Q_OBJECT

    KqWindowManager m_wm;
    std::unique_ptr<KqAppClient> m_client;
    QTemporaryDir m_offered;

private slots:
    void initTestCase()
    {
        if (!KqWindowManager::installed())
            QSKIP("openbox is not installed");
        const QString why = m_wm.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanup() { User::endCallsAndChats(); }

    void cleanupTestCase()
    {
        m_client.reset();
        m_wm.stop();
    }

    void typingGoesOnWhenANoticeArrives_data()
    {
        QTest::addColumn<bool>("call");
        QTest::newRow("黄磊's call") << true;
        QTest::newRow("黄磊's file, his chat closed") << false;
    }

    void typingGoesOnWhenANoticeArrives()
    {
        QFETCH(bool, call);
        KQ_IM_WIMWidget* chat = User::openRecent(LiNa);
        QVERIFY(chat);
        QWidget* editor = User::control(chat, QStringLiteral("m_editArea"));
        QVERIFY(handClick(editor));
        QTRY_VERIFY(QApplication::activeWindow() == chat->window() && editor->hasFocus());
        QVERIFY(handTypes(QStringLiteral("see you ")));
        QTRY_COMPARE(written(chat), QStringLiteral("see you "));

        QString file;
        QWidget* notice = nullptr;
        if (call) {
            const QString said = User::peerConsole({QStringLiteral("call"), HuangLei});
            QVERIFY2(said.startsWith(QLatin1String("call ")), qPrintable(said));
            notice = User::incomingDialog(said.mid(5).toUInt());
        } else {
            file = QStringLiteral("plan.txt");
            QFile offered(m_offered.filePath(file));
            QVERIFY(offered.open(QIODevice::WriteOnly) && offered.write("plan\n") == 5);
            offered.close();
            const QString id = KqFileOffers::messageId(User::peerConsole({QStringLiteral("file"), HuangLei, offered.fileName()}));
            QVERIFY(!id.isEmpty());
            notice = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + HuangLeiAccount + id);
        }
        QVERIFY(notice);
        QVERIFY(User::atRest(notice));
        User::screenshot(call ? QStringLiteral("typing-on-call-arrives") : QStringLiteral("typing-on-file-arrives"));

        // The words go on where the user writes, and Return sends them there.
        QVERIFY(handTypes(QStringLiteral("tomorrow")));
        QTRY_COMPARE(written(chat), QStringLiteral("see you tomorrow"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(written(chat), QString());
        QCOMPARE(asHuangLeiTellsIt(file), call ? QStringLiteral("ringing") : QStringLiteral("offered"));
        QVERIFY(notice->isVisible());

        if (call) {
            // Clicked, the dialog has the keyboard: Return answers.
            auto* dialog = qobject_cast<KQ_IM_WIncomeArrived*>(notice);
            QVERIFY(handClick(dialog->findChild<QWidget*>(QStringLiteral("m_labelUserName"))));
            QTRY_COMPARE(QApplication::activeWindow(), notice);
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
            QTRY_COMPARE(asHuangLeiTellsIt(file), QStringLiteral("connected"));
        }
    }

    // The user is answering a question about 李娜's file when 黄磊 calls: where to save it (另存为
    // on its notice, or in her chat's row), or whether to overwrite the file of its name (接收 on
    // the notice). The call's 接听 still answers, the question waiting meanwhile; cancelled, the
    // save leaves the file offered, and kept apart, the file is taken under a numbered name.
    void callAnsweredWhileAsked_data()
    {
        QTest::addColumn<bool>("inChat");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QString>("thenStands");
        QTest::newRow("另存为 on the notice") << false << false << QStringLiteral("offered");
        QTest::newRow("另存为 in the chat") << true << false << QStringLiteral("offered");
        QTest::newRow("接收 onto a name taken, on the notice") << false << true << QStringLiteral("taken");
    }

    void callAnsweredWhileAsked()
    {
        QFETCH(bool, inChat);
        QFETCH(bool, overwrite);
        QFETCH(QString, thenStands);
        const QString file = QStringLiteral("minutes-%1.txt").arg(int(inChat) + 2 * int(overwrite));
        QFile offered(m_offered.filePath(file));
        QVERIFY(offered.open(QIODevice::WriteOnly) && offered.write("minutes\n") == 8);
        offered.close();
        if (overwrite)
            QVERIFY(QFile::copy(offered.fileName(), QDir(KQ_IM_ReceivedFile::folderForFiles()).filePath(file)));
        KQ_IM_WIMWidget* chat = inChat ? User::openRecent(LiNa) : nullptr;
        QVERIFY(!inChat || chat);
        const QString id = KqFileOffers::messageId(User::peerConsole({QStringLiteral("file"), LiNa, offered.fileName()}));
        QVERIFY(!id.isEmpty());
        QWidget* opener = nullptr;
        if (inChat) {
            const auto row = [chat, id]() -> KQ_IM_FileReceMsg* {
                for (KQ_IM_FileReceMsg* r : User::rowsIn<KQ_IM_FileReceMsg>(chat))
                    if (r->msgId() == id)
                        return r;
                return nullptr;
            };
            QTRY_VERIFY(row() && User::atRest(KqFileOffers::button(row(), "m_saveAsFile")));
            opener = KqFileOffers::button(row(), "m_saveAsFile");
        } else {
            auto* notice = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + LiNaAccount + id);
            QVERIFY(notice && User::atRest(notice));
            opener = User::control(notice, overwrite ? QStringLiteral("m_buttonAccept") : QStringLiteral("m_buttonSaveAs"));
        }
        QVERIFY(opener);

        // The question on the screen, and how the user lets it go.
        const auto question = [overwrite]() -> QWidget* {
            if (overwrite)
                return KqFileOffers::overwriteQuestion();
            QLineEdit* edit = KqFileOffers::saveDialogNameEdit();
            return edit ? edit->window() : nullptr;
        };
        const auto cancel = [question, overwrite] {
            if (overwrite) {
                User::click(question(), QStringLiteral("m_cancelBtn"));
                return;
            }
            auto* buttons = question()->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            User::click(buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr);
        };
        User::Script script;
        script.then("the file's button", [opener] { User::click(opener); })
            .then("the question", [question] { return question() != nullptr; },
                  [] {
                      const QString said = User::peerConsole({QStringLiteral("call"), HuangLei});
                      KQ_IM_WIncomeArrived* dialog =
                          said.startsWith(QLatin1String("call ")) ? User::incomingDialog(said.mid(5).toUInt()) : nullptr;
                      User::screenshot(QStringLiteral("call-while-asked"));
                      handClick(dialog ? dialog->findChild<QWidget*>(QStringLiteral("m_btnAccept")) : nullptr);
                  })
            .then("the call answered", [] { return asHuangLeiTellsIt(QString()) == QLatin1String("connected"); }, cancel);
        QVERIFY2(script.run(), qPrintable(script.failure() + QStringLiteral(", the call ") + asHuangLeiTellsIt(QString())));
        QTRY_COMPARE(KqFileOffers::asTheyTellIt(LiNa, file), thenStands);
    }
};

KQ_TEST_MAIN(TestAppNoticeFocus)
#include "tst_kq_app_noticefocus_xcb.moc"
