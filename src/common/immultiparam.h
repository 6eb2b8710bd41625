#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The subject and members of a new multi-party chat, sent beside an IMParam of chat kind 1 in
// sigShowIM(QSharedPointer<IMParam>,IMMultiParamSP). Keep the typedef's spelling in signatures:
// those signals are connected by string.
struct IMMultiParam
{
    // How many chosen participants (the user besides) the service makes a multi-party chat of.
    static constexpr int FewestMembers = 2;
    static constexpr int MostMembers = 40;

    QString subject;       // name of the new temporary group
    QStringList members;   // accounts of the chosen participants
};
typedef QSharedPointer<IMMultiParam> IMMultiParamSP;
