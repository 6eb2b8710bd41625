/*
 * Builds the test directory for the contact models, signs one user in to the local backend and
 * reads back what the models asked it for. worldJson() derives people, numbers and names from a
 * group and a running number, so a test can compute what it expects; start() loads that world and
 * has to succeed before anything is searched. The log readers share one log and empty it as they
 * read, so what one of them passes over is lost to the other. TableModelCheck turns complaints of
 * Qt's model tester into a test failure when the last check is destroyed.
 */
#include "directoryworld.h"

#include "kq_common_serviceaccess.h"
#include "kq_localsession.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_meeting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace DirWorld {

namespace {

// This table and the two below share the group as index, and entry 0 is a filler because groups
// count from 1. A new group needs an entry at the same place in each.
const char* const kGroupNames[] = {"", "Alpha", "Bravo", "Charlie", "Delta", "Foxtrot"};
const int kGroupSizes[] = {0, 40, 45, 90, 100, 80};
const char* const kGroupDepts[] = {"", "D11", "D21", "D3", "D4", "D5"};

QString personName(int group, int n)
{
    // Delta has 100 people. Three digits keep text order equal to number order; with two, "Delta
    // 100" would sort before "Delta 11".
    const int width = group == Delta ? 3 : 2;
    return QStringLiteral("%1 %2").arg(QLatin1String(kGroupNames[group])).arg(n, width, 10, QLatin1Char('0'));
}

} // namespace

// Group 1, number 7 gives +375, then 21, then 0000007: "+375210000007".
QString account(int group, int n)
{
    return QStringLiteral("+375%1%2").arg(20 + group).arg(n, 7, 10, QLatin1Char('0'));
}

// The account without its first four characters, the "+375": "210000007" for group 1, number 7.
QString typed(int group, int n)
{
    return account(group, n).mid(4);
}

QByteArray worldJson()
{
    auto person = [](const QString& acc, const QString& dept, const QString& name) {
        return QJsonObject{{"account", acc}, {"dept", dept}, {"name", name}, {"mobileNumber", acc}};
    };
    QJsonArray people;
    QJsonObject me = person(Me, "D5", "Mia Self");
    me.insert("jobNumber", "S001");
    people.append(me);
    for (int g = Alpha; g <= Foxtrot; ++g) {
        for (int n = 1; n <= kGroupSizes[g]; ++n) {
            QJsonObject p = person(account(g, n), kGroupDepts[g], personName(g, n));
            // Alpha 01 has no staff number: its label is the name alone.
            if (!(g == Alpha && n == 1))
                p.insert("jobNumber", QStringLiteral("E%1%2").arg(g).arg(n, 3, 10, QLatin1Char('0')));
            // Group 1, number 7 gets "017-1000007", and "E1007" as staff number above.
            p.insert("companyNumber", QStringLiteral("017-%1%2").arg(g).arg(n, 6, 10, QLatin1Char('0')));
            p.insert("department", QLatin1String(kGroupNames[g]));
            // The directory reports the same status as the presence below.
            if (g == Alpha && n <= 6)
                p.insert("status", QList<int>{0, 1, 2, 3, 4, 8}.at(n - 1));
            people.append(p);
        }
    }
    // These two have neither a staff number nor an office number, unlike the people of the groups.
    people.append(person(EchoShort, "D5", "Echo Short"));
    people.append(person(EchoLong, "D5", "Echo Long"));
    // The two desks have no account at all and can be told apart by name and office number only.
    people.append(QJsonObject{{"dept", "D5"}, {"name", "Front Desk"}, {"companyNumber", "017-5550000"}});
    people.append(QJsonObject{{"dept", "D5"}, {"name", "Back Desk"}, {"companyNumber", "017-5550001"}});

    // A null parent leaves the key out, which marks the root of the tree.
    auto dept = [](const char* id, const char* parent, const char* name) {
        QJsonObject d{{"id", id}, {"name", name}};
        if (parent)
            d.insert("parent", parent);
        return d;
    };
    auto presence = [](const QString& acc, int status, const QString& avatar = QString()) {
        QJsonObject p{{"account", acc}, {"status", status}};
        if (!avatar.isEmpty())
            p.insert("avatarPath", avatar);
        return p;
    };
    // Special cases to keep when editing: Alpha 02 is in both contact groups, Plumber Pete has no
    // account, Delta 001 has a remark name, and terminals T1 and T3 share one number. Departments
    // D111 and D12 have no people of their own.
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "dir.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{dept("ROOT", nullptr, "Corp"), dept("D1", "ROOT", "Alpha Dept"), dept("D11", "D1", "Alpha North"),
                                   dept("D111", "D11", "North Lab"), dept("D12", "D1", "Alpha South"), dept("D2", "ROOT", "Bravo Dept"),
                                   dept("D21", "D2", "Bravo East"), dept("D3", "ROOT", "Charlie Dept"), dept("D4", "ROOT", "Delta Dept"),
                                   dept("D5", "ROOT", "Office")}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", Me}, {"password", "pw"}}}},
        {"presence", QJsonArray{presence(account(Alpha, 1), 0, "/avatars/alpha01.png"), presence(account(Alpha, 2), 1),
                                presence(account(Alpha, 3), 2), presence(account(Alpha, 4), 3), presence(account(Alpha, 5), 4),
                                presence(account(Alpha, 6), 8), presence(Me, 0)}},
        {"contacts",
         QJsonArray{QJsonObject{
             {"owner", Me},
             {"groups", QJsonArray{QJsonObject{{"name", "Friends"},
                                               {"members", QJsonArray{QJsonObject{{"account", account(Delta, 1)}, {"remarkName", "Dee"}},
                                                                      QJsonObject{{"account", account(Alpha, 2)}},
                                                                      QJsonObject{{"name", "Plumber Pete"}, {"mobileNumber", "80171234567"}}}}},
                                   QJsonObject{{"name", "Work"},
                                               {"members", QJsonArray{QJsonObject{{"account", account(Delta, 99)}},
                                                                      QJsonObject{{"account", account(Alpha, 2)}}}}}}}}}},
        {"terminals", QJsonArray{QJsonObject{{"id", "T1"}, {"name", "Room Alpha"}, {"number", "017-7000001"}},
                                 QJsonObject{{"id", "T2"}, {"name", "Room Bravo"}, {"number", "017-7000002"}},
                                 QJsonObject{{"id", "T3"}, {"name", "Room Alpha Twin"}, {"number", "017-7000001"}}}},
    };
    return QJsonDocument(root).toJson();
}

