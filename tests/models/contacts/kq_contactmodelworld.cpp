#include "kq_contactmodelworld.h"

#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "xs_control.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>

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
    QJsonObject config = root.value("config").toObject();
    config.insert("ownedGroupLimit", ownedGroupLimit);
    root.insert("config", config);
    root.insert("presence", presence);
    root.insert("chatGroups", chatGroups);
    if (!contactGroups.isEmpty())
        root.insert("contacts", QJsonArray{QJsonObject{{"owner", Me}, {"groups", contactGroups}}});
    return QJsonDocument(root).toJson();
}

QJsonObject chatGroup(const QString& id, const QString& number, const QString& name, const QString& admin, int policy,
                      const QJsonArray& members, int maxMembers)
{
    QJsonArray list;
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
    drain();
    XS_LocalControl::instance()->takeLog();
    return dir;
}

QString serviceLog(const QString& dataDir)
{
    QFile f(dataDir + QStringLiteral("/trelvane.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void drain()
{
    KqLocalSession::drain();
}

ModalWatcher::ModalWatcher(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
    m_timer.start();
}

void ModalWatcher::poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    QStringList shown;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown.append(label->text());
    texts.append(shown.join(QLatin1Char('\n')));
    dialog->reject();
}

} // namespace KqContactWorld
