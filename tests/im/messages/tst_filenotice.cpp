// The incoming-file notice over the local backend: the sender, the pages it goes through, the
// 55 s and 20 s waits, what it asks of the file and when it lets the sender's unread entry go.

#include "kq_common_instancemgr.h"
#include "kq_filefixture.h"
#include "kq_im_receivedfile.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

using namespace KqFileFixture;

namespace {

const QString Me = QStringLiteral("+375291000001");
const QString Bob = QStringLiteral("+375291000002");
const QString Carol = QStringLiteral("+375291000003");

// Stands for the IM controller, which the notice finds by name.
class KqUnreadSink : public QObject
{
    Q_OBJECT
public:
    QStringList dropped;
public slots:
    void slotRemovUnReadMsg(QString readAccout) { dropped.append(readAccout); }
};

} // namespace

class TestFileNotice : public QObject
{
    Q_OBJECT

    KqUnreadSink* m_sink = nullptr;
    QDateTime m_now;

    static XS_LocalControl* control() { return XS_LocalControl::instance(); }

    QString offer(const QString& from, const QString& name, const QByteArray& data = QByteArray("content"))
    {
        return control()->injectMessage(0, from, from, EN_IM_MSG_FILE, {{"fileName", name}, {"data", data}});
    }
    static XS_ImFileSP fileOf(const QString& peer, const QString& msgId)
    {
        return qSharedPointerDynamicCast<XS_ImFile>(XS_ImFactory::getService()->createSingleChat(peer)->getMsg(msgId));
    }
    // Queued slots first (they may ask the service), then the service's answers.
    static void settle()
    {
        QCoreApplication::processEvents();
        KqLocalSession::drain();
        QCoreApplication::processEvents();
    }
    static void fire(QTimer* timer, int interval)
    {
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), interval);
        QMetaObject::invokeMethod(timer, "timeout");
        settle();
    }
    static bool shown(QWidget* w, const char* name)
    {
        const auto* child = w->findChild<QWidget*>(QLatin1String(name));
        return child && !child->isHidden();
    }
    std::unique_ptr<KQ_IM_WFileArrivedNotify> notice(const QString& from, const QString& msgId)
    {
        auto n = std::make_unique<KQ_IM_WFileArrivedNotify>(from, msgId);
        n->show();
        return n;
    }

