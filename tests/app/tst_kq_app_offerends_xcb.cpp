// How a file a colleague offers ends, in the whole client on a real X server, the colleague played
// from outside by the peer console, which tells how the offer stands for the sender. An offer
// whose row is never drawn ends all the same: above fifty messages that came after it (its notice
// closed with its ×, the chat opened from the recent row) and on a merged chat's tab behind
// another, its wait runs out in "failed" for the sender, and closing the chat or 关闭所有窗口
// refuses it. 退出 refuses an offer whose row is shown. 注销 and 退出 with the overwrite question
// or the save dialog open take nothing: nothing is written, the sender reads "refused", and
// signed in again the row says so instead of 正在接收 0%.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_tipsdialog.h"
#include "kq_filebytes.h"
#include "kq_fileoffers.h"
#include "kq_im_draplistitem.h"
#include "kq_im_draplistwidget.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_receivedfile.h"
#include "kq_im_wexitprompt.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wtitlebar.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_model_imfileofferlife.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

namespace {

namespace User = KqUserRoad;
using KqFileOffers::button;
using KqFileOffers::labelText;

const QString ZhaoMin = QStringLiteral("赵敏");
const QString ZhaoMinAccount = QStringLiteral("+375291000007");
const QString LiNa = QStringLiteral("李娜");
const QString LiNaAccount = QStringLiteral("+375291000002");
const QByteArray Offered("the colleague's file, as offered\n");
const QByteArray OwnBytes("the user's own file of that name\n");

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

// The row of the offer in the chat, scrolled into view as a user scrolls to it; null when none.
KQ_IM_FileReceMsg* scrolledToRow(KQ_IM_WIMWidget* chat, const QString& id)
{
    for (QWidget* row : User::shownRowsOf(chat->findChild<KQ_IM_WImView*>(), "KQ_IM_FileReceMsg"))
        if (static_cast<KQ_IM_FileReceMsg*>(row)->msgId() == id)
            return static_cast<KQ_IM_FileReceMsg*>(row);
    return nullptr;
}

// The files of a folder.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestAppOfferEnds : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    QTemporaryDir m_files;

