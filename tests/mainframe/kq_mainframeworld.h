#pragma once

#include "imparam.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A small world of the local backend behind the main window's extras, and the steps to start the
// services on it and sign the user in.
namespace KqMainFrameWorld {

constexpr const char* Me = "+375290000001";
constexpr const char* Password = "pw";

// A directory person with an account (and, when given, its service number).
QJsonObject person(const QString& account, const QString& name, const QString& serviceNumber = QString());
// A world of the people (Me first, named "Me Person"), Me's contact groups ({"name", "members"})
// and the presence records.
QByteArray world(const QJsonArray& people, const QJsonArray& contactGroups = {}, const QJsonArray& presence = {});

// Stops whatever ran before, starts the services on a fresh data directory seeded with the world
// and signs Me in; the user's settings file is opened as a login does. False on failure.
bool start(const QByteArray& worldJson);
// Lets every queued answer of the backend be delivered.
void drain();
// The arguments of the service operations named op since the last call (the log is emptied).
QList<QVariantList> takeCalls(const QString& op);

} // namespace KqMainFrameWorld

// Stands in for the main-frame controller in the instance registry: the signals that the
// widgets raise by name, each counted with its arguments.
class KqFakeMainFrame : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Registers a new one under "KQ_MainFrame" (the registry keeps the first one it gets).
    static KqFakeMainFrame* install();

signals:
    void sigShowSetting(int page);
    void sigShowCopyRightWidget();
    void sigShowIM(QSharedPointer<IMParam> param);
};
