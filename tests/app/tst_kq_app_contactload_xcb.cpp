// The contact list of a large world, with the mouse and the keyboard on the shown windows: the
// demo world with thousands more contacts and 老陈 kept by 徐丽's number. Groups renamed through
// their menu while the list still loads keep the contacts they show, and gather those still to
// come; a contact kept by a colleague's number counts and sorts as its presence dot is drawn,
// also when the colleague's presence changes (played from the peer console).

#include "kq_appclient.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_demoworld.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_testenv.h"
#include "kq_userroad.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {

namespace User = KqUserRoad;

using KqUserRoad::contactModel;
using KqUserRoad::contactRow;
using KqUserRoad::groupIndex;
using KqUserRoad::groupRow;
using KqUserRoad::namesIn;
using KqUserRoad::pixelsNear;

// Enough contacts that the list, five every 30 ms, loads for longer than the roads take.
constexpr int Extra = 4000;
const QString Many = QStringLiteral("大量联系人");
const QString XuLi = QStringLiteral("+375291000011");

// The demo world, 老陈's mobile number made 徐丽's account and a last group of Extra contacts kept
// by number, given to the backend before the client starts.
bool useLargeWorld()
{
    return KqDemoWorld::use(QStringLiteral("large-world.json"), [](QJsonObject& world) {
        KqDemoWorld::changeOwnGroups(world, [](QJsonArray& groups) {
            for (qsizetype g = 0; g < groups.size(); ++g) {
                QJsonObject group = groups.at(g).toObject();
                QJsonArray members = group.value(QStringLiteral("members")).toArray();
                for (qsizetype m = 0; m < members.size(); ++m) {
                    QJsonObject member = members.at(m).toObject();
                    if (member.value(QStringLiteral("name")).toString() == QStringLiteral("老陈")) {
                        member.insert(QStringLiteral("mobileNumber"), XuLi);
                        members.replace(m, member);
                    }
                }
                group.insert(QStringLiteral("members"), members);
                groups.replace(g, group);
            }
            QJsonArray many;
            for (int n = 1; n <= Extra; ++n)
                many.append(QJsonObject{{"name", QStringLiteral("客户%1").arg(n, 5, 10, QLatin1Char('0'))},
                                        {"mobileNumber", QStringLiteral("+37529%1").arg(6300000 + n)}});
            groups.append(QJsonObject{{"name", Many}, {"members", many}});
        });
    });
}

QWidget* mainWindow()
{
    return KQ_MainFrame::mainFrame().data();
}

// The label of a group's row as drawn ("" while it has no shown row).
QString groupLine(const QString& name)
{
    KQ_Contact_GroupItemWidget* row = groupRow(name);
    auto* label = row ? row->findChild<QLabel*>(QStringLiteral("m_groupInfoLab")) : nullptr;
    return label && label->isVisible() ? label->text() : QString();
}

// Whether contacts of the last group are still to come.
bool stillLoading(const QString& group)
{
    const QModelIndex index = groupIndex(group);
    return index.isValid() && contactModel()->rowCount(index) < Extra;
}

// Renames the group through its row's menu and the rename dialog.
bool renameGroup(const QString& from, const QString& to)
{
    User::Script script;
    script.then("the group's menu", [from] { User::rightClick(groupRow(from)); })
        .then("重命名", [] { return User::menuWith(QStringLiteral("重命名")); }, [] { User::choose(QStringLiteral("重命名")); })
        .then("the rename dialog", [] { return User::window("KQ_Common_WInputTextDlg"); },
              [to] {
                  QWidget* dialog = User::window("KQ_Common_WInputTextDlg");
                  User::type(dialog->findChild<QLineEdit*>(QStringLiteral("mainEdit")), to, User::Typing::Replacing);
                  User::click(User::control(dialog, QStringLiteral("okButton")));
              })
        .then("the dialog closed", [] { return !User::window("KQ_Common_WInputTextDlg"); }, [] {});
    const bool done = script.run();
    if (!done)
        qWarning("%s", qPrintable(script.failure()));
    return done;
}


// The presence a contact's row draws with its dot: "online" (green, as busy and away count too:
// red, orange), "offline" (grey) or "" (no dot drawn).
QString drawnPresence(KQ_Contact_ContactItemWidget* row)
{
    auto* dot = row ? row->findChild<QLabel*>(QStringLiteral("m_isInLineLab")) : nullptr;
    if (!dot || !dot->isVisible())
        return QString();
    for (const QColor present : {QColor(0x2F, 0xB5, 0x6A), QColor(0xE5, 0x48, 0x4D), QColor(0xF2, 0xA9, 0x3B)})
        if (pixelsNear(dot, present) >= 10)
            return QStringLiteral("online");
    return pixelsNear(dot, QColor(0xA0, 0xA8, 0xB3)) >= 10 ? QStringLiteral("offline") : QString();
}

// The open group's rows as drawn, in the list's order: each row's name and drawn presence.
QStringList drawnRows(const QString& group)
{
    QStringList rows;
    for (const QString& name : namesIn(group))
        rows << name + QLatin1Char(' ') + drawnPresence(contactRow(name));
    return rows;
}