    // The colleague offers a file of that name; its message id, "" when the console failed.
    QString offer(const QString& who, const QString& name)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Offered) != Offered.size())
            return QString();
        file.close();
        return KqFileOffers::messageId(User::peerConsole({QStringLiteral("file"), who, path}));
    }

    static QString asTheyTellIt(const QString& who, const QString& name) { return KqFileOffers::asTheyTellIt(who, name); }
    // 李娜's offer of a file of that name, made ready for the question whether to overwrite (the
    // user's own file of that name in the folder for received files) or the save dialog (a
    // folder of the user's to save into), answered on its notice or in her chat, opened first.
    struct Staged
    {
        QString folder;          // the folder for received files
        QStringList before;      // what it held before the offer
        QString elsewhere;       // where the save dialog is pointed
        KQ_IM_WIMWidget* chat = nullptr;
        QString id;
    };
    bool stage(const QString& name, bool question, bool inNotice, const QString& elsewhere, Staged* staged)
    {
        staged->folder = KQ_Model_UISetting::getInstance()->getFileSavePath();
        if (question) {
            QFile own(staged->folder + QLatin1Char('/') + name);
            if (!own.open(QIODevice::WriteOnly) || own.write(OwnBytes) != OwnBytes.size())
                return false;
        }
        staged->before = entries(staged->folder);
        staged->elsewhere = m_files.filePath(elsewhere);
        if (!QDir().mkpath(staged->elsewhere))
            return false;
        staged->chat = inNotice ? nullptr : User::openRecent(LiNa);
        if (!inNotice && !staged->chat)
            return false;
        staged->id = offer(LiNa, name);
        return !staged->id.isEmpty();
    }
    // The client in this process has decided to end (its event loop ended).
    static bool ended() { return KqAppClient::events().contains(QStringLiteral("end")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        KQ_IM_ReceivedFile::setOverwriteQuestion({});
        KQ_IM_ReceivedFile::setSaveDialog({});
    }

    // Signed in, also after a road that ended the client.
    void init()
    {
        if (!m_client || ended()) {
            m_client.reset();
            m_client = KqAppClient::signedIn();
        }
        QVERIFY(m_client);
    }

    void cleanup()
    {
        if (m_client && !ended())
            QVERIFY(User::closeChatWindows());
        XS_LocalControl::instance()->setClock(QDateTime());
    }

    void cleanupTestCase() { m_client.reset(); }

    // 赵敏 offers a file; the user closes its notice with its ×; fifty messages of hers follow,
    // and the user opens her chat from the recent row: the offer is listed above more rows than
    // the list draws at once, so no row of it is drawn. Its wait runs all the same: a minute later
    // she reads "failed", and the row, scrolled to, says 文件接收超时; or the chat closed before
    // that refuses it.
    void anOfferAboveAFloodEnds_data()
    {
        QTest::addColumn<bool>("waitsOut");
        QTest::newRow("its wait runs out") << true;
        QTest::newRow("its chat closes first") << false;
    }
    void anOfferAboveAFloodEnds()
    {
        QFETCH(bool, waitsOut);
        const QString name = waitsOut ? QStringLiteral("洪水之上-超时.pdf") : QStringLiteral("洪水之上-关闭.pdf");
        const QString id = offer(ZhaoMin, name);
        QVERIFY(!id.isEmpty());
        QPointer<KQ_IM_WFileArrivedNotify> notice =
            User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + ZhaoMinAccount + id);
        QVERIFY(notice);
        QVERIFY(User::atRest(button(notice, "m_buttonClose")));
        QVERIFY(User::click(button(notice, "m_buttonClose")));
        QTRY_VERIFY(!notice || !notice->isVisible());
        const QString last = QStringLiteral("%1之后第50条").arg(name);
        for (int n = 1; n <= 50; ++n)
            QVERIFY(!User::peerConsole({QStringLiteral("say"), ZhaoMin, QStringLiteral("%1之后第%2条").arg(name).arg(n)}).startsWith(QLatin1String("failed")));
        QTRY_VERIFY(User::recentRow(ZhaoMin) && User::rowMessage(User::recentRow(ZhaoMin)).contains(last));

        KQ_IM_WIMWidget* chat = User::openRecent(ZhaoMin);
        QVERIFY(chat);
        QSharedPointer<KQ_Model_ImFileOfferLife> life;
        QTRY_VERIFY((life = KqFileOffers::lifeIn(chat, id)));
        QVERIFY2(!KqFileOffers::rowDrawn(chat, id), "the offer's row was drawn: it is not above more rows than are drawn at once");
        QCOMPARE(asTheyTellIt(ZhaoMin, name), QStringLiteral("offered"));
        User::screenshot(QStringLiteral("offer-above-a-flood"));
        if (waitsOut) {
            KqFileOffers::letWaitRunOut(life);
            QTRY_COMPARE(asTheyTellIt(ZhaoMin, name), QStringLiteral("failed"));
            KQ_IM_FileReceMsg* row = scrolledToRow(chat, id);
            QVERIFY(row);
            QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("文件接收超时"));
            QVERIFY(!button(row, "m_receFile")->isVisible());
        } else {
            life.reset();
            QVERIFY(User::click(chat->titleBar()->closeButton()));
            QTRY_VERIFY(!registry()->getImWidget(EN_CHAT_KIND_SINGLE, ZhaoMinAccount));
            QTRY_COMPARE(asTheyTellIt(ZhaoMin, name), QStringLiteral("refused"));
        }
    }

    // 李娜's chat is a tab of a merged window behind 赵敏's when she offers a file: its row is not
    // drawn until her tab is clicked, but its wait runs, and she reads "failed" when it runs out;
    // 关闭所有窗口 before that refuses it.
    void anOfferOnATabBehindEnds_data()
    {
        QTest::addColumn<bool>("waitsOut");
        QTest::newRow("its wait runs out") << true;
        QTest::newRow("关闭所有窗口 first") << false;
    }
    void anOfferOnATabBehindEnds()
    {
        QFETCH(bool, waitsOut);
        KQ_IM_WIMWidget* behind = User::openRecent(LiNa);
        QVERIFY(behind);
        KQ_IM_WIMWidget* front = User::openRecent(ZhaoMin);
        QVERIFY(front);
        KQ_IM_WIMContainer* container = registry()->imContainer();
        QVERIFY(container);
        QTRY_VERIFY(container->isVisible());
        QVERIFY(!behind->isVisible());
        const QString name = waitsOut ? QStringLiteral("标签之后-超时.pdf") : QStringLiteral("标签之后-全部关闭.pdf");
        const QString id = offer(LiNa, name);
        QVERIFY(!id.isEmpty());
        QSharedPointer<KQ_Model_ImFileOfferLife> life;
        QTRY_VERIFY((life = KqFileOffers::lifeIn(behind, id)));
        QVERIFY(!KqFileOffers::rowDrawn(behind, id));
        QCOMPARE(asTheyTellIt(LiNa, name), QStringLiteral("offered"));
        if (waitsOut) {
            KqFileOffers::letWaitRunOut(life);
            QTRY_COMPARE(asTheyTellIt(LiNa, name), QStringLiteral("failed"));
            return;
        }
        life.reset();
        // The user closes the merged window and chooses to close every chat in it.
        KQ_Model_UISetting::getInstance()->setMergePromptShow(true);
        QVERIFY(User::atRest(front->titleBar()->closeButton()));
        User::Script closing;
        closing.then("the front chat's close button", [front] { User::click(front->titleBar()->closeButton()); })
            .then("关闭所有窗口, then 确定", [] { return qobject_cast<KQ_Im_WExitPrompt*>(QApplication::activeModalWidget()) != nullptr; },
                  [] {
                      auto* prompt = qobject_cast<KQ_Im_WExitPrompt*>(QApplication::activeModalWidget());
                      User::click(prompt->closeAllCheck());
                      User::click(prompt->okButton());
                  });
        QVERIFY2(closing.run(), qPrintable(closing.failure()));
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
        QTRY_COMPARE(asTheyTellIt(LiNa, name), QStringLiteral("refused"));
    }

    // The question whether to overwrite, or the save dialog, is open on 李娜's offer (on its notice
    // or in her chat) when the offer's wait runs out: it closes by itself, unanswered, as it asks
    // about nothing any more; nothing is written, she reads "failed", and the notice or the row
    // tells 文件接收超时, the notice's 确定 in the user's hands.
    void whatAsksGoesWithTheOffer_data()
    {
        QTest::addColumn<QString>("asking");   // "question" or "dialog"
        QTest::addColumn<bool>("inNotice");    // asked from the notice, else from the chat
        QTest::newRow("the question, on the notice") << "question" << true;
        QTest::newRow("the question, in the chat") << "question" << false;
        QTest::newRow("the save dialog, on the notice") << "dialog" << true;
        QTest::newRow("the save dialog, in the chat") << "dialog" << false;
    }
    void whatAsksGoesWithTheOffer()
    {
        QFETCH(QString, asking);
        QFETCH(bool, inNotice);
        const bool question = asking == QLatin1String("question");
        const QString name = QStringLiteral("超时-%1%2.pdf").arg(asking, inNotice ? QStringLiteral("-通知") : QStringLiteral("-会话"));
        Staged staged;
        QVERIFY(stage(name, question, inNotice, QStringLiteral("elsewhere-timed-out"), &staged));
        const QString& folder = staged.folder;
        const QStringList& before = staged.before;
        const QString& elsewhere = staged.elsewhere;
        KQ_IM_WIMWidget* chat = staged.chat;
        const QString& id = staged.id;
        QPointer<KQ_IM_WFileArrivedNotify> notice;
        KQ_IM_FileReceMsg* row = nullptr;
        QPushButton* opener = nullptr;
        QSharedPointer<KQ_Model_ImFileOfferLife> life;
        if (inNotice) {
            notice = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + LiNaAccount + id);
            QVERIFY(notice);
            opener = button(notice, question ? "m_buttonAccept" : "m_buttonSaveAs");
            life = KQ_Model_ImFileOfferLife::of(KqFileOffers::offered(LiNaAccount, id));
        } else {
            QTRY_VERIFY((row = scrolledToRow(chat, id)) && row->isVisible());
            opener = button(row, question ? "m_receFile" : "m_saveAsFile");
            life = KqFileOffers::lifeIn(chat, id);
        }
        QVERIFY(life && !life->hasEnded());
        QVERIFY(User::atRest(opener));

        // The user opens what asks, types a place into the dialog, and leaves it open for longer
        // than the offer waits.
        User::Script waiting;
        if (question)
            waiting.then("接收", [opener] { User::click(opener); })
                .then("the question whether to overwrite", [] { return KqFileOffers::overwriteQuestion() != nullptr; },
                      [life] { KqFileOffers::letWaitRunOut(life); });
        else
            waiting.then("另存为", [opener] { User::click(opener); })
                .then("the save dialog", [] { return KqFileOffers::saveDialogNameEdit() != nullptr; },
                      [elsewhere, name, life] {
                          User::type(KqFileOffers::saveDialogNameEdit(), elsewhere + QLatin1Char('/') + name, User::Typing::Replacing);
                          KqFileOffers::letWaitRunOut(life);
                      });
        waiting.then("the offer's end closing what asks",
                     [] { return !KqFileOffers::overwriteQuestion() && !KqFileOffers::saveDialogNameEdit(); }, [] {});
        QVERIFY2(waiting.run(), qPrintable(waiting.failure()));

        QTRY_COMPARE(asTheyTellIt(LiNa, name), QStringLiteral("failed"));
        QCOMPARE(entries(folder), before);
        QVERIFY(entries(elsewhere).isEmpty());
        if (question)
            QCOMPARE(KqFileBytes::read(folder + QLatin1Char('/') + name), OwnBytes);
        if (inNotice) {
            QVERIFY(notice);
            QTRY_COMPARE(labelText(notice, "m_labelFileFailText"), QStringLiteral("文件接收超时"));
            QPushButton* ok = button(notice, "m_buttonFileFailOk");
            QVERIFY(User::atRest(ok));
            QVERIFY(User::click(ok));
            QTRY_VERIFY(!notice || !notice->isVisible());
        } else {
            QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("文件接收超时"));
            QVERIFY(!button(row, "m_receFile")->isVisible());
        }
    }

    // The client ends with 李娜's offer open: 退出 with its row shown in her chat; 注销 or 退出 with
    // the question whether to overwrite the user's file of that name open (接收 on the notice, or
    // in the chat) or the save dialog open. Nothing is written; the offer is refused, not taken,
    // once the client has decided to end (at a real end its windows go only after the services);
    // signed in again, 李娜 reads "refused" and the row says 您拒绝了接收, not 正在接收 0%.
    void theClientsEndRefusesAnOpenOffer_data()
    {
        QTest::addColumn<QString>("way");      // "注销" or "退出"
        QTest::addColumn<QString>("asking");   // "", "question" or "dialog"
        QTest::addColumn<bool>("inNotice");    // the offer answered on its notice, else in the chat
        QTest::newRow("退出, the row shown in its chat") << "退出" << "" << false;
        QTest::newRow("注销, the question open on the notice") << "注销" << "question" << true;
        QTest::newRow("退出, the question open on the notice") << "退出" << "question" << true;
        QTest::newRow("退出, the question open in the chat") << "退出" << "question" << false;
        QTest::newRow("注销, the save dialog open in the chat") << "注销" << "dialog" << false;
        QTest::newRow("退出, the save dialog open on the notice") << "退出" << "dialog" << true;
    }
    void theClientsEndRefusesAnOpenOffer()
    {
        QFETCH(QString, way);
        QFETCH(QString, asking);
        QFETCH(bool, inNotice);
        const QString name = QStringLiteral("结束-%1.pdf").arg(QString::fromUtf8(QTest::currentDataTag()).section(QLatin1Char(','), 0, 0) + asking
                                                                + (inNotice ? QStringLiteral("-通知") : QStringLiteral("-会话")));
        Staged staged;
        QVERIFY(stage(name, asking == QLatin1String("question"), inNotice, QStringLiteral("elsewhere"), &staged));
        const QString& folder = staged.folder;
        const QStringList& before = staged.before;
        const QString& elsewhere = staged.elsewhere;
        KQ_IM_WIMWidget* chat = staged.chat;
        const QString& id = staged.id;
        QPointer<QWidget> answering;
        QPushButton* opener = nullptr;
        if (inNotice) {
            answering = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + LiNaAccount + id);
            QVERIFY(answering);
            opener = button(answering, asking == QLatin1String("dialog") ? "m_buttonSaveAs" : "m_buttonAccept");
        } else {
            KQ_IM_FileReceMsg* row = nullptr;
            QTRY_VERIFY((row = scrolledToRow(chat, id)) && row->isVisible());
            answering = row;
            opener = button(row, asking == QLatin1String("dialog") ? "m_saveAsFile" : "m_receFile");
        }
        QVERIFY(User::atRest(opener));
        QCOMPARE(asTheyTellIt(LiNa, name), QStringLiteral("offered"));
        // The offer as the service keeps it, read again once the user is signed out.
        const XS_ImFileSP file = KqFileOffers::offered(LiNaAccount, id);
        QVERIFY(file);

        // The user opens what asks (or nothing), then ends the client from the main window's menu,
        // confirming what it asks, while the question or the dialog stays open.
        User::Script ending;
        if (asking == QLatin1String("question"))
            ending.then("接收", [opener] { User::click(opener); })
                .then("the question whether to overwrite", [] { return KqFileOffers::overwriteQuestion() != nullptr; },
                      [] { User::screenshot(QStringLiteral("offer-end-question-open")); });
        else if (asking == QLatin1String("dialog"))
            ending.then("另存为", [opener] { User::click(opener); })
                .then("the save dialog", [] { return KqFileOffers::saveDialogNameEdit() != nullptr; },
                      [elsewhere, name] { User::type(KqFileOffers::saveDialogNameEdit(), elsewhere + QLatin1Char('/') + name, User::Typing::Replacing); });
        // The main window's confirmations (确定注销？) answered 确定 as they come, without a loop of
        // their own inside the question's.
        QStringList confirmed;
        KQ_MainFrame_DialogRunner::setRunner([&confirmed](QDialog* prompt) {
            confirmed << User::texts(prompt).join(QLatin1Char(' '));
            return 1;
        });
        ending.then(way, [way] { User::chooseMainMenu(way); });
        XS_LocalControl::instance()->takeLog();
        QVERIFY2(ending.run(), qPrintable(ending.failure()));
        QTRY_VERIFY(ended());
        // The sender is told while the user is still signed in: the refusal goes before the logout.
        QStringList order;
        for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
            if (entry.op == QLatin1String("XS_ImFile::reject") || entry.op == QLatin1String("XS_LoginService::logout"))
                order << entry.op;
        QVERIFY2(order.value(0) == QLatin1String("XS_ImFile::reject") && order.contains(QStringLiteral("XS_LoginService::logout")),
                 qPrintable(order.join(QLatin1Char(' '))));
        KQ_MainFrame_DialogRunner::setRunner(nullptr);
        if (way == QLatin1String("注销"))
            QVERIFY2(confirmed.join(QLatin1Char('|')).contains(QStringLiteral("确定注销？")), qPrintable(confirmed.join(QLatin1Char('|'))));

        // As the client ends: nothing written, the offer not taken but refused.
        QCOMPARE(entries(folder), before);
        QVERIFY(entries(elsewhere).isEmpty());
        if (asking == QLatin1String("question"))
            QCOMPARE(KqFileBytes::read(folder + QLatin1Char('/') + name), OwnBytes);
        QCOMPARE(file->isReceived(), 0);
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_FAILED));

        // Signed in again: the row tells the refusal, with nothing to press.
        m_client.reset();
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        KQ_IM_WIMWidget* again = User::openRecent(LiNa);
        QVERIFY(again);
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = scrolledToRow(again, id)) && row->isVisible());
        QCOMPARE(labelText(row, "m_infoLabel"), QStringLiteral("您拒绝了接收"));
        QVERIFY(!button(row, "m_receFile")->isVisible());
        QCOMPARE(entries(folder), before);
        QCOMPARE(asTheyTellIt(LiNa, name), QStringLiteral("refused"));
    }
};

KQ_TEST_MAIN(TestAppOfferEnds)
#include "tst_kq_app_offerends_xcb.moc"
