// The message tab of the history window on the local backend: a peer with 100,000 stored
// messages of every kind (time to page 1, to the last page and to a keyword's result), the
// resident memory after opening 200 peers in one tab (their views stay cached), and the time to
// build the tree of 5,000 contacts and 1,000 chats with a widget on every node. Plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

#include "kq_benchhistorymessage.h"
#include "kq_benchmemory.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_history_wmsgwidget.h"
#include "kq_history_wturnpage.h"
#include "kq_model_historycontactmodel.h"
#include "kq_localsession.h"
#include "kq_testenv.h"

#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>

namespace {

// Builds a world with one very long conversation, many short ones and a large contact list, then
// takes a single history tab through a fixed series of steps. The order counts: turning to the
// last page and searching act on the peer opened just before, and the last loop adds its peers to
// a tab that already holds the tree. After each step on the tab, pending events are processed so
// that the work they carry is timed too. msSince restarts the shared clock, so one figure starts
// where the last one ended.
const char* kMe = "+375290000001";
const char* kBob = "+375290000002";
const int kMessages = 100000;
// Must not exceed kContacts, because these peers are the first contacts and get their messages in
// the contact loop. The same holds for kChats, whose second members are contacts too.
const int kPeers = 200;
const int kContacts = 5000;
const int kChats = 1000;

// Adding to 3000000 keeps seven digits without padding: 42 gives +375293000042. That range stays
// clear of kMe and kBob.
QString accountOf(int n)
{
    return QStringLiteral("+37529%1").arg(3000000 + n);
}

// Turns n into seconds of one fixed day: 3,661 gives 01:01:01. The hour wraps at 24, so 86,400 is
// 00:00:00 again and larger numbers repeat earlier times.
QString timeOf(int n)
{
    return QStringLiteral("2025-01-01T00:00:00Z").replace(QLatin1String("00:00:00"), QStringLiteral("%1:%2:%3")
                                                                                      .arg(n / 3600 % 24, 2, 10, QLatin1Char('0'))
                                                                                      .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                                                                                      .arg(n % 60, 2, 10, QLatin1Char('0')));
}

// Odd numbers are sent by the user and even ones by the peer. The peer is passed separately
// because in a group chat chatId is a chat's id such as T5, not an account.
QJsonObject messageOf(const QString& chatId, int chatKind, int n, const QString& peer)
{
    return benchHistoryMessage(QString::fromLatin1(kMe), chatId, chatKind, n % 2 ? QString::fromLatin1(kMe) : peer, timeOf(n), n,
                               QStringLiteral("message %1 [rain cloud] see www.example.org").arg(n), QStringLiteral("sms %1").arg(n));
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}, QJsonObject{{"account", kBob}, {"name", "Bob"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    QJsonArray messages;
    for (int n = 0; n < kMessages; ++n)
        messages.append(messageOf(QString::fromLatin1(kBob), 0, n, QString::fromLatin1(kBob)));
    // Starts with Bob, so the user has kContacts + 1 contacts, the count printed for the tree.
    QJsonArray members{QJsonObject{{"account", kBob}}};
    for (int n = 0; n < kContacts; ++n) {
        people.append(QJsonObject{{"account", accountOf(n)}, {"name", QStringLiteral("联系人 %1").arg(n)}});
        members.append(QJsonObject{{"account", accountOf(n)}});
        if (n < kPeers)
            for (int i = 0; i < 30; ++i)
                messages.append(messageOf(accountOf(n), 0, i, accountOf(n)));
    }
    QJsonArray chats;
    for (int n = 0; n < kChats; ++n) {
        const QString id = QStringLiteral("T%1").arg(n);
        chats.append(QJsonObject{{"owner", kMe}, {"chatId", id}, {"subject", QStringLiteral("Chat %1").arg(n)},
                                 {"members", QJsonArray{kMe, accountOf(n)}}});
        messages.append(messageOf(id, 1, 0, accountOf(n)));
    }
    QJsonArray groups;
    for (int g = 0; g < 10; ++g) {
        QJsonArray part;
        // Deals the members out in steps of ten: group 0 takes 0, 10, 20 up to 5,000, which makes
        // 501 members with Bob first, and the other groups get 500 each.
        for (int i = g; i < members.size(); i += 10)
            part.append(members.at(i));
        groups.append(QJsonObject{{"name", QStringLiteral("Group %1").arg(g)}, {"members", part}});
    }
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("contacts", QJsonArray{QJsonObject{{"owner", kMe}, {"groups", groups}}});
    root.insert("chats", chats);
    root.insert("messages", messages);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Returns the time since the last restart and starts a new interval, so each call also resets the
// clock. A call whose result is dropped just sets the starting point.
double msSince(QElapsedTimer& clock)
{
    const double ms = clock.nsecsElapsed() / 1e6;
    clock.restart();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imEmotion"), kqSharedObject(new KQ_Common_FaceExpressDictionary(nullptr)));
    QElapsedTimer clock;
    clock.start();
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 600000)) {
        std::printf("history: the services did not start\n");
        return 1;
    }
    // The total is 100,000 + 200 * 30 + 1,000 = 107,000 messages.
    std::printf("history: world of %d messages stored and signed in: %.0f ms\n", kMessages + kPeers * 30 + kChats, msSince(clock));

    {
        msSince(clock);
        KQ_Model_HistoryContactmodel model;
        std::printf("history: the tree's model alone (the backend's peers, contacts and presence): %.1f ms\n", msSince(clock));
    }
    // Taken after sign-in and after the separate model is gone, so the services and the stored
    // world are part of the baseline and not of the growth.
    const long before = rssKiB();
    KQ_History_WMsgWidget tab{QString()};
    tab.resize(800, 600);
    tab.show();
    QCoreApplication::processEvents();
    std::printf("history: tree of %d contacts and %d chats with a widget on every node built: %.1f ms\n", kContacts + 1, kChats,
                msSince(clock));
    // The same target as at construction, so the two figures compare a first build with a repeat.
    tab.setContact(QString());
    QCoreApplication::processEvents();
    std::printf("history: the same tree built again (re-targeting): %.1f ms\n", msSince(clock));

    tab.slotContactHistoryShow(QString::fromLatin1(kBob), 0);
    QCoreApplication::processEvents();
    // The page bar's text is printed with the time, so a reader can see that the step really
    // reached the expected page.
    std::printf("history: page 1 of %d messages shown: %.1f ms (bar %s)\n", kMessages, msSince(clock),
                qPrintable(tab.m_turnpage->m_lineedit->text()));
    tab.slotTurnPage(KQ_History_WTurnPage::LastPage);
    QCoreApplication::processEvents();
    std::printf("history: last page shown: %.1f ms (bar %s)\n", msSince(clock), qPrintable(tab.m_turnpage->m_lineedit->text()));
    // Among Bob's messages only the one with n = 99,999 can contain this text, so the result is at
    // most one hit from the very end of the numbering.
    tab.slotSearch(false, QStringLiteral("message 99999"), QDateTime(), QDateTime());
    QCoreApplication::processEvents();
    std::printf("history: keyword result shown: %.1f ms (bar %s)\n", msSince(clock), qPrintable(tab.m_turnpage->m_lineedit->text()));
    tab.slotSearch(false, QString(), QDateTime(), QDateTime());

    // A second baseline, which separates the growth from the 200 peers from that of the tree and
    // the long conversation.
    const long peersBefore = rssKiB();
    for (int n = 0; n < kPeers; ++n) {
        tab.slotContactHistoryShow(accountOf(n), 0);
        QCoreApplication::processEvents();
    }
    std::printf("history: %d peers opened in one tab (%d cached views): %.0f ms, %.2f ms a peer; resident memory +%ld KiB (+%ld KiB with "
                "the tree and the 100,000-message peer)\n",
                kPeers, tab.m_stackwidget->count(), clock.nsecsElapsed() / 1e6, clock.nsecsElapsed() / 1e6 / kPeers, rssKiB() - peersBefore,
                rssKiB() - before);
    return 0;
}
