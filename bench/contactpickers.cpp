// The pickers that list the user's personal contacts, at 50,000 contacts ("contactpickers N" runs
// another size): a front desk's list, four fifths of it customers imported from a file (a name and
// numbers, no account) in one group, the rest colleagues of the service (an account, a mobile and a
// fixed number, a presence state) in four groups. The windows: the transfer dialog of a call
// (快速转接, 咨询转接), the participant picker of a conference being booked and of a conference
// template, the chat group's picker (create, invite) and the new-chat picker (发起即时消息, the
// multi-chat picker). Each row of the table opens its window as its caller does, during a call for
// the transfer, then uses it as the user does: types a customer's name key by key into the search
// field (the first keys match most of the list), clears the field, goes to the end of the list,
// chooses the last person, in the pickers also 500 colleagues at once (a click, a shift-click,
// 添加), and closes the window. Per row it prints the longest stop of the event loop in each of
// these steps (the longest single pass: what a ringing call or a key press waits for) and the
// memory kept after the window is closed (heap in use and resident size, after malloc_trim,
// against before it opened; a closed picker is kept as its callers keep it). The transfer row runs
// twice: the first opening of the process, and a later one. "contactpickers N name" runs the rows
// whose name starts with name. Plain lines.

#include <QAbstractItemView>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <malloc.h>

#include "kq_benchloop.h"
#include "kq_benchwait.h"
#include "kq_benchmemory.h"
#include "kq_common_tipsdialog.h"
#include "kq_etpcontact.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_etpcontact_wtransferview.h"
#include "kq_etpcontact_wtransferwidget.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_localsession.h"
#include "kq_model_callstate.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"

