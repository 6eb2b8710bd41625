/*
 * Builds the JSON world the call tests run on, starts a signed-in local session over it and reads
 * back what the code under test asked for. start() first closes the previous test's singletons and
 * stops its services, so each test begins on fresh data. A test then acts, calls drain() so that
 * queued answers land, and reads the client log through operations() or counts(). Reading empties
 * the log, so a step gets one read. SignalLog works apart from that log and notes signals as they
 * are emitted.
 */
#include "kq_callworld.h"

#include "kq_common_instancemgr.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_widgetmgr.h"
#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_localsession.h"
#include "kq_model_callstate.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "xs_control.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The state is shared: getControlState() hands out further references, so it lives until the last
// holder lets go, which may be after the window.
KQ_IM_WIMWidget::KQ_IM_WIMWidget()
    : m_state(new KQ_IM_ControlState)
{
}

KQ_IM_WIMWidget::~KQ_IM_WIMWidget() = default;

namespace KqCallWorld {

namespace {

QByteArray world()
{
    const auto person = [](const QString& account, const QString& name) {
        return QJsonObject{{"account", account}, {"name", name}, {"dept", "D1"}};
    };
    QJsonArray people{person(Me, "Me"),     person(Bob, "Bob"),   person(Carol, "Carol"),
                      person(Dave, "Dave"), person(Erin, "Erin"), person(Finn, "Finn")};
    QJsonArray accounts;
    for (const char* account : {Me, Bob, Carol, Dave, Erin, Finn})
        accounts.append(QJsonObject{{"account", account}, {"password", "pw"}});
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("contacts", QJsonArray{QJsonObject{{"owner", Me},
                                                   {"groups", QJsonArray{QJsonObject{
                                                                  {"name", "Friends"},
                                                                  {"members", QJsonArray{QJsonObject{{"account", Bob}}}}}}}}});
    // Bob is the only listed member; Me comes into the group through the admin entry.
    root.insert("chatGroups", QJsonArray{QJsonObject{{"groupId", GroupId}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                                     {"members", QJsonArray{QJsonObject{{"account", Bob}}}}}});
    // Only T2 names a chair; T1 and T6 carry none and belong to Me.
    root.insert("chats", QJsonArray{QJsonObject{{"owner", Me}, {"chatId", MultiId}, {"subject", "Weekend"},
                                                {"members", QJsonArray{Me, Bob, Carol}}},
                                    QJsonObject{{"owner", Me}, {"chatId", BobsId}, {"subject", "Bob's"}, {"chair", Bob},
                                                {"members", QJsonArray{Me, Bob, Carol}}},
                                    QJsonObject{{"owner", Me}, {"chatId", SixId}, {"subject", "Six"},
                                                {"members", QJsonArray{Me, Bob, Carol, Dave, Erin, Finn}}}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

void drain()
{
    KqLocalSession::drain();
    // processEvents() alone may leave deferred deletions waiting, so they are sent explicitly. A
    // destructor can post events or delete further objects later; the repeated rounds follow such
    // a chain three steps deep.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

bool start()
{
    KQ_Common_NotifyWidgetMgr::getInstance()->slotCloseAll();
    KQ_Common_ServiceAccess::reset();
    KQ_Common_WidgetMgr::getInstance()->slotCloseAll();
    KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
    KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
    // The closed objects are destroyed here, before their services stop.
    drain();
    KqLocalSession::stop();
    const QString dir = KqLocalSession::startServices(world(), KqLocalSession::Services::All);
    if (dir.isEmpty() || !KqLocalSession::signIn(QString::fromLatin1(Me), QStringLiteral("pw")))
        return false;
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    KQ_Model_UIGlobalState::getInstance()->initConnections();
    KQ_Model_CallState::getInstance();
    drain();
    // Drops what signing in and building the models logged, so a test's first read holds only its
    // own operations.
    XS_LocalControl::instance()->takeLog();
    return true;
}

QList<QVariantList> operations(const QString& op)
{
    return KqLocalSession::takeCalls(op);
}

// The result runs parallel to ops: asked for {a, b}, a log of b, a, b gives {1, 2}. Other
// operations are dropped, so an empty list just clears the log.
QList<int> counts(const QStringList& ops)
{
    QList<int> out(ops.size(), 0);
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog()) {
        const int i = int(ops.indexOf(e.op));
        if (i >= 0)
            ++out[i];
    }
    return out;
}

SignalLog::SignalLog(KQ_IM_ControlState* state, KQ_IM_CallControl* control)
{
    // callState is read while the signal is being delivered, so the entry shows the value at that
    // moment.
    connect(state, &KQ_IM_ControlState::sigCallStateChanged, this, [this, state] { entries << QStringLiteral("CS%1").arg(state->callState); });
    connect(state, &KQ_IM_ControlState::sigControlStateChanged, this, [this] { entries << QStringLiteral("CT"); });
    connect(state, &KQ_IM_ControlState::sigSetVideoPopuPos, this, [this] { entries << QStringLiteral("VP"); });
    connect(control, &KQ_IM_CallControl::sigCalling, this, [this] { entries << QStringLiteral("calling"); });
    connect(control, &KQ_IM_CallControl::sigCallConnect, this, [this] { entries << QStringLiteral("connect"); });
    connect(control, &KQ_IM_CallControl::sigCallTermed, this, [this] { entries << QStringLiteral("termed"); });
    connect(control, &KQ_IM_CallControl::sigCloseIM, this, [this] { entries << QStringLiteral("closeIM"); });
    connect(control, &KQ_IM_CallControl::sigChangeTwoToThreeStatus, this,
            [this](bool on) { entries << QStringLiteral("twoToThree(%1)").arg(on ? "true" : "false"); });
    connect(control, &KQ_IM_CallControl::sigAddMemberCtoConf, this, [this] { entries << QStringLiteral("addMember"); });
}

} // namespace KqCallWorld
