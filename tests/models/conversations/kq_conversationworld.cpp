#include "kq_conversationworld.h"

#include "kq_common_serviceaccess.h"
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_login.h"
#include "xs_meeting.h"
#include "xs_om.h"
#include "xs_presence.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace KqConversationWorld {

QString extra(int n)
{
    return QStringLiteral("+3752901%1").arg(n, 5, 10, QLatin1Char('0'));
}

QByteArray world(const QJsonObject& lists, int extraPeople, const QJsonObject& emails)
{
    const auto person = [&](const QString& account, const QString& name) {
        QJsonObject p{{"account", account}, {"name", name}, {"dept", "D1"}};
        if (emails.contains(account))
            p.insert("email", emails.value(account));
        return p;
    };
    QJsonArray people{person(Me, "Me"), person(Bob, "Bob"), person(Carol, "Carol"), person(Dave, "Dave"), person(Zed, "Zed")};
    for (int n = 0; n < extraPeople; ++n)
        people.append(person(extra(n), QStringLiteral("Person %1").arg(n)));
    QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "test.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Acme"}}, QJsonObject{{"id", "D1"}, {"parent", "ROOT"}, {"name", "Sales"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", Me}, {"password", Password}}, QJsonObject{{"account", Bob}, {"password", Password}},
                                QJsonObject{{"account", Carol}, {"password", Password}}, QJsonObject{{"account", Dave}, {"password", Password}},
                                QJsonObject{{"account", Zed}, {"password", Password}}}},
        {"contacts", QJsonArray{QJsonObject{
                         {"owner", Me},
                         {"groups", QJsonArray{QJsonObject{{"name", "Friends"},
                                                           {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}},
                                                                                  QJsonObject{{"name", "Plumber"}, {"mobileNumber", Plumber}}}}}}}}}},
    };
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
    XS_LocalControl* control = XS_LocalControl::instance();
    KQ_Common_ServiceAccess::reset();
    control->reset();
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->logout();
    XS_ConversationFactory::destroy();
    XS_ImFactory::destroy();
    XS_MeetingFactory::destroy();
    XS_CallFactory::destroy();
    XS_LoginFactory::destroy();
    XS_PresenceFactory::destroy();
    XS_ContactFactory::destroy();
    XS_OmFactory::destroy();
    XS_LocalBackend::instance()->closeWorld();
    control->reset();
    control->setClock(clock);

    const QString tag = QUuid::createUuid().toString(QUuid::Id128);
    const QString dir = KqTest::tempRoot() + QStringLiteral("/data-") + tag;
    QDir().mkpath(dir);
    const QString worldFile = KqTest::tempRoot() + QStringLiteral("/world-") + tag + QStringLiteral(".json");
    QFile f(worldFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(worldJson) != worldJson.size())
        return QString();
    f.close();

    XS_BaseInitData init;
    init.dataDir = dir;
    init.logFilePath = dir + QStringLiteral("/trelvane.log");
    init.version = QStringLiteral("V1.7.13.33-01010000");
    init.mode = 1;
    control->setWorldFile(worldFile);
    if (XS_BaseService::initial(init) != 0 || XS_OmFactory::initial() != 0 || XS_LoginFactory::initial() != 0
        || XS_PresenceFactory::initial() != 0 || XS_ContactFactory::initial(QStringLiteral("新的分组")) != 0 || XS_CallFactory::initial() != 0
        || XS_MeetingFactory::initial() != 0 || XS_ImFactory::initial() != 0 || XS_ConversationFactory::initial() != 0)
        return QString();

    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    QSignalSpy states(login.data(), &XS_LoginService::sigUserStatusChanged);
    login->setCountryCode(QStringLiteral("+375"));
    login->login(QString::fromLatin1(Me), QString::fromLatin1(Password), 1, false, QString());
    if (!QTest::qWaitFor([&] { return states.size() >= 2; }, 2000) || states.at(1).at(1).toInt() != EN_LOGIN_STATE_LOGGED_IN)
        return QString();
    drain();
    control->takeLog();
    return dir;
}

QString serviceLog(const QString& dataDir)
{
    QFile f(dataDir + QStringLiteral("/trelvane.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void drain()
{
    if (!QTest::qWaitFor([] { return XS_LocalControl::instance()->pending() == 0; }, 2000))
        qWarning("answers still pending");
    QCoreApplication::processEvents();
}

QList<QVariantList> operations(const QString& op)
{
    QList<QVariantList> out;
    for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog()) {
        if (entry.op == op)
            out.append(entry.args);
    }
    return out;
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

} // namespace KqConversationWorld
