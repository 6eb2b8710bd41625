// Names of offered files that the file system does not take (300 bytes of ASCII, 604 of UTF-8)
// or that hide their real extension behind a right-to-left override, on a real X server, the
// colleague played by the backend's control object. Taken with 接收 in the chat or in the notice,
// the file lands inside the folder for received files under a name that fits, keeps its
// extension and is numbered or replaced like any other; every window that names it (the row,
// the notice, the recent list, the history) draws its characters in their own order. A file that
// could not be written is told as a failure, with its reason where one can be seen, never as a
// time-out.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_fileoffers.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_tipsdialog.h"
#include "kq_history_msgview.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wmsgwidget.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_languageclient.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_textfit.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>

#include <memory>

namespace {

namespace User = KqUserRoad;

const QString Lina = QStringLiteral("+375291000002");

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

QString folder()
{
    return KQ_Model_UISetting::getInstance()->getFileSavePath();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QLabel* label(QWidget* w, const char* name)
{
    return w ? w->findChild<QLabel*>(QLatin1String(name)) : nullptr;
}

QString labelText(QWidget* w, const char* name)
{
    const QLabel* l = label(w, name);
    return l ? l->text() : QString();
}

// Why the label's text is not drawn as it reads, each character to the right of the one before
// it (a right-to-left override draws "\u202Etxt.exe" as "exe.txt"); empty when it is. Every
// name here is Latin or Chinese, which run left to right.
QString drawnOutOfOrder(const QLabel* shown)
{
    if (!shown || shown->text().isEmpty())
        return QStringLiteral("no text");
    QString out;
    for (const QString& paragraph : shown->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, shown->font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (!line.isValid())
            continue;
        line.setNumColumns(int(paragraph.size()));
        layout.endLayout();
        for (int i = 1; i < paragraph.size(); ++i)
            if (line.cursorToX(i) < line.cursorToX(i - 1))
                return QStringLiteral("\"%1\": character %2 is drawn left of the one before it").arg(paragraph).arg(i);
    }
    return out;
}

// A file stands where the folder for received files was, until it goes.
class BlockedFolder
{
public:
    BlockedFolder()
        : m_folder(folder())
    {
        m_blocked = QDir().rename(m_folder, m_folder + QStringLiteral(".aside")) && QFile(m_folder).open(QIODevice::WriteOnly);
    }
    ~BlockedFolder()
    {
        QFile::remove(m_folder);
        QDir().rename(m_folder + QStringLiteral(".aside"), m_folder);
    }
    bool blocked() const { return m_blocked; }

private:
    QString m_folder;
    bool m_blocked = false;
};

using KqFileOffers::overwriteQuestion;

} // namespace

class TestAppReceivedNames : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

    // The newest row of a file offered and waiting.
    // The row of that offer while it waits (an earlier offer not taken waits as well).
    static KQ_IM_FileReceMsg* waitingRow(KQ_IM_WIMWidget* chat, const QString& id)
    {
        for (KQ_IM_FileReceMsg* row : User::rowsIn<KQ_IM_FileReceMsg>(chat))
            if (row->msgId() == id && labelText(row, "m_infoLabel") == QCoreApplication::translate("KQ_IM_FileReceMsg", "等待您接收"))
                return row;
        return nullptr;
    }

    // 接收 on the row, as the user clicks it once it can be reached; answers the overwrite
    // question with `answer` when one is given.
    static bool accept(KQ_IM_FileReceMsg* row, const QString& answer = QString())
    {
        QWidget* button = row->findChild<QPushButton*>(QStringLiteral("m_receFile"));
        if (!settled(button))
            return false;
        if (answer.isEmpty())
            return User::click(button);
        User::Script script;
        script.then("接收", [button] { User::click(button); })
            .then("the question", [] { return overwriteQuestion() != nullptr; }, [answer] { User::click(User::control(overwriteQuestion(), answer)); });
        return script.run();
    }

    // Waits until the user can reach the widget and it has stopped moving (the list scrolls a new
    // row into view); false when that does not happen within 5 s.
    static bool settled(QWidget* w)
    {
        QPoint before(-1, -1);
        for (int tries = 0; w && tries < 50; ++tries) {
            const QPoint at = w->mapToGlobal(QPoint(0, 0));
            if (User::unreachable(w).isEmpty() && at == before)
                return true;
            before = at;
            QTest::qWait(100);
        }
        qWarning("%s", w ? qPrintable(User::unreachable(w)) : "no widget");
        return false;
    }

