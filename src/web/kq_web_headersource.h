#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

// Where every request of the client's web windows and downloads takes the headers the client
// adds. An interface without code of its own, so that the web-engine plug-in can call it.
class KQ_Web_HeaderSource
{
public:
    virtual ~KQ_Web_HeaderSource() = default;
    // "Accept-Language" always; "Authorization" only for the hosts of the addresses the client
    // was given, so that a link or redirect elsewhere carries no token.
    virtual QList<QPair<QByteArray, QByteArray>> requestHeaders(const QUrl& url) = 0;
};
