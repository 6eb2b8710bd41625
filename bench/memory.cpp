// Resident memory of the client in one process.
//
//   bench_memory          the composition root started as the executable starts it, the demo
//                         account signed in on the shipped world, then five seconds idle
//   bench_memory lists    a signed-in process that lists 5,000 contacts in 20 groups and opens a
//                         chat of 10,000 stored messages, every page of it loaded
//
// Both print the resident size after each step, and which web engine, Quick or Qml libraries the
// process holds (none is expected). scripts/bench-start.sh runs both under X. Prints plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "kq_app.h"
#include "kq_app_startup.h"
#include "kq_benchmemory.h"
#include "kq_common_instancemgr.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_model_immessagemodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

namespace {

const char* kMe = "+375290000001";
const char* kPeer = "+375290000002";
const int kGroups = 20;
const int kPerGroup = 250;
const int kMessages = 10000;

void report(const char* step)
{
    std::printf("memory: %-55s resident %6ld KiB (%.1f MiB)\n", step, rssKiB(), rssKiB() / 1024.0);
    std::fflush(stdout);
}

// The web engine, Quick and Qml libraries mapped into this process, by file name.
QString engineLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QStringLiteral("(unreadable)");
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(qMax(0, line.indexOf('/'))));
        const QString name = path.section(QLatin1Char('/'), -1);
        if ((name.startsWith(QLatin1String("libQt6WebEngine")) || name.startsWith(QLatin1String("libQt6Quick"))
             || name.startsWith(QLatin1String("libQt6Qml")))
            && !found.contains(name))
            found << name;
    }
    return found.isEmpty() ? QStringLiteral("none") : found.join(QLatin1Char(' '));
}

// With KQ_MEMORY_DETAIL set, the mappings that hold the most resident memory, by file, and the
// windows that hold the most widgets. Reading /proc/self/smaps itself touches about 1 MiB of heap,
// which the later steps then include: compare figures of runs without it.
void reportDetail()
{
    if (qEnvironmentVariableIsEmpty("KQ_MEMORY_DETAIL"))
        return;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    QHash<QString, long> byFile;
    QString current;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields.first().contains('-') && !line.endsWith(':'))
            current = fields.size() > 5 ? QString::fromLocal8Bit(fields.at(5)) : QStringLiteral("[anonymous]");
        else if (line.startsWith("Rss:"))
            byFile[current] += fields.value(1).toLong();
    }
    QList<QPair<long, QString>> sorted;
    for (auto it = byFile.cbegin(); it != byFile.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < qMin(30, int(sorted.size())); ++i)
        std::printf("memory:   %7ld KiB  %s\n", sorted.at(i).first, qPrintable(sorted.at(i).second));
    std::printf("memory:   heap in use %ld KiB\n", heapKiB());

    // Every widget costs its own style-sheet rules and render rules: the windows that hold the
    // most of them, and the whole count.
    const QWidgetList widgets = QApplication::allWidgets();
    QHash<QString, int> byWindow;
    for (QWidget* w : widgets) {
        const QWidget* top = w->window();
        byWindow[QString::fromLatin1(top->metaObject()->className()) + (top->isVisible() ? QString() : QStringLiteral(" (hidden)"))] += 1;
    }
    QList<QPair<int, QString>> windows;
    for (auto it = byWindow.cbegin(); it != byWindow.cend(); ++it)
        windows.append({it.value(), it.key()});
    std::sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QHash<QString, int> sheets;
    for (QWidget* w : widgets)
        if (!w->styleSheet().isEmpty())
            sheets[QString::fromLatin1(w->metaObject()->className())] += 1;
    int withSheet = 0;
    for (int n : sheets)
        withSheet += n;
    std::printf("memory:   widgets %d, of which %d with a style sheet of their own\n", int(widgets.size()), withSheet);
    if (qEnvironmentVariable("KQ_MEMORY_DETAIL") == QLatin1String("sheets"))
        for (auto it = sheets.cbegin(); it != sheets.cend(); ++it)
            std::printf("memory:   %7d with a sheet: %s\n", it.value(), qPrintable(it.key()));
    for (int i = 0; i < qMin(15, int(windows.size())); ++i)
        std::printf("memory:   %7d widgets in %s\n", windows.at(i).first, qPrintable(windows.at(i).second));
    // KQ_MEMORY_DETAIL=tree: the parts of the windows that hold 15 widgets or more.
    if (qEnvironmentVariable("KQ_MEMORY_DETAIL") == QLatin1String("tree")) {
        const std::function<void(QWidget*, int)> walk = [&](QWidget* w, int depth) {
            const int n = int(w->findChildren<QWidget*>().size()) + 1;
            if (n < 15)
                return;
            std::printf("memory:   %*s%d %s#%s%s\n", depth * 2, "", n, w->metaObject()->className(), qPrintable(w->objectName()),
                        w->isVisible() ? "" : " (hidden)");
            for (QObject* child : w->children())
                if (child->isWidgetType())
                    walk(static_cast<QWidget*>(child), depth + 1);
        };
        for (QWidget* top : QApplication::topLevelWidgets())
            walk(top, 0);
    }
}

bool loginWindowOpen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("KQ_Login_WMainFrame"))
            return true;
    return false;
}

void idle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QTest::qWait(50);
}

