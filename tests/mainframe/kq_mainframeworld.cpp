/*
 * Builds the JSON world a local session starts on, signs the user in, and hands back the recorded
 * service calls. A test puts people from person() into world(), passes the bytes to start(), acts,
 * then reads takeCalls(). KqFakeMainFrame::install() is independent of that path.
 */
#include "kq_mainframeworld.h"

#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "xs_control.h"

#include <QJsonDocument>

namespace KqMainFrameWorld {

QJsonObject person(const QString& account, const QString& name, const QString& serviceNumber)
{
    QJsonObject p{{"account", account}, {"name", name}, {"dept", "D1"}};
    if (!serviceNumber.isEmpty())
        p.insert("serviceNumber", serviceNumber);
    return p;
}

QByteArray world(const QJsonArray& people, const QJsonArray& contactGroups, const QJsonArray& presence)
{
    QJsonArray everyone{person(Me, "Me Person")};
    for (const QJsonValue& p : people)
        everyone.append(p);
    QJsonObject root = KqLocalSession::worldFrame(everyone, QJsonArray{QJsonObject{{"account", Me}, {"password", Password}}});
    root.insert("presence", presence);
    // Without groups the "contacts" key is left out altogether, whereas "presence" is written even
    // as an empty array.
    if (!contactGroups.isEmpty())
        root.insert("contacts", QJsonArray{QJsonObject{{"owner", Me}, {"groups", contactGroups}}});
    return QJsonDocument(root).toJson();
}

bool start(const QByteArray& worldJson)
{
    KqLocalSession::stop();
    if (KqLocalSession::startServices(worldJson, KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(Me), QString::fromLatin1(Password)))
        return false;
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    // Delivered before the log is emptied, so that calls set off by the sign-in's queued answers
    // do not turn up in the test's first takeCalls().
    drain();
    XS_LocalControl::instance()->takeLog();
    return true;
}

void drain()
{
    KqLocalSession::drain();
}

QList<QVariantList> takeCalls(const QString& op)
{
    return KqLocalSession::takeCalls(op);
}

} // namespace KqMainFrameWorld

KqFakeMainFrame* KqFakeMainFrame::install()
{
    // A repeated call gets the fake registered earlier, or null when the registered object is of
    // another type.
    if (const QSharedPointer<QObject> found = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")))
        return qobject_cast<KqFakeMainFrame*>(found.data());
    auto* fake = new KqFakeMainFrame;
    KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_MainFrame"), kqSharedObject(fake));
    return fake;
}