private slots:
    void initTestCase()
    {
        const auto person = [](const QString& account, const char* name) {
            return QJsonObject{{"account", account}, {"name", name}, {"dept", "D1"}};
        };
        QJsonArray accounts;
        for (const QString& a : {Me, Bob, Carol})
            accounts.append(QJsonObject{{"account", a}, {"password", "pw123456"}});
        QJsonObject world =
            KqLocalSession::worldFrame(QJsonArray{person(Me, "Me"), person(Bob, "Bob"), person(Carol, "Carol")}, accounts);
        world.insert("contacts", QJsonArray{QJsonObject{
                                     {"owner", Me},
                                     {"groups", QJsonArray{QJsonObject{{"name", "Friends"},
                                                                       {"members", QJsonArray{QJsonObject{{"account", Bob}}}}}}}}});
        KqLocalSession::stop();
        QVERIFY(!KqLocalSession::startServices(QJsonDocument(world).toJson(), KqLocalSession::Services::All).isEmpty());
        QVERIFY(KqLocalSession::signIn(Me, QStringLiteral("pw123456")));
        m_sink = new KqUnreadSink;
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_IM"), m_sink));
    }
    void init()
    {
        // Offers are stamped with the real time; the service's clock is moved from there.
        m_now = QDateTime::currentDateTimeUtc();
        control()->setClock(m_now);
        m_sink->dropped.clear();
        KqLocalSession::takeCalls(QString());
    }
    void cleanup()
    {
        KQ_IM_ReceivedFile::setOverwriteQuestion({});
        KQ_IM_ReceivedFile::setSaveDialog({});
        settle();
    }
    void cleanupTestCase() { KqLocalSession::stop(); }

    // A long file name is cut in the middle to the room of its line: drawn whole inside its label
    // and the label inside the notice, both ends of the name shown.
    void longNameInsideTheNotice()
    {
        const QString name = QStringLiteral("report-quarterly-final-version-for-the-board.pdf");
        const auto n = notice(Bob, offer(Bob, name));
        QVERIFY(QTest::qWaitForWindowExposed(n.get()));
        auto* label = n->findChild<QLabel*>(QStringLiteral("m_labelFileName"));
        QVERIFY(label && label->isVisible());
        const QString shown = label->text();
        QVERIFY2(shown.startsWith(QStringLiteral("report")) && shown.endsWith(QStringLiteral(".pdf")) && shown.contains(QChar(0x2026)),
                 qPrintable(shown));
        const int drawn = label->fontMetrics().horizontalAdvance(shown);
        const QRect at(label->mapTo(n.get(), QPoint()), label->size());
        // The notice's surface lies inside its layout's margins (its frame's shadow outside).
        const QRect surface = n->rect().marginsRemoved(n->layout()->contentsMargins());
        QVERIFY2(drawn <= label->contentsRect().width() && surface.contains(at),
                 qPrintable(QStringLiteral("\"%1\" %2 px in a label of %3 px ending at %4 of %5")
                                .arg(shown).arg(drawn).arg(label->contentsRect().width()).arg(at.right()).arg(surface.right())));
        QCOMPARE(label->visibleRegion().boundingRect().width(), label->width());
    }

    // The sender by name with the file offered; a contact shows the presence mark, a stranger
    // (contact id -1) does not.
    void senderAndFile()
    {
        const auto fromBob = notice(Bob, offer(Bob, QStringLiteral("plan.txt")));
        QCOMPARE(fromBob->findChild<QLabel*>(QStringLiteral("m_labelFileName"))->text(), QStringLiteral("plan.txt"));
        QVERIFY(fromBob->findChild<QLabel*>(QStringLiteral("m_labelUserInfo"))->text().contains(QStringLiteral("Bob")));
        QVERIFY(shown(fromBob.get(), "m_labelState"));
        QCOMPARE(fromBob->page(), int(KQ_IM_WFileArrivedNotify::PageArrived));
        QVERIFY(shown(fromBob.get(), "m_wFileArrive") && !shown(fromBob.get(), "m_wFileTransfer"));

        const auto fromCarol = notice(Carol, offer(Carol, QStringLiteral("x.txt")));
        QVERIFY(!shown(fromCarol.get(), "m_labelState"));
    }

    // The presence mark sits on the avatar's corner, clear of the separator line, and shows the
    // sender's presence as it changes while the notice is up.
    void presenceMark()
    {
        control()->setPresence(Bob, 0);
        settle();
        const auto n = notice(Bob, offer(Bob, QStringLiteral("mark.txt")));
        QVERIFY(QTest::qWaitForWindowExposed(n.get()));
        auto* mark = n->findChild<QLabel*>(QStringLiteral("m_labelState"));
        const auto placed = [&n](const char* name) {
            const auto* w = n->findChild<QWidget*>(QLatin1String(name));
            return QRect(w->mapTo(n.get(), QPoint(0, 0)), w->size());
        };
        const QRect at = placed("m_labelState");
        QVERIFY2(placed("m_labelPicture").contains(at.center()), qPrintable(QStringLiteral("mark at %1,%2").arg(at.x()).arg(at.y())));
        QVERIFY(!at.intersects(placed("m_buttonLine")));
        const auto colour = [mark] { return mark->grab().toImage().pixelColor(mark->width() / 2, mark->height() / 2); };
        QCOMPARE(colour(), QColor(QStringLiteral("#2FB56A")));
        control()->setPresence(Bob, 1);
        settle();
        QTRY_COMPARE(colour(), QColor(QStringLiteral("#E5484D")));
        control()->setPresence(Bob, 0);
        settle();
    }

    // Left alone: the time-out is reported at every 55 s until the service answers; then the
    // timed-out page, and the notice closes 20 s later.
    void waitsOut()
    {
        const QString id = offer(Bob, QStringLiteral("late.txt"));
        const auto n = notice(Bob, id);
        fire(n->waitTimer(), 55000);
        fire(n->waitTimer(), 55000);
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::timeOut")).size(), 2);
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageArrived));
        control()->setClock(m_now.addSecs(60));
        fire(n->waitTimer(), 55000);
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::timeOut")).size(), 1);
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageTimedOut));
        QVERIFY(!n->waitTimer()->isActive());
        QVERIFY(shown(n.get(), "m_wFileFailInfo") && !shown(n.get(), "m_labelState"));
        QVERIFY(n->isVisible());
        fire(n->closeTimer(), 20000);
        QVERIFY(!n->isVisible());
    }

    // Every page's buttons are drawn inside the notice's panel (the window less its layout's
    // margins), clear of its edges: at a button's height the panel's first and last columns show
    // the panel's white, not the button running into the edge.
    void buttonsInsideThePanel_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("arrived") << int(KQ_IM_WFileArrivedNotify::PageArrived)
                                 << QStringList{QStringLiteral("m_buttonAccept"), QStringLiteral("m_buttonReject")};
        QTest::newRow("received") << int(KQ_IM_WFileArrivedNotify::PageSuccess)
                                  << QStringList{QStringLiteral("m_buttonOpenFile"), QStringLiteral("m_buttonOpenFileDir")};
        QTest::newRow("failed") << int(KQ_IM_WFileArrivedNotify::PageFailed) << QStringList{QStringLiteral("m_buttonFileFailOk")};
        QTest::newRow("timed out") << int(KQ_IM_WFileArrivedNotify::PageTimedOut)
                                   << QStringList{QStringLiteral("m_buttonFileFailOk")};
    }
    void buttonsInsideThePanel()
    {
        QFETCH(int, page);
        QFETCH(QStringList, buttons);
        const QString id = offer(Bob, QStringLiteral("framed-%1.txt").arg(page));
        const auto n = notice(Bob, id);
        if (page == KQ_IM_WFileArrivedNotify::PageSuccess) {
            n->slotAccept();
            settle();
        } else if (page == KQ_IM_WFileArrivedNotify::PageFailed) {
            control()->scriptTransfer(id, {QStringLiteral("fail")});
            n->slotAccept();
            settle();
        } else if (page == KQ_IM_WFileArrivedNotify::PageTimedOut) {
            control()->setClock(m_now.addSecs(60));
            fire(n->waitTimer(), 55000);
        }
        QCOMPARE(n->page(), page);
        QVERIFY(QTest::qWaitForWindowExposed(n.get()));
        const QImage drawn = n->grab().toImage();
        const QRect surface = n->rect().marginsRemoved(n->layout()->contentsMargins());
        const QColor panel(Qt::white);
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
        };
        for (const QString& name : buttons) {
            auto* button = n->findChild<QPushButton*>(name);
            QVERIFY2(button && button->isVisible(), qPrintable(name));
            const QRect at(button->mapTo(n.get(), QPoint()), button->size());
            const int y = at.center().y();
            for (const int x : {surface.left(), surface.right()}) {
                const QColor seen = drawn.pixelColor(x * drawn.width() / n->width(), y * drawn.height() / n->height());
                QVERIFY2(near(seen, panel), qPrintable(QStringLiteral("%1 (%2..%3) at the panel's edge %4: %5")
                                                            .arg(name).arg(at.left()).arg(at.right()).arg(x).arg(seen.name())));
            }
        }
    }

    // Accept: the file arrives under a numbered name in the folder for received files, the page
    // follows (transfer, then success), and the sender's unread entry may go.
    void acceptToSuccess()
    {
        const QString folder = KQ_Model_UISetting::getInstance()->getFileSavePath();
        QVERIFY(writeFile(folder + QStringLiteral("/report.final.pdf"), "old"));
        KQ_IM_ReceivedFile::setOverwriteQuestion([] { return false; });
        const auto n = notice(Bob, offer(Bob, QStringLiteral("../report.final.pdf"), "new"));
        n->findChild<QPushButton*>(QStringLiteral("m_buttonAccept"))->click();
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageTransfer));
        QCOMPARE(QDir::fromNativeSeparators(n->savePath()), folder + QStringLiteral("/report.final(1).pdf"));
        QCOMPARE(n->findChild<QLabel*>(QStringLiteral("m_labelFileName"))->text(), QStringLiteral("report.final(1).pdf"));
        settle();
        QCOMPARE(m_sink->dropped, QStringList{Bob});
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
        QCOMPARE(readFile(folder + QStringLiteral("/report.final(1).pdf")), QByteArray("new"));
        QCOMPARE(readFile(folder + QStringLiteral("/report.final.pdf")), QByteArray("old"));
        QVERIFY(shown(n.get(), "m_wFileSuccess"));
    }

    // A file the notice could not have written, the offer still standing, is offered again and
    // its wait runs anew from the failure: when it runs out the service is told, and the notice
    // shows the time-out.
    void failedOfferWaitsOutAnew()
    {
        const QString id = offer(Bob, QStringLiteral("anew.txt"));
        const auto n = notice(Bob, id);
        QVERIFY(writeFile(KqTest::tempRoot() + QStringLiteral("/not-a-folder"), "x"));
        KQ_IM_ReceivedFile::setSaveDialog([](const QString&, const QString&, const QString&) {
            return KqTest::tempRoot() + QStringLiteral("/not-a-folder/anew.txt");
        });
        n->waitTimer()->stop();
        n->slotSaveAs();
        settle();
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageFailed));
        QVERIFY(shown(n.get(), "m_wFileArrive"));
        QCOMPARE(n->findChild<QLabel*>(QStringLiteral("m_labelFileName"))->text(), QStringLiteral("anew.txt"));
        QVERIFY(n->waitTimer()->isActive());
        QVERIFY2(n->waitTimer()->remainingTime() > 50000, qPrintable(QString::number(n->waitTimer()->remainingTime())));
        control()->setClock(m_now.addSecs(60));
        KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::timeOut"));
        fire(n->waitTimer(), 55000);
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::timeOut")).size(), 1);
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageTimedOut));
        QCOMPARE(fileOf(Bob, id)->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_TIMED_OUT));
    }

    // A transfer that fails on its way shows the failed page.
    void transferFailed()
    {
        const QString id = offer(Bob, QStringLiteral("broken.txt"));
        const auto n = notice(Bob, id);
        control()->scriptTransfer(id, {QStringLiteral("30"), QStringLiteral("fail")});
        n->slotAccept();
        settle();
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageFailed));
        QVERIFY(shown(n.get(), "m_wFileFail") && !shown(n.get(), "m_wUserInfo"));
        // Nor the sender's presence mark, which would stand alone where the avatar was.
        QVERIFY(!shown(n.get(), "m_labelState"));
    }

    // An offer taken elsewhere (in the chat's row) before the notice's 接收: the notice takes
    // nothing more, tells of no failure, and follows that transfer to its end.
    void acceptOfAnOfferTakenElsewhere()
    {
        const QString id = offer(Bob, QStringLiteral("taken.txt"));
        const auto n = notice(Bob, id);
        QCOMPARE(fileOf(Bob, id)->accept(KQ_Model_UISetting::getInstance()->getFileSavePath() + QStringLiteral("/other.txt")), 0);
        KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::accept"));
        n->slotAccept();
        QVERIFY(KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::accept")).isEmpty());
        QVERIFY(n->page() != int(KQ_IM_WFileArrivedNotify::PageFailed));
        settle();
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
    }

    // A progress report on the arrived page switches to the transfer page.
    void progressShowsTransfer()
    {
        const QString id = offer(Bob, QStringLiteral("p.txt"), QByteArray(200, 'x'));
        const auto n = notice(Bob, id);
        emit fileOf(Bob, id)->sigFileProgress(50, 25);
        QCoreApplication::processEvents();
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageTransfer));
        QCOMPARE(n->findChild<QProgressBar*>(QStringLiteral("m_progressBarTransfer"))->value(), 25);
        QCOMPARE(n->findChild<QLabel*>(QStringLiteral("m_labelFileTotleSize"))->text(), QStringLiteral("25%"));
        QVERIFY(n->waitTimer()->isActive());
    }

    // The close button lets the unread entry go only while the offer waits or arrives.
    void closeButton_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("waiting") << "" << true;
        QTest::newRow("arriving") << "accept" << true;
        QTest::newRow("received") << "received" << false;
        QTest::newRow("refused elsewhere, page 0") << "refused" << false;
    }
    void closeButton()
    {
        QFETCH(QString, step);
        QFETCH(bool, dropped);
        const QString id = offer(Bob, QStringLiteral("close-%1.txt").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const auto n = notice(Bob, id);
        if (step == QLatin1String("accept")) {
            // Taken and still on its way: the service is kept from finishing.
            control()->scriptTransfer(id, {QStringLiteral("30")});
            n->slotAccept();
            settle();
            QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageTransfer));
        } else if (step == QLatin1String("received")) {
            n->slotAccept();
            settle();
            QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
        } else if (step == QLatin1String("refused")) {
            // Refused from elsewhere (state 8) while the notice still shows the arrived page.
            QCOMPARE(fileOf(Bob, id)->reject(), 0);
        }
        m_sink->dropped.clear();
        KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::reject"));
        n->findChild<QPushButton*>(QStringLiteral("m_buttonClose"))->click();
        settle();
        QVERIFY(!n->isVisible());
        QCOMPARE(!m_sink->dropped.isEmpty(), dropped);
        // Closing neither rejects nor cancels.
        QVERIFY(KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::reject")).isEmpty());
    }

    // Reject and cancel tell the service and close.
    void rejectAndCancel()
    {
        const QString a = offer(Bob, QStringLiteral("r.txt"));
        const auto rejecting = notice(Bob, a);
        rejecting->findChild<QPushButton*>(QStringLiteral("m_buttonReject"))->click();
        settle();
        QVERIFY(!rejecting->isVisible());
        QCOMPARE(fileOf(Bob, a)->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_FAILED));
        QCOMPARE(m_sink->dropped, QStringList{Bob});

        const QString b = offer(Bob, QStringLiteral("c.txt"));
        control()->scriptTransfer(b, {QStringLiteral("10")});
        const auto cancelling = notice(Bob, b);
        cancelling->slotAccept();
        settle();
        cancelling->findChild<QPushButton*>(QStringLiteral("m_buttonCancel"))->click();
        settle();
        QVERIFY(!cancelling->isVisible());
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::cancel")).size(), 1);
    }

    // Save as: a cancelled dialog keeps the arrived page; a chosen path takes the file there.
    void saveAs()
    {
        const QString id = offer(Bob, QStringLiteral("s.txt"), "saved");
        const auto n = notice(Bob, id);
        KQ_IM_ReceivedFile::setSaveDialog([](const QString&, const QString&, const QString&) { return QString(); });
        n->slotSaveAs();
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageArrived));
        QVERIFY(n->waitTimer()->isActive());

        const QString chosen = KqTest::tempRoot() + QStringLiteral("/chosen/s-copy.txt");
        QDir().mkpath(QFileInfo(chosen).absolutePath());
        KQ_IM_ReceivedFile::setSaveDialog([&](const QString&, const QString&, const QString&) { return chosen; });
        n->slotSaveAs();
        settle();
        QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
        QCOMPARE(readFile(chosen), QByteArray("saved"));
    }

    // A file the user takes, saves or refuses from its notice is read, as one handled in its
    // chat; a question closed without an answer (its window or the client going) or a cancelled
    // save dialog takes nothing, leaves the offer standing on the notice, and leaves it unread.
    void answeredHereIsRead_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("state");
        QTest::newRow("接收") << "accept" << true << int(EN_FILE_STATE_RECEIVED);
        QTest::newRow("另存为") << "save as" << true << int(EN_FILE_STATE_RECEIVED);
        QTest::newRow("拒绝") << "reject" << true << int(EN_FILE_STATE_FAILED);
        QTest::newRow("the overwrite question closed unanswered") << "unanswered" << false << int(EN_FILE_STATE_WAITING);
        QTest::newRow("the save dialog cancelled") << "cancelled" << false << int(EN_FILE_STATE_WAITING);
    }
    void answeredHereIsRead()
    {
        QFETCH(QString, answer);
        QFETCH(bool, read);
        QFETCH(int, state);
        const QString name = QStringLiteral("answered-%1.txt").arg(QString::fromLatin1(QTest::currentDataTag()).left(3));
        const QString folder = KQ_Model_UISetting::getInstance()->getFileSavePath();
        const QString id = offer(Bob, name);
        QCOMPARE(fileOf(Bob, id)->isRead(), 0);
        const auto n = notice(Bob, id);
        KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::accept"));
        if (answer == QLatin1String("accept")) {
            n->findChild<QPushButton*>(QStringLiteral("m_buttonAccept"))->click();
        } else if (answer == QLatin1String("unanswered")) {
            QVERIFY(writeFile(folder + QLatin1Char('/') + name, "old"));
            KQ_IM_ReceivedFile::setOverwriteQuestion([] { return std::nullopt; });
            n->findChild<QPushButton*>(QStringLiteral("m_buttonAccept"))->click();
        } else if (answer == QLatin1String("reject")) {
            n->findChild<QPushButton*>(QStringLiteral("m_buttonReject"))->click();
        } else {
            const QString chosen = answer == QLatin1String("save as") ? KqTest::tempRoot() + QStringLiteral("/chosen/") + name : QString();
            QDir().mkpath(KqTest::tempRoot() + QStringLiteral("/chosen"));
            KQ_IM_ReceivedFile::setSaveDialog([chosen](const QString&, const QString&, const QString&) { return chosen; });
            n->findChild<QPushButton*>(QStringLiteral("m_buttonSaveAs"))->click();
        }
        settle();
        QTRY_COMPARE(fileOf(Bob, id)->getFileInfo().stCommonInfo.msgState, state);
        QCOMPARE(fileOf(Bob, id)->isRead(), read ? 1 : 0);
        QCOMPARE(m_sink->dropped, read ? QStringList{Bob} : QStringList());
        if (!read) {
            QVERIFY(KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::accept")).isEmpty());
            QCOMPARE(n->page(), int(KQ_IM_WFileArrivedNotify::PageArrived));
            QVERIFY(shown(n.get(), "m_wFileArrive"));
            QVERIFY(n->waitTimer()->isActive());
            if (answer == QLatin1String("unanswered"))
                QCOMPARE(readFile(folder + QLatin1Char('/') + name), QByteArray("old"));
        }
    }

    // A notice that goes while its dialog is open (the peer cancelled, the notices were closed)
    // takes nothing afterwards.
    void goneDuringDialog()
    {
        auto n = notice(Bob, offer(Bob, QStringLiteral("gone.txt")));
        KQ_IM_ReceivedFile::setSaveDialog([&](const QString&, const QString&, const QString&) {
            n.reset();
            return KqTest::tempRoot() + QStringLiteral("/gone.txt");
        });
        KQ_IM_WFileArrivedNotify* raw = n.get();
        raw->slotSaveAs();
        settle();
        QVERIFY(KqLocalSession::takeCalls(QStringLiteral("XS_ImFile::accept")).isEmpty());
    }
};

KQ_TEST_MAIN(TestFileNotice)
#include "tst_filenotice.moc"
