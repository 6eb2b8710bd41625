/*
 * Checks an address with QUrl and hands it to the desktop only if it passes; check and opening
 * trim and parse it the same way.
 */
#include "kq_mainframe_urlopener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

bool KQ_MainFrame_UrlOpener::isWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // A bare name without a scheme parses as a relative path with an empty host, so it is refused
    // here.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool KQ_MainFrame_UrlOpener::openWebAddress(const QString& address)
{
    if (!isWebAddress(address)) {
        // The address itself may carry a token: only its scheme is logged.
        qDebug() << "service address not opened, scheme:" << QUrl(address.trimmed()).scheme();
        return false;
    }
    return QDesktopServices::openUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}
