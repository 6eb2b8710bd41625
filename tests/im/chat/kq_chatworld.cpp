/*
 * Builds a JSON world of accounts, contacts and chats, starts the local services on it and gives
 * tests short calls to drive chat windows. start() is the entry point: it tears down what an
 * earlier run left, then brings up services, sign-in, settings and controller in that order. The
 * state lives in process-wide singletons, so the helpers keep none of their own and work on
 * whatever start() last built. Most steps that change something end in drain(), because answers
 * and deletions arrive through the event loop.
 */
#include "kq_chatworld.h"

#include "imparam.h"
#include "kq_common_instancemgr.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_widgetmgr.h"
#include "kq_im.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "xs_control.h"
#include "xs_presence.h"

#include <QApplication>
#include <QEvent>
#include <QJsonDocument>

namespace KqChatWorld {

// For example, extra(7) gives "+375290100007", as long as the named accounts but apart from them
// by its prefix. Five digits is a minimum width, so n from 100000 on makes a longer number.
QString extra(int n)
{
    return QStringLiteral("+3752901%1").arg(n, 5, 10, QLatin1Char('0'));
}

QByteArray world(int extraPeople)
{
    const auto person = [](const QString& account, const QString& name) {
        return QJsonObject{{"account", account}, {"name", name}, {"dept", "D1"}};
    };
    QJsonArray people{person(Me, "Me"), person(Bob, "Bob"), person(Carol, "Carol"), person(Dave, "Dave"), person(Zed, "Zed")};
    QJsonArray accounts;
    for (const char* account : {Me, Bob, Carol, Dave, Zed})
        accounts.append(QJsonObject{{"account", account}, {"password", Password}});
    for (int n = 0; n < extraPeople; ++n) {
        people.append(person(extra(n), QStringLiteral("Person %1").arg(n)));
        accounts.append(QJsonObject{{"account", extra(n)}, {"password", Password}});
    }
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    // Plumber is entered by name and mobile number instead of by account, which matches his
    // absence from the people and accounts above.
    root.insert("contacts",
                QJsonArray{QJsonObject{{"owner", Me},
                                       {"groups", QJsonArray{QJsonObject{
                                                      {"name", "Friends"},
                                                      {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}},
                                                                             QJsonObject{{"name", "Plumber"}, {"mobileNumber", Plumber}}}}}}}}});
    root.insert("chatGroups", QJsonArray{QJsonObject{{"groupId", GroupId}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                                     {"members", QJsonArray{QJsonObject{{"account", Bob}}}}}});
    root.insert("chats", QJsonArray{QJsonObject{{"owner", Me}, {"chatId", MultiId}, {"subject", "Weekend"},
                                                {"members", QJsonArray{Me, Bob, Carol}}}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Deferred deletions are sent explicitly because processEvents() alone can leave deleteLater()
// objects alive. A destructor may post further events, hence the repeated passes; a chain longer
// than three rounds is left for the next call.
void drain()
{
    KqLocalSession::drain();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void closeWindows()
{
    // With no registry yet, as on a first start(), the window step is skipped. The shared pointer
    // keeps the registry alive during both calls.
    if (const QSharedPointer<QObject> registry = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM_IMWidgetMgr"))) {
        if (auto* windows = qobject_cast<KQ_IM_IMWidgetMgr*>(registry.data())) {
            windows->slotCloseSysMsgWidget();
            windows->slotCloseAll();
        }
    }
    KQ_Common_NotifyWidgetMgr::getInstance()->slotCloseAll();
    drain();
}

QString start(const QByteArray& worldJson)
{
    closeWindows();
    KQ_Common_ServiceAccess::reset();
    // The controllers and models follow the services they were built on: build them again.
    KQ_Common_WidgetMgr::getInstance()->slotCloseAll();
    KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
    KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
    // Pending deletions run here, before the backend stops.
    drain();
    KqLocalSession::stop();
    const QString dir = KqLocalSession::startServices(worldJson, KqLocalSession::Services::All);
    // Sign-in is tried only once a data directory came back; either failure returns before the
    // controller is built.
    if (dir.isEmpty() || !KqLocalSession::signIn(QString::fromLatin1(Me), QString::fromLatin1(Password)))
        return QString();
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    KQ_IM::getInstance();
    drain();
    // Drops what start-up logged, so a test begins with its own entries.
    XS_LocalControl::instance()->takeLog();
    return dir;
}

QList<QVariantList> operations(const QString& op)
{
    return KqLocalSession::takeCalls(op);
}

QString serviceLog(const QString& dataDir)
{
    return KqLocalSession::serviceLog(dataDir);
}

void setOwnStatus(int status)
{
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    // Works on a copy of the current data, so every field but the status is written back
    // unchanged.
    XS_PresMyData data = presence->getMyPresence()->getMyData();
    data.status = status;
    XS_LocalControl::instance()->setOwnPresence(data);
    drain();
}

KQ_IM_WIMWidget* openChat(const QString& id, int kind, const QString& number, int mode, bool strangerTip)
{
    // p dies when this function returns, so its address must not be kept beyond the call.
    IMParam p;
    p.chatKind = kind;
    p.id = id;
    p.number = number;
    p.windowMode = mode;
    p.showStrangerTip = strangerTip;
    return KQ_IM_IMWidgetMgr::getInstance()->showImWidget(&p);
}

// The list is a snapshot, so callers can close windows while looping over it. Its pointers own
// nothing and dangle once a window is deleted.
QList<KQ_IM_WIMWidget*> windows()
{
    QList<KQ_IM_WIMWidget*> out;
    for (const QSharedPointer<KQ_IM_WIMWidget>& window : KQ_IM_IMWidgetMgr::getInstance()->imWidgets())
        out << window.data();
    return out;
}

} // namespace KqChatWorld
