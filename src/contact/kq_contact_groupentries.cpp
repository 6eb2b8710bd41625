/*
 * Supplies group menus with a sorted name list and turns a clicked entry's stored index back into
 * a name from that list.
 */
#include "kq_contact_groupentries.h"

#include "xs_contact.h"

#include <QObject>
#include <QVariant>
#include <algorithm>

QStringList KQ_Contact_GroupEntries::sortedGroupNames()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return {};
    QStringList names = service->getGroupNames();
    // Code units, not the locale: the same order in every language.
    std::sort(names.begin(), names.end());
    return names;
}

QString KQ_Contact_GroupEntries::literalText(QString name)
{
    return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool KQ_Contact_GroupEntries::groupAt(const QObject* sender, const QStringList& names, QString& group)
{
    if (!sender)
        return false;
    bool ok = false;
    // A property that is unset or no number clears ok, so it is not taken for index 0; group is
    // written only on success.
    const int index = sender->property("moveContactValue").toInt(&ok);
    if (!ok || index < 0 || index >= names.size())
        return false;
    group = names.at(index);
    return true;
}

