#pragma once

#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QUrl>

class QWebEngineCookieStore;

// The web engine's cookie store cannot be asked which cookies an address would carry: this
// keeps a copy of its cookies as they come and go, so that a closed window's cookies can be
// found and deleted.
class KQ_Web_CookieMirror : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Web_CookieMirror(QWebEngineCookieStore* store, QObject* parent = nullptr);
    ~KQ_Web_CookieMirror() override;

    QList<QNetworkCookie> cookies() const;
    // The cookies a request to url would carry (domain and path match).
    QList<QNetworkCookie> cookiesForUrl(const QUrl& url) const;
    // Deletes those from the store.
    void clear(const QUrl& url);

private:
    void add(const QNetworkCookie& cookie);
    void remove(const QNetworkCookie& cookie);

    QWebEngineCookieStore* m_store;
    QList<QNetworkCookie> m_cookies;
};
