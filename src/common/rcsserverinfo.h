#pragma once

#include <QMetaType>
#include <QString>

// The servers of the operator edition and the country code used at sign-in ("RCS_ServerSet" of
// the per-machine file); each field is named after its key.
class RCSServerInfo
{
public:
    QString countryCode;     // "CountryCode", with its "+"
    QString dmIp;            // "DMIP"
    QString dmPort;          // "DMPort"
    QString dmHttpPort;      // "DMHttpPort"
    QString customParaName;  // "CustomParaName"
    QString customParaValue; // "CustomParaValue"
    QString rpgIp;           // "RPGIP"
    QString rpgPort;         // "RPGPort"
};

Q_DECLARE_METATYPE(RCSServerInfo)