int signedInClient()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    report("started, no window yet");
    reportDetail();
    // What main() does before the composition root: the application's style sheet (every widget
    // is matched against it) and the types of the connection table.
    qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
    registerConnectionTypes();
    auto app = std::make_unique<KQ_App>();
    if (app->initServices() != 0 || app->initModules() != 0) {
        std::printf("memory: the client did not start\n");
        return 1;
    }
    QObject* controller = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
    int built = -1;
    if (!controller
        || !QMetaObject::invokeMethod(controller, "slotLogin", Qt::DirectConnection, Q_RETURN_ARG(int, built), Q_ARG(int, 0))
        || built != 0) {
        std::printf("memory: no login window\n");
        return 1;
    }
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("KQ_Login_WMainFrame"))
            window = w;
    if (!window) {
        std::printf("memory: no login window\n");
        return 1;
    }
    idle(1000);
    report("login window shown");
    reportDetail();

    QSignalSpy finished(controller, SIGNAL(sigLoginFinish(int)));
    window->findChild<QLineEdit*>(QStringLiteral("m_edtUserName"))->setText(QStringLiteral("291000001"));
    window->findChild<QLineEdit*>(QStringLiteral("m_edtPassWord"))->setText(QStringLiteral("demo1234"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("m_btnLogin")), Qt::LeftButton);
    if (!finished.wait(20000) || finished.first().first().toInt() != 0) {
        std::printf("memory: the demo account did not sign in\n");
        return 1;
    }
    idle(5000);
    report("demo account signed in, 5 s idle");
    reportDetail();
    // The login window closes itself 5 s after a sign-in, about when the step above is measured:
    // the signed-in client as it then stays.
    (void)QTest::qWaitFor([] { return !KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")) || !loginWindowOpen(); }, 5000);
    idle(1000);
    report("and 1 s after the login window closed");
    reportDetail();
    // For a heap profiler: leave with everything still held, so what it reports as not freed is
    // what the signed-in client keeps.
    if (!qEnvironmentVariableIsEmpty("KQ_MEMORY_EXIT_SIGNED_IN")) {
        std::fflush(stdout);
        std::exit(0);
    }
    std::printf("memory: web engine, Quick or Qml libraries loaded: %s\n", qPrintable(engineLibraries()));

    app->releaseModules();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();
    destroyServices();
    return 0;
}

QByteArray listsWorld()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}, QJsonObject{{"account", kPeer}, {"name", "Peer"}}};
    QJsonArray groups;
    int n = 0;
    for (int g = 0; g < kGroups; ++g) {
        QJsonArray members;
        for (int i = 0; i < kPerGroup; ++i, ++n) {
            const QString account = QStringLiteral("+37529%1").arg(2000000 + n);
            people.append(QJsonObject{{"account", account}, {"name", QStringLiteral("联系人 %1").arg((n * 7919) % 100000)}});
            members.append(QJsonObject{{"account", account}});
        }
        groups.append(QJsonObject{{"name", QStringLiteral("分组 %1").arg(g, 2, 10, QLatin1Char('0'))}, {"members", members}});
    }
    QJsonArray messages;
    for (int i = 0; i < kMessages; ++i)
        messages.append(QJsonObject{{"owner", kMe},
                                    {"chatKind", 0},
                                    {"chatId", kPeer},
                                    {"from", i % 3 ? kPeer : kMe},
                                    {"time", QStringLiteral("day-5 %1:%2").arg(i / 600 % 24, 2, 10, QLatin1Char('0')).arg(i / 10 % 60, 2, 10, QLatin1Char('0'))},
                                    {"text", QStringLiteral("消息 %1 of a long chat").arg(i)}});
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", kMe}, {"password", "pw"}}}},
        {"contacts", QJsonArray{QJsonObject{{"owner", kMe}, {"groups", groups}}}},
        {"messages", messages},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

int contactRows(const KQ_Model_ContactModel& model)
{
    int n = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        n += model.rowCount(model.index(row, 0));
    return n;
}

int listsAndChat()
{
    report("started");
    if (KqLocalSession::startServices(listsWorld(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 20000)) {
        std::printf("memory: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    report("signed in on a world of 5,000 contacts");

    KQ_Model_ContactModel contacts;
    QSignalSpy loaded(&contacts, &KQ_Model_ContactModel::sigLoadFinished);
    contacts.slotInitializeMode();
    // The list adds its rows a few at a time: about 30 s for 5,000.
    if (!loaded.wait(30000) || !QTest::qWaitFor([&] { return contactRows(contacts) == kGroups * kPerGroup; }, 600000)) {
        std::printf("memory: the contacts were not listed (%d)\n", contactRows(contacts));
        return 1;
    }
    report("5,000 contacts listed");

    KQ_Model_ImMessageModel chat(QString::fromLatin1(kPeer), EN_CHAT_TYPE_SINGLE);
    chat.init();
    KqLocalSession::drain();
    report(qPrintable(QStringLiteral("and a chat of %1 messages opened (%2 rows)").arg(kMessages).arg(chat.rowCount())));
    for (int before = -1; chat.rowCount() != before;) {
        before = chat.rowCount();
        chat.loadMoreMessages();
    }
    KqLocalSession::drain();
    report(qPrintable(QStringLiteral("and every page of the chat loaded (%1 rows)").arg(chat.rowCount())));
    std::printf("memory: web engine, Quick or Qml libraries loaded: %s\n", qPrintable(engineLibraries()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    qputenv("KQ_APP_DIR", QFile::encodeName(KqTest::appDir()));
    QApplication app(argc, argv);
    KqTest::registerBundles();
    const bool lists = argc > 1 && qstrcmp(argv[1], "lists") == 0;
    return lists ? listsAndChat() : signedInClient();
}
