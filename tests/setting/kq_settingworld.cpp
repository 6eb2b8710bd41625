/*
 * Builds a two-person world with devices and templates, starts every service on it and signs the
 * first person in. The settings model is then switched to that user, and what start-up left in the
 * queue and the log is cleared, so a test sees only its own calls.
 */
#include "kq_settingworld.h"

#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "xs_control.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace KqSettingWorld {

const char* const Account = "+375291000001";
const char* const Peer = "+375291000002";

QString start()
{
    KqLocalSession::stop();
    const QString account = QLatin1String(Account);
    const QString peer = QLatin1String(Peer);
    QJsonObject root = KqLocalSession::worldFrame(
        QJsonArray{QJsonObject{{"account", account}, {"dept", "D1"}, {"name", "Alice"}}, QJsonObject{{"account", peer}, {"dept", "D1"}, {"name", "Bob"}}},
        QJsonArray{QJsonObject{{"account", account}, {"password", "pw123456"}}, QJsonObject{{"account", peer}, {"password", "pw123456"}}});
    // The config object is a copy, so it has to be put back into the root after the change.
    QJsonObject config = root.value("config").toObject();
    config.insert("micLevel", 6);
    root.insert("config", config);
    // cam1 stands before cam0 so that list order and sorted order give different first cameras.
    root.insert("devices", QJsonObject{{"microphones", QJsonArray{"Mic A", "Mic B"}},
                                       {"speakers", QJsonArray{"Speaker A", "Speaker B"}},
                                       {"cameras", QJsonArray{QJsonObject{{"id", "cam1"}, {"name", "Camera One"}},
                                                              QJsonObject{{"id", "cam0"}, {"name", "Camera Zero"}}}}});
    root.insert("templates", QJsonArray{QJsonObject{{"owner", account}, {"id", 1}, {"name", "default"}, {"duration", 60}},
                                        QJsonObject{{"owner", account}, {"id", 2}, {"name", "Weekly"}, {"subject", "Team weekly"},
                                                    {"duration", 90}, {"mediaType", 1}}});
    const QString dir = KqLocalSession::startServices(QJsonDocument(root).toJson(QJsonDocument::Compact), KqLocalSession::Services::All);
    if (dir.isEmpty() || !KqLocalSession::signIn(account, QStringLiteral("pw123456")))
        return QString();
    KQ_Model_UISetting::getInstance()->setCurrentUser(account);
    // The queue is drained before the log is taken; in the other order, late answers could still
    // leave entries in the log the test reads.
    KqLocalSession::drain();
    XS_LocalControl::instance()->takeLog();
    return dir;
}

} // namespace KqSettingWorld
