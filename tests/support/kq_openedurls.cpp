/*
 * Registers itself as Qt's handler for each given scheme, so openUrl() calls land in a list; the
 * destructor unregisters the same schemes.
 */
#include "kq_openedurls.h"

#include <QDesktopServices>

KqOpenedUrls::KqOpenedUrls(const QStringList& schemes)
    : m_schemes(schemes)
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

KqOpenedUrls::~KqOpenedUrls()
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void KqOpenedUrls::open(const QUrl& url)
{
    urls.append(url);
}
