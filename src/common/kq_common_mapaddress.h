#pragma once

#include <QString>
#include <QUrl>

// The web map page that shows a shared location. A location's text is "place?query?more": the
// page is the map host's "/" with the query after "?". The host is "Map/host" of the
// customisation file.
struct KQ_Common_MapAddress
{
    // The configured host; the public map's without one.
    static QString host();
    // The page of a location text. The query is carried as the text gives it, percent-encoded
    // where it must be, so that it can change neither the host nor the path.
    static QUrl of(const QString& locationText);
    // The page as link text; it ends in "?" also when the query is empty.
    static QString text(const QString& locationText);
};
