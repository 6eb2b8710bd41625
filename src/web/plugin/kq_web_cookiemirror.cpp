/*
 * Keeps a copy of the web engine's cookies that can be read at once, since the store reports them
 * only through signals. Entries come and go with those signals; clear() deletes in the store, and
 * the copy follows when the removal is reported.
 */
#include "kq_web_cookiemirror.h"

#include <QWebEngineCookieStore>

namespace {

bool domainMatches(const QString& host, QString domain)
{
    if (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    domain = domain.toLower();
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

bool pathMatches(const QString& path, const QString& cookiePath)
{
    if (cookiePath.isEmpty() || cookiePath == QLatin1String("/"))
        return true;
    const QString requestPath = path.isEmpty() ? QStringLiteral("/") : path;
    if (requestPath == cookiePath)
        return true;
    // "/app" covers "/app/x" but not "/apple". The index is in range: equal paths returned above,
    // so the request path is longer here.
    return requestPath.startsWith(cookiePath)
        && (cookiePath.endsWith(QLatin1Char('/')) || requestPath.at(cookiePath.size()) == QLatin1Char('/'));
}

} // namespace

KQ_Web_CookieMirror::KQ_Web_CookieMirror(QWebEngineCookieStore* store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{
    connect(store, &QWebEngineCookieStore::cookieAdded, this, &KQ_Web_CookieMirror::add);
    connect(store, &QWebEngineCookieStore::cookieRemoved, this, &KQ_Web_CookieMirror::remove);
    // Comes after the connections, as the stored cookies arrive through cookieAdded.
    store->loadAllCookies();
}

KQ_Web_CookieMirror::~KQ_Web_CookieMirror() = default;

QList<QNetworkCookie> KQ_Web_CookieMirror::cookies() const
{
    return m_cookies;
}

QList<QNetworkCookie> KQ_Web_CookieMirror::cookiesForUrl(const QUrl& url) const
{
    QList<QNetworkCookie> found;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return found;
    for (const QNetworkCookie& cookie : m_cookies) {
        if (domainMatches(host, cookie.domain()) && pathMatches(url.path(), cookie.path()))
            found.append(cookie);
    }
    return found;
}

void KQ_Web_CookieMirror::clear(const QUrl& url)
{
    for (const QNetworkCookie& cookie : cookiesForUrl(url))
        m_store->deleteCookie(cookie);
}

void KQ_Web_CookieMirror::add(const QNetworkCookie& cookie)
{
    for (QNetworkCookie& held : m_cookies) {
        // Same name, domain and path: a changed value replaces the old one instead of standing
        // beside it.
        if (held.hasSameIdentifier(cookie)) {
            held = cookie;
            return;
        }
    }
    m_cookies.append(cookie);
}

void KQ_Web_CookieMirror::remove(const QNetworkCookie& cookie)
{
    m_cookies.removeIf([&cookie](const QNetworkCookie& held) { return held.hasSameIdentifier(cookie); });
}
