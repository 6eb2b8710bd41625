/*
 * Builds a web address from a location text. The host is read from the customisation file at each
 * call, with a public default, and only the query comes from the text; text() is the string form
 * of of().
 */
#include "kq_common_mapaddress.h"

#include "kq_common_filesystem.h"

#include <QSettings>
#include <QUrlQuery>

QString KQ_Common_MapAddress::host()
{
    const QString configured =
        QSettings(getCustomConfigPath(), QSettings::IniFormat).value(QStringLiteral("Map/host")).toString().trimmed();
    return configured.isEmpty() ? QStringLiteral("www.openstreetmap.org") : configured;
}

QUrl KQ_Common_MapAddress::of(const QString& locationText)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host());
    url.setPath(QStringLiteral("/"));
    // Section 1 lies between the first and second "?": "a?x=1&y=2?b" gives "x=1&y=2", and a text
    // without "?" gives an empty query.
    url.setQuery(QUrlQuery(locationText.section(QLatin1Char('?'), 1, 1)));
    return url;
}

QString KQ_Common_MapAddress::text(const QString& locationText)
{
    // QUrl drops an empty query's "?"; the map page expects it.
    QString result = of(locationText).toString(QUrl::FullyEncoded);
    if (!result.contains(QLatin1Char('?')))
        result += QLatin1Char('?');
    return result;
}
