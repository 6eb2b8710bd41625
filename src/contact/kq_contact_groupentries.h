#pragma once

#include <QString>
#include <QStringList>

class QObject;

// Group names as menu entries show them: sorted by code units, and an entry text that keeps an
// "&" as typed instead of making it a shortcut mark.
namespace KQ_Contact_GroupEntries {
QStringList sortedGroupNames();
QString literalText(QString name);
// The group at the sender's "moveContactValue"; empty when the value is outside the list.
bool groupAt(const QObject* sender, const QStringList& names, QString& group);
} // namespace KQ_Contact_GroupEntries