    static QString offer(const QString& name, const QByteArray& data)
    {
        return control()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", name}, {"data", data}});
    }

    // Clicks the notice's button once it can be reached (the notice slides in).
    static bool press(QWidget* notice, const char* button)
    {
        QWidget* b = notice ? notice->findChild<QPushButton*>(QLatin1String(button)) : nullptr;
        return settled(b) && User::click(b);
    }

    // The file notice of that offer, shown while the chat is closed.
    static KQ_IM_WFileArrivedNotify* notice(const QString& id)
    {
        const QString key = QStringLiteral("FileArrivedNotify-") + Lina + id;
        const auto shown = [&key] { return qobject_cast<KQ_IM_WFileArrivedNotify*>(registry()->getWidget(key).data()); };
        if (!QTest::qWaitFor([&shown] { return shown() && shown()->isVisible(); }, 5000))
            return nullptr;
        return shown();
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase() { m_client.reset(); }

    void cleanup()
    {
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // Offered in the chat and taken with 接收: the file is written inside the folder under the
    // stored name, which the row, its tool tip and the recent row draw in reading order; offered
    // again it is numbered (保留两个) or replaced (覆盖) like any other.
    void acceptInChat_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("extension");
        // 255 bytes less the room for "(n)" and the writer's temporary name: 240.
        QTest::newRow("300-byte ASCII") << QString(296, QLatin1Char('a')) + QStringLiteral(".txt") << QString(236, QLatin1Char('a')) << QStringLiteral(".txt");
        QTest::newRow("604-byte UTF-8") << QString(200, QChar(0x4E2D)) + QStringLiteral(".txt") << QString(78, QChar(0x4E2D)) << QStringLiteral(".txt");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202Etxt.exe") << QStringLiteral("txt") << QStringLiteral(".exe");
    }
    void acceptInChat()
    {
        QFETCH(QString, offered);
        QFETCH(QString, stem);
        QFETCH(QString, extension);
        const QString stored = stem + extension;
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        QString id = offer(offered, "first\n");
        QVERIFY(!id.isEmpty());
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = waitingRow(chat, id)) && row->isVisible());
        QTRY_COMPARE(drawnOutOfOrder(label(row, "m_fileLabel")), QString());
        QVERIFY2(labelText(row, "m_fileLabel").endsWith(extension), qPrintable(labelText(row, "m_fileLabel")));
        QWidget* recent = User::recentRow(QStringLiteral("李娜"));
        QVERIFY(recent);
        QCOMPARE(drawnOutOfOrder(label(recent, "m_sigInfoLab")), QString());

        QVERIFY(accept(row));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收成功"));
        const QString path = folder() + QLatin1Char('/') + stored;
        QCOMPARE(readFile(path), QByteArray("first\n"));
        QCOMPARE(QDir::fromNativeSeparators(row->savePath()), path);
        QCOMPARE(drawnOutOfOrder(label(row, "m_fileLabel")), QString());
        QVERIFY(labelText(row, "m_fileLabel").endsWith(extension));
        QCOMPARE(label(row, "m_fileLabel")->toolTip(), Qt::convertFromPlainText(QDir::toNativeSeparators(path)));

