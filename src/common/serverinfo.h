#pragma once

#include <QMetaType>
#include <QString>

// The main server with its standby and the secure-login switch, as the server settings keep
// them ("KQ_ServiceSet" of the per-machine file, defaults in the customisation file).
class ServerInfo
{
public:
    QString hostIp;
    QString hostPort; // text as typed
    QString standbyIp;
    QString standbyPort;
    bool secureLogin = false;
};

Q_DECLARE_METATYPE(ServerInfo)