// The group's label as its drawn rows say it should read: the rows drawn online counted.
QString lineOfDrawnRows(const QString& group)
{
    const QStringList rows = drawnRows(group);
    const auto online = std::count_if(rows.cbegin(), rows.cend(), [](const QString& r) { return r.endsWith(QStringLiteral(" online")); });
    return QStringLiteral("%1 (%2/%3)").arg(group).arg(online).arg(rows.size());
}

// Whether every row drawn online comes before every row drawn otherwise.
bool onlineFirst(const QStringList& rows)
{
    bool past = false;
    for (const QString& row : rows) {
        const bool online = row.endsWith(QStringLiteral(" online"));
        if (online && past)
            return false;
        past = past || !online;
    }
    return true;
}

// The name of the group that lists the contact; "" when none does.
QString groupListing(const QString& contact)
{
    for (int row = 0; contactModel() && row < contactModel()->rowCount(); ++row) {
        const QModelIndex group = contactModel()->index(row, 0);
        const auto item = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(contactModel()->itemData(group));
        if (item && namesIn(item->name()).contains(contact))
            return item->name();
    }
    return QString();
}

// The peer console sets WHO's presence; false when it did not succeed.
bool peerPresence(const QString& who, const QString& state)
{
    QProcess console;
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Calvrenna");
    console.start(KqTest::appDir() + QStringLiteral("/calvrenna-peer"),
                  {QStringLiteral("--data-dir"), dataDir, QStringLiteral("presence"), who, state});
    // The backend answers on the client's thread: the test's events go on while the console waits.
    return QTest::qWaitFor([&] { return console.state() == QProcess::NotRunning; }, 20000) && console.exitCode() == 0;
}

} // namespace

class TestAppContactLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(useLargeWorld());
        m_client = KqAppClient::signedIn(KqAppClient::Peers::PlayedByTest);
        QVERIFY(m_client);
        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bContactButton")));
        QTRY_VERIFY_WITH_TIMEOUT(User::contactTree() && User::contactTree()->isVisible() && groupRow(QStringLiteral("朋友")), 10000);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // 朋友 renamed once its contacts are in, while the rest still loads: it reads and opens with
    // them at once. The large group renamed half-loaded keeps what it shows and gathers the rest;
    // 老友 renamed back is 朋友 with its contacts again.
    void renameWhileTheListLoads()
    {
        QTRY_VERIFY(groupLine(QStringLiteral("朋友")).endsWith(QStringLiteral("/3)")));
        const QString friends = groupLine(QStringLiteral("朋友")).mid(2);
        QVERIFY(stillLoading(Many));

        QVERIFY(renameGroup(QStringLiteral("朋友"), QStringLiteral("老友")));
        QTRY_COMPARE(groupLine(QStringLiteral("老友")), QStringLiteral("老友") + friends);
        QVERIFY(User::openGroup(QStringLiteral("老友")));
        for (const QString& name : {QStringLiteral("黄磊"), QStringLiteral("周婷"), QStringLiteral("老陈")}) {
            QTRY_VERIFY2(contactRow(name), qPrintable(name));
            QVERIFY2(User::unreachable(contactRow(name)).isEmpty(), qPrintable(User::unreachable(contactRow(name))));
        }
        QVERIFY(stillLoading(Many));
        User::screenshot(mainWindow(), QStringLiteral("contact-renamed-while-loading"));

        QVERIFY(renameGroup(Many, QStringLiteral("很多人")));
        const QString half = QStringLiteral("很多人 (0/");
        QTRY_VERIFY2(groupLine(QStringLiteral("很多人")).startsWith(half) && groupLine(QStringLiteral("很多人")) != half + QStringLiteral("0)"),
                     qPrintable(groupLine(QStringLiteral("很多人"))));
        QVERIFY(stillLoading(QStringLiteral("很多人")));

        QVERIFY(renameGroup(QStringLiteral("老友"), QStringLiteral("朋友")));
        QTRY_COMPARE(groupLine(QStringLiteral("朋友")), QStringLiteral("朋友") + friends);
        QVERIFY(stillLoading(QStringLiteral("很多人")));

        QTRY_COMPARE_WITH_TIMEOUT(groupLine(QStringLiteral("很多人")), QStringLiteral("很多人 (0/%1)").arg(Extra), 120000);
        QCOMPARE(namesIn(QStringLiteral("朋友")).size(), 3);
    }

    // 老陈, kept by 徐丽's number, shows her presence: 朋友's online count and its order agree with
    // the dots as drawn, as 徐丽 goes offline and comes back.
    void numberKeptContactCountsAsDrawn()
    {
        const QString chen = QStringLiteral("老陈");
        QTRY_VERIFY(!groupListing(chen).isEmpty());
        const QString friends = groupListing(chen);
        QVERIFY(User::openGroup(friends));
        QTRY_VERIFY(contactRow(chen));
        for (const QString& state : {QStringLiteral("online"), QStringLiteral("offline"), QStringLiteral("online")}) {
            QVERIFY(peerPresence(XuLi, state));
            QTRY_VERIFY2(drawnRows(friends).contains(chen + QLatin1Char(' ') + state), qPrintable(drawnRows(friends).join(QLatin1Char(','))));
            QTRY_COMPARE(groupLine(friends), lineOfDrawnRows(friends));
            QVERIFY2(onlineFirst(drawnRows(friends)), qPrintable(drawnRows(friends).join(QLatin1Char(','))));
        }
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppContactLoad)
#include "tst_kq_app_contactload_xcb.moc"
