/*
 * Builds the JSON of a small backend world from parts and brings the local services up on it with
 * a user signed in. Person and chat group objects go into world(), whose bytes start() passes on
 * as the seed. The session is shared by the whole process, so start() ends the previous one first.
 */
#include "kq_contactmodelworld.h"

#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "xs_control.h"

#include <QJsonDocument>

namespace KqContactWorld {

QJsonObject person(const QString& account, const QString& name)
{
    return QJsonObject{{"account", account}, {"name", name}, {"dept", "D1"}};
}

QByteArray world(const QJsonArray& people, const QJsonArray& contactGroups, const QJsonArray& presence, const QJsonArray& chatGroups,
                 int ownedGroupLimit)
{
    QJsonArray everyone{person(Me, "Me")};
    for (const QJsonValue& p : people)
        everyone.append(p);
    QJsonObject root = KqLocalSession::worldFrame(everyone, QJsonArray{QJsonObject{{"account", Me}, {"password", Password}}});
    // value() returns a copy, so the changed config must be inserted again or the limit would be
    // lost.
    QJsonObject config = root.value("config").toObject();
    config.insert("ownedGroupLimit", ownedGroupLimit);
    root.insert("config", config);
    root.insert("presence", presence);
    root.insert("chatGroups", chatGroups);
    // Without groups, no contacts entry is added for Me, not even an empty one.
    if (!contactGroups.isEmpty())
        root.insert("contacts", QJsonArray{QJsonObject{{"owner", Me}, {"groups", contactGroups}}});
    return QJsonDocument(root).toJson();
}

QJsonObject chatGroup(const QString& id, const QString& number, const QString& name, const QString& admin, int policy,
                      const QJsonArray& members, int maxMembers)
{
    QJsonArray list;
    // An object passes unchanged and keeps its joinState; a plain "x" becomes {"account": "x"}.
    for (const QJsonValue& m : members)
        list.append(m.isObject() ? m : QJsonValue(QJsonObject{{"account", m.toString()}}));
    return QJsonObject{{"groupId", id}, {"number", number}, {"name", name},           {"admin", admin},
                       {"joinPolicy", policy}, {"maxMembers", maxMembers}, {"members", list}};
}

QString start(const QByteArray& worldJson)
{
    KqLocalSession::stop();
    const QString dir = KqLocalSession::startServices(worldJson, KqLocalSession::Services::Base);
    if (dir.isEmpty() || !KqLocalSession::signIn(QString::fromLatin1(Me), QString::fromLatin1(Password)))
        return QString();
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    // Answers queued by the sign-in are delivered before the log is emptied, so their entries
    // don't count in a test's own.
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

} // namespace KqContactWorld
