/*
 * Builds small JSON worlds for the local backend and brings up a signed-in session on one. A test
 * makes its lists with message(), passes them through world() and hands the resulting bytes to
 * start(), which ends the previous session first. After that, drain() delivers what the backend
 * has queued and operations() reads the log and empties it. The session itself is kept by
 * KqLocalSession, so these functions hold no state of their own.
 */
#include "kq_conversationworld.h"

#include "kq_common_serviceaccess.h"
#include "kq_localsession.h"
#include "xs_control.h"

#include <QJsonDocument>

namespace KqConversationWorld {

QString extra(int n)
{
    // Zeros pad n to five digits, so extra(7) is +375290100007; an n above 99999 makes the number
    // longer.
    return QStringLiteral("+3752901%1").arg(n, 5, 10, QLatin1Char('0'));
}

QByteArray world(const QJsonObject& lists, int extraPeople, const QJsonObject& emails)
{
    const auto person = [&](const QString& account, const QString& name) {
        QJsonObject p{{"account", account}, {"name", name}, {"dept", "D1"}};
        // An account that emails does not name gets no "email" key at all, rather than an empty
        // one.
        if (emails.contains(account))
            p.insert("email", emails.value(account));
        return p;
    };
    QJsonArray people{person(Me, "Me"), person(Bob, "Bob"), person(Carol, "Carol"), person(Dave, "Dave"), person(Zed, "Zed")};
    for (int n = 0; n < extraPeople; ++n)
        people.append(person(extra(n), QStringLiteral("Person %1").arg(n)));
    QJsonArray accounts;
    for (const char* account : {Me, Bob, Carol, Dave, Zed})
        accounts.append(QJsonObject{{"account", account}, {"password", Password}});
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("contacts", QJsonArray{QJsonObject{
                                {"owner", Me},
                                {"groups", QJsonArray{QJsonObject{{"name", "Friends"},
                                                                  {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}},
                                                                                         QJsonObject{{"name", "Plumber"}, {"mobileNumber", Plumber}}}}}}}}});
    // Runs last, so a given "contacts" list replaces the whole "Friends" entry above instead of
    // adding to it.
    for (auto it = lists.begin(); it != lists.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QJsonObject message(int chatKind, const QString& chatId, const QString& from, const QString& time, const QString& text, bool read)
{
    return QJsonObject{{"owner", Me}, {"chatKind", chatKind}, {"chatId", chatId}, {"from", from}, {"time", time}, {"text", text}, {"read", read}};
}

QString start(const QByteArray& worldJson, const QDateTime& clock)
{
    KQ_Common_ServiceAccess::reset();
    KqLocalSession::stop();
    // The clock goes in before startServices(), so the services come up with the test's time
    // already set.
    XS_LocalControl::instance()->setClock(clock);
    const QString dir = KqLocalSession::startServices(worldJson, KqLocalSession::Services::All);
    if (dir.isEmpty() || !KqLocalSession::signIn(QString::fromLatin1(Me), QString::fromLatin1(Password)))
        return QString();
    // Answers still queued from the sign-in are delivered before the log is emptied, so what they
    // cause is not counted among the test's own operations.
    drain();
    XS_LocalControl::instance()->takeLog();
    return dir;
}

QString serviceLog(const QString& dataDir)
{
    return KqLocalSession::serviceLog(dataDir);
}

void drain()
{
    KqLocalSession::drain();
}

QList<QVariantList> operations(const QString& op)
{
    return KqLocalSession::takeCalls(op);
}

} // namespace KqConversationWorld