namespace {

int kContacts = 50000;
const char* kMe = "+375290000001";
// The names typed: a colleague's in the transfer dialog (which lists the people of an account), a
// customer's in the pickers; the first keys match every colleague or customer, the last ones one.
const QString kColleague = QStringLiteral("同事 07919");
const QString kCustomer = QStringLiteral("客户 07919");

QString colleagueAccount(int n)
{
    return QStringLiteral("+37529%1").arg(2000000 + n);
}

// One contact in five a colleague (in the groups "同事 0" to "同事 3"), the others customers in
// "客户", named in an order of their own.
QByteArray frontDeskWorld(int contacts)
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}, {"mobileNumber", kMe}}};
    QJsonArray presence;
    QJsonArray colleagues[4];
    QJsonArray customers;
    const int colleagueCount = contacts / 5;
    for (int n = 0; n < colleagueCount; ++n) {
        const QString account = colleagueAccount(n);
        people.append(QJsonObject{{"account", account},
                                  {"name", QStringLiteral("同事 %1").arg((n * 7919) % 100000, 5, 10, QLatin1Char('0'))},
                                  {"mobileNumber", account},
                                  {"companyNumber", QStringLiteral("017-3%1").arg(n, 6, 10, QLatin1Char('0'))}});
        presence.append(QJsonObject{{"account", account}, {"status", QJsonArray{0, 1, 2, 4, 4, 8}.at(n % 6)}});
        colleagues[n % 4].append(QJsonObject{{"account", account}});
    }
    for (int n = 0; n < contacts - colleagueCount; ++n) {
        QJsonObject customer{{"name", QStringLiteral("客户 %1").arg((n * 7919) % 100000, 5, 10, QLatin1Char('0'))},
                             {"mobileNumber", QStringLiteral("+37533%1").arg(n, 7, 10, QLatin1Char('0'))}};
        if (n % 3 == 0)
            customer.insert("companyNumber", QStringLiteral("017-5%1").arg(n, 6, 10, QLatin1Char('0')));
        customers.append(customer);
    }
    QJsonArray groups{QJsonObject{{"name", "客户"}, {"members", customers}}};
    for (int g = 0; g < 4; ++g)
        groups.append(QJsonObject{{"name", QStringLiteral("同事 %1").arg(g)}, {"members", colleagues[g]}});
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", kMe}, {"password", "pw"}}}},
        {"presence", presence},
        {"contacts", QJsonArray{QJsonObject{{"owner", kMe}, {"groups", groups}}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// Runs what the user's event does as one pass of the event loop, then passes of the loop until
// done() holds and a few more find nothing left; the longest of them in ms (negative when done()
// did not hold within the time).
double longestStop(const std::function<void()>& step, const std::function<bool()>& done = [] { return true; })
{
    QElapsedTimer pass;
    pass.start();
    step();
    double longest = msSince(pass);
    QElapsedTimer total;
    total.start();
    int quiet = 0;
    bool held = false;
    while (total.elapsed() < 120000) {
        pass.restart();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double ms = msSince(pass);
        longest = qMax(longest, ms);
        held = held || done();
        // Some passes in a row that did next to nothing: what the step started is over.
        quiet = ms < 1.0 ? quiet + 1 : 0;
        if (held && quiet >= 20)
            break;
    }
    return held ? longest : -longest;
}

struct Memory
{
    long heap;
    long resident;
};

Memory settledMemory()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    malloc_trim(0);
    return {heapKiB(), rssKiB()};
}

// The steps of one window: what opens it (returns the window), its table, its search field and
// how the user closes it.
struct Window
{
    QWidget* window = nullptr;
    QAbstractItemView* table = nullptr;
    QLineEdit* search = nullptr;
    // Return starts the search (the transfer dialog), or every key does (the pickers).
    bool searchOnReturn = false;
    QString typed = kCustomer;
    QPushButton* cancel = nullptr;
    // The pickers' 添加, which takes the selected people into the chosen list.
    QPushButton* add = nullptr;
};

struct Row
{
    const char* name;
    std::function<Window()> open;
};

QLineEdit* searchField(QWidget* window)
{
    return window->findChild<QLineEdit*>();
}

Window transferDialog(int type)
{
    Window w;
    QDialog* dialog = KQ_EtpContact::getInstance()->slotTransferEtpContact(type);
    auto* transfer = qobject_cast<KQ_EtpContact_WTransferWidget*>(dialog);
    dialog->show();
    w.window = dialog;
    w.table = transfer->contactView();
    w.search = searchField(dialog);
    w.searchOnReturn = true;
    w.typed = kColleague;
    w.cancel = dialog->findChild<QPushButton*>(QStringLiteral("m_cancelBtn"));
    return w;
}

Window picker(int mode)
{
    Window w;
    auto* dialog = new KQ_EtpContact_WEtpContact(mode, nullptr);
    dialog->show();
    w.window = dialog;
    w.table = dialog->selectWidget()->findChild<KQ_EtpContact_WSelectView*>();
    w.search = searchField(dialog->topWidget());
    w.cancel = dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"));
    w.add = dialog->findChild<QPushButton*>(QStringLiteral("addButton"));
    return w;
}

int rowsOf(const Window& w)
{
    return w.table->model()->rowCount();
}

void runRow(const Row& row)
{
    const Memory before = settledMemory();
    Window w;
    const double open = longestStop([&] { w = row.open(); }, [&] { return w.window && w.window->isVisible() && rowsOf(w) > 0; });
    const int listed = rowsOf(w);

    // The name typed key by key, each key a step of its own.
    double typing = 0;
    w.search->setFocus();
    for (const QChar c : w.typed)
        typing = qMax(typing, std::abs(longestStop([&] { QTest::sendKeyEvent(QTest::Click, w.search, Qt::Key_unknown, QString(c), {}); })));
    double searched = 0;
    if (w.searchOnReturn)
        searched = longestStop([&] { QTest::keyClick(w.search, Qt::Key_Return); }, [&] { return rowsOf(w) > 0; });
    const int found = rowsOf(w);

    // The field emptied by the user: every contact again.
    const double cleared = longestStop(
        [&] {
            w.search->selectAll();
            QTest::keyClick(w.search, Qt::Key_Backspace);
            if (w.searchOnReturn)
                QTest::keyClick(w.search, Qt::Key_Return);
        },
        [&] { return rowsOf(w) >= listed; });

    // To the end of the list by its scroll bar, then a person chosen by a double click.
    QScrollBar* bar = w.table->verticalScrollBar();
    const double scrolled = longestStop([&] { bar->setValue(bar->maximum()); });
    const QModelIndex last = w.table->model()->index(rowsOf(w) - 1, 0);
    const QPoint at = w.table->visualRect(last).center();
    const double chosen = longestStop([&] {
        QTest::mouseClick(w.table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.table->viewport(), Qt::LeftButton, {}, at);
    });

    // Many colleagues at once: 500 rows of a search chosen with a click and a shift-click, then 添加.
    double many = 0;
    if (w.add) {
        auto* view = static_cast<KQ_EtpContact_WSelectView*>(w.table);
        w.search->selectAll();
        QTest::keyClick(w.search, Qt::Key_Backspace);
        for (const QChar c : QStringLiteral("同事"))
            QTest::sendKeyEvent(QTest::Click, w.search, Qt::Key_unknown, QString(c), {});
        spinUntil([&] { return !view->selectModel()->isLoading() && rowsOf(w) >= 500; }, 120000);
        view->scrollToTop();
        QCoreApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
        view->scrollTo(view->model()->index(499, 0));
        QCoreApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, view->visualRect(view->model()->index(499, 0)).center());
        many = longestStop([&] { QTest::mouseClick(w.add, Qt::LeftButton); });
    }

    QPointer<QWidget> window = w.window;
    const double closed = longestStop(
        [&] {
            if (w.cancel)
                QTest::mouseClick(w.cancel, Qt::LeftButton);
            else
                w.window->close();
            // The call panel frees the transfer dialog once it is finished; the pickers' callers
            // keep theirs, closed, until the next one opens.
            if (window && !w.add)
                window->deleteLater();
        },
        [&] { return window.isNull() || !window->isVisible(); });
    const Memory after = settledMemory();
    delete window.data();
    std::printf("contactpickers: %-24s longest stop: open %7.1f ms (%d rows), typing %7.1f ms, search %7.1f ms (%d rows), "
                "cleared %7.1f ms, scrolled %6.1f ms, chosen %6.1f ms, 500 added %7.1f ms, closed %7.1f ms; kept: heap %+ld KiB, "
                "resident %+ld KiB\n",
                row.name, open, listed, typing, searched, found, cleared, scrolled, chosen, many, closed, after.heap - before.heap,
                after.resident - before.resident);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc >= 2)
        kContacts = qMax(10, atoi(argv[1]));
    QElapsedTimer clock;
    clock.start();
    if (KqLocalSession::startServices(frontDeskWorld(kContacts), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 120000)) {
        std::printf("contactpickers: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    drainAnswers("contactpickers");
    std::printf("contactpickers: %d contacts seeded and signed in: %lld ms\n", kContacts, clock.elapsed());

    // A call with one of the contacts: the transfer dialog is opened during a call.
    const KQ_Model_CallStateSP calls = KQ_Model_CallState::getInstance();
    calls->slotMakeAudioCall(colleagueAccount(7));
    if (spinUntil([&] { return !calls->placedCallRinging().isNull(); }, 30000))
        XS_LocalControl::instance()->peerAnswer(calls->placedCallRinging()->dwCallId, 0);
    if (!spinUntil([&] { return !calls->currentCallInfo().isNull() && calls->placedCallRinging().isNull(); }, 30000))
        std::printf("contactpickers: no call (the transfer dialogs are opened without one)\n");

    // The client's main window has drawn its text and style before the user opens any of these: a
    // message box shown and closed once does the same here, so that the first row does not count
    // what the first window of a process costs.
    {
        KQ_Common_TipsDialog warmUp(0, QStringLiteral("示范 Calvrenna"));
        warmUp.show();
        if (!QTest::qWaitForWindowExposed(&warmUp))
            return 1;
        settledMemory();
    }

    // A message box the steps bring up is said here and answered at once.
    KQ_EtpContact_ModalRunner::setDialogRunner([](QDialog* dialog) {
        QStringList texts;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        std::printf("contactpickers: a message box: %s\n", qPrintable(texts.join(QLatin1Char(' '))));
        return 0;
    });

    const Row rows[] = {
        {"快速转接 (first)", [] { return transferDialog(2); }},
        {"快速转接 (later)", [] { return transferDialog(2); }},
        {"咨询转接", [] { return transferDialog(1); }},
        {"conference participants", [] { return picker(10); }},
        {"conference template", [] { return picker(2); }},
        {"chat group members", [] { return picker(6); }},
        {"new chat", [] { return picker(0x100002); }},
    };
    // "contactpickers N name": only the rows whose name starts so.
    const QString only = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const Row& row : rows)
        if (QString::fromUtf8(row.name).startsWith(only))
            runRow(row);
    std::printf("contactpickers: resident at the end %ld KiB, peak %ld KiB\n", rssKiB(), peakKiB());
    return 0;
}