        // Offered again: both kept, the new one numbered within the limit; then replaced.
        id = offer(offered, "second\n");
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY((row = waitingRow(chat, id)) && row->isVisible());
        QVERIFY(accept(row, QStringLiteral("保留两个")));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收成功"));
        QVERIFY2(readFile(folder() + QLatin1Char('/') + stem + QStringLiteral("(1)") + extension) == "second\n", qPrintable(QDir(folder()).entryList(QDir::Files).join(QLatin1Char('|'))));
        QCOMPARE(readFile(path), QByteArray("first\n"));
        id = offer(offered, "third\n");
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY((row = waitingRow(chat, id)) && row->isVisible());
        QVERIFY(accept(row, QStringLiteral("覆盖")));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收成功"));
        QCOMPARE(readFile(path), QByteArray("third\n"));
    }

    // The history window's rows of those files draw their names in reading order.
    void historyDrawsNamesInOrder()
    {
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        QPushButton* history = chat->inputToolBar()->historyButton();
        QVERIFY(User::click(history));
        KQ_History_Wmainwindow* window = nullptr;
        QTRY_VERIFY((window = qobject_cast<KQ_History_Wmainwindow*>(User::window("KQ_History_Wmainwindow"))));
        const auto page = [window]() -> KQ_History_MsgView* {
            for (auto* view : window->msgWidget->findChildren<KQ_History_MsgView*>())
                if (view->isVisible())
                    return view;
            return nullptr;
        };
        // Each row is made as it is scrolled into view, and read there.
        QStringList names;
        QString disorder;
        const auto read = [&] {
            names.clear();
            disorder.clear();
            KQ_History_MsgView* view = page();
            for (int i = 0; view && i < view->model()->rowCount(); ++i) {
                view->scrollTo(view->model()->index(i, 0));
                QWidget* row = view->indexWidget(view->model()->index(i, 0));
                if (!row || !row->inherits("KQ_History_WFileRecive"))
                    continue;
                names << labelText(row, "m_fileInfoLab");
                if (disorder.isEmpty())
                    disorder = drawnOutOfOrder(label(row, "m_fileInfoLab"));
            }
            return !names.filter(QStringLiteral("txt")).isEmpty();
        };
        QTRY_VERIFY(read());
        QCOMPARE(disorder, QString());
        QVERIFY2(!names.filter(QStringLiteral("txt.exe (")).isEmpty(), qPrintable(names.join(QLatin1Char('|'))));
        window->close();
    }

    // With the chat closed the notice names the offer in reading order and takes it under the
    // stored name.
    void acceptInNotice_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("stored");
        const QString longName = QString(200, QChar(0x6587)) + QStringLiteral(".pdf");
        QTest::newRow("604-byte UTF-8") << longName << longName << QString(78, QChar(0x6587)) + QStringLiteral(".pdf");
        QTest::newRow("right-to-left override") << QStringLiteral("\u202Efdp.scr") << QStringLiteral("fdp.scr") << QStringLiteral("fdp.scr");
    }
    void acceptInNotice()
    {
        QFETCH(QString, offered);
        QFETCH(QString, named);
        QFETCH(QString, stored);
        const QString id = offer(offered, "notice\n");
        QPointer<KQ_IM_WFileArrivedNotify> shown = notice(id);
        QVERIFY(shown);
        auto* name = qobject_cast<KQ_Common_ElidedLabel*>(label(shown, "m_labelFileName"));
        QVERIFY(name);
        QCOMPARE(drawnOutOfOrder(name), QString());
        QCOMPARE(name->fullText(), named);
        QVERIFY(press(shown, "m_buttonAccept"));
        QTRY_COMPARE(shown->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
        QCOMPARE(readFile(folder() + QLatin1Char('/') + stored), QByteArray("notice\n"));
        QCOMPARE(name->fullText(), stored);
        QCOMPARE(drawnOutOfOrder(name), QString());
        shown->close();
    }

    // A file the notice could not have written is a failure, with the reason where one can be
    // seen; a time-out reads only on a time-out.
    void noticeSaysWhyItFailed_data()
    {
        QTest::addColumn<bool>("folderIsAFile");
        QTest::addColumn<QString>("status");
        QTest::newRow("the transfer fails") << false << QStringLiteral("接收失败");
        QTest::newRow("a file in the folder's place") << true << QStringLiteral("接收失败：无文件夹");
    }
    void noticeSaysWhyItFailed()
    {
        QFETCH(bool, folderIsAFile);
        QFETCH(QString, status);
        std::unique_ptr<BlockedFolder> blocked(folderIsAFile ? new BlockedFolder : nullptr);
        QVERIFY(!blocked || blocked->blocked());
        const QString id = offer(QStringLiteral("minutes.txt"), "minutes\n");
        if (!folderIsAFile)
            control()->scriptTransfer(id, {QStringLiteral("40"), QStringLiteral("fail")});
        QPointer<KQ_IM_WFileArrivedNotify> shown = notice(id);
        QVERIFY(shown);
        QVERIFY(press(shown, "m_buttonAccept"));
        QTRY_COMPARE(shown->page(), int(KQ_IM_WFileArrivedNotify::PageFailed));
        QCOMPARE(labelText(shown, "m_labelFileFailText"), status);
        QVERIFY(label(shown, "m_labelFileFailText")->isVisible());
        shown->close();
    }

    // In each language, at the chat's smallest size, the row shows its status whole, waiting to
    // be taken and once it could not be written (its buttons then in the time's place), and the
    // notice shows its buttons and the reason whole. The client of the other tests goes first: one client at a time.
    void reasonShownWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"zh_CN", "en_US", "ru_RU", "es_ES"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void reasonShownWhole()
    {
        QFETCH(QString, language);
        m_client.reset();
        KqLanguageClient session(language);
        QVERIFY(session.ready());
        const QString reason = QCoreApplication::translate("KQ_IM_ReceivedFile", "接收失败：无文件夹");
        BlockedFolder blocked;
        QVERIFY(blocked.blocked());

        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        chat->resize(1, 1);
        QTRY_VERIFY(chat->width() > 1);
        const QString id = offer(QStringLiteral("minutes.txt"), "minutes\n");
        QVERIFY(!id.isEmpty());
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = waitingRow(chat, id)) && row->isVisible());
        QLabel* status = label(row, "m_infoLabel");
        // Why the status's text is not drawn whole; empty when it is.
        const auto cut = [status] {
            const int needed = status->fontMetrics().horizontalAdvance(status->text());
            const int room = qMin(status->contentsRect().width(), status->visibleRegion().boundingRect().width());
            return needed <= room ? QString() : QStringLiteral("\"%1\" needs %2 px, has %3").arg(status->text()).arg(needed).arg(room);
        };
        // Waiting, beside the row's three buttons.
        QTest::qWait(100);
        User::screenshot(QStringLiteral("chat-file-waiting-%1").arg(language));
        QCOMPARE(status->text(), QCoreApplication::translate("KQ_IM_FileReceMsg", "等待您接收"));
        QCOMPARE(cut(), QString());
        QVERIFY(accept(row));
        QTRY_COMPARE(status->text(), reason);
        // Offered again: 接收 can be reached beside the whole reason.
        QTRY_COMPARE(User::unreachable(row->findChild<QPushButton*>(QStringLiteral("m_receFile"))), QString());
        QTest::qWait(100);
        User::screenshot(QStringLiteral("chat-file-receive-failed-%1").arg(language));
        // This reason is drawn whole, and so is each of the others in its place, and the other
        // ends of an offer, which show without buttons as well.
        const QList<std::pair<const char*, const char*>> ends = {
            {"KQ_IM_ReceivedFile", "接收失败：无文件夹"}, {"KQ_IM_ReceivedFile", "接收失败：名称过长"},
            {"KQ_IM_ReceivedFile", "接收失败：不可写入"}, {"KQ_IM_ReceivedFile", "接收失败：空间不足"},
            {"KQ_IM_ReceivedFile", "接收失败：他人所有"}, {"KQ_IM_ReceivedFile", "接收失败：名称无效"},
            {"KQ_IM_FileReceMsg", "文件接收超时"},        {"KQ_IM_FileReceMsg", "您拒绝了接收"}};
        for (const auto& [context, text] : ends) {
            const QString shown = QCoreApplication::translate(context, text);
            if (shown != reason)
                status->setText(shown);
            QTest::qWait(50);
            QCOMPARE(cut(), QString());
        }
        // Refused now (an offer not taken stays for the next try, also in the next language's
        // client): 拒绝 where the buttons stand.
        QVERIFY(User::click(row->findChild<QPushButton*>(QStringLiteral("m_rejectRece"))));
        QTRY_COMPARE(status->text(), QCoreApplication::translate("KQ_IM_FileReceMsg", "您拒绝了接收"));
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());

        QPointer<KQ_IM_WFileArrivedNotify> shown = notice(offer(QStringLiteral("agenda.txt"), "agenda\n"));
        QVERIFY(shown);
        // Its buttons' words whole, as it arrives and once the file could not be written.
        QCOMPARE(KqTextFit::clipped(shown), QStringList());
        QVERIFY(press(shown, "m_buttonAccept"));
        QTRY_COMPARE(labelText(shown, "m_labelFileFailText"), reason);
        QTest::qWait(100);
        QCOMPARE(KqTextFit::clipped(shown), QStringList());
        User::screenshot(QStringLiteral("chat-file-notice-failed-%1").arg(language), 1200);
        QVERIFY(press(shown, "m_buttonReject"));
        QTRY_VERIFY(!shown);
    }
};

KQ_TEST_MAIN(TestAppReceivedNames)
#include "tst_kq_app_receivednames_xcb.moc"