bool start()
{
    // The previous session is torn down first, so each start begins with a fresh world.
    KQ_Common_ServiceAccess::reset();
    KqLocalSession::stop();
    XS_LocalBackend::instance()->setCountryCode(QString());
    // The steps run in this order and the first failure skips the rest: services, meeting factory,
    // then the sign-in with up to 5 seconds.
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::Base).isEmpty() || XS_MeetingFactory::initial() != 0
        || !KqLocalSession::signIn(QString::fromLatin1(Me), QStringLiteral("pw"), 5000))
        return false;
    // Outstanding work is finished before the log is emptied; the other way round, late requests
    // of the sign-in would show up in the first pagesAsked() of a test.
    drain();
    XS_LocalControl::instance()->takeLog();
    return true;
}

QList<XS_ContactEabData> directory(const QString& keyword)
{
    XS_ContactEabSearchConds conds;
    conds.keyword = keyword;
    const XS_ContactEabSearchSP task = XS_ContactFactory::getService()->createEabSearch(conds);
    QList<XS_ContactEabData> out;
    if (!task)
        return out;
    // The spy is connected before the search starts, so that an early answer is not missed.
    QSignalSpy spy(task.data(), &XS_ContactEabSearch::sigSearchRst);
    task->start();
    // A search that times out gives an empty list, the same as one without matches.
    if (spy.wait(5000))
        task->getResults(out);
    // Keeps this helper's own search out of pagesAsked(). Entries logged before the call are
    // dropped with it, so read the log first.
    XS_LocalControl::instance()->takeLog();
    return out;
}

void drain()
{
    KqLocalSession::drain(5000);
}

// The pages in the order they were requested, repeats included; the page is the second logged
// argument.
QList<int> pagesAsked()
{
    QList<int> pages;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog()) {
        if (e.op == QLatin1String("XS_ContactEabSearch::start"))
            pages.append(e.args.value(1).toInt());
    }
    return pages;
}

// Takes the whole log too, so pagesAsked() called afterwards sees only newer entries.
QStringList departmentsAsked()
{
    QStringList ids;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog()) {
        if (e.op == QLatin1String("XS_ContactStructureSearch::start"))
            ids.append(e.args.value(0).toString());
    }
    return ids;
}

namespace {

QStringList g_findings;
// Number of living checks. They share the list and the handler, which are set up by the first and
// put back by the last.
int g_checks = 0;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the model tester's messages for the final report and passes all others on to the handler
// that was active before.
void collectFindings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The category may be null, and it is a C string, so its content has to be compared, not the
    // pointer.
    if (context.category && qstrcmp(context.category, "qt.modeltest") == 0) {
        // The display role of a person cell is a hash by design.
        if (!message.contains(QLatin1String("variant.canConvert<QString>()")))
            g_findings.append(message);
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

TableModelCheck::TableModelCheck(QAbstractItemModel* model)
{
    // Only the first check installs the handler. A second installation would store collectFindings
    // as the previous handler, and it would then call itself without end. It also comes before the
    // tester, which already examines the model in its constructor.
    if (g_checks++ == 0) {
        g_findings.clear();
        g_previousHandler = qInstallMessageHandler(collectFindings);
    }
    // In Warning mode the tester logs its complaints instead of failing or aborting, which is what
    // lets the handler filter them.
    m_tester.reset(new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning));
}

TableModelCheck::~TableModelCheck()
{
    // The tester goes first, while its messages are still being collected.
    m_tester.reset();
    if (--g_checks > 0)
        return;
    qInstallMessageHandler(g_previousHandler);
    // The failure is charged to the test function that is running, so a check must be destroyed
    // before that function ends. The old handler is back by now, and the report goes out through
    // it.
    if (!g_findings.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("model check: ") + g_findings.join(QStringLiteral("; "))), __FILE__, __LINE__);
    g_findings.clear();
}

} // namespace DirWorld
