#pragma once

#include "kq_web_windowfactory.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWebEngineProfile;
class KQ_Web_CookieMirror;
class KQ_Web_RequestInterceptor;

// The plug-in's window factory. Its windows share one web-engine profile that keeps nothing on
// disk, carries the client's headers through an interceptor and the language in its user agent.
class KQ_Web_EngineWindows : public QObject, public KQ_Web_WindowFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KQ_Web_WindowFactory_iid FILE "kq_webwindows.json")
    Q_INTERFACES(KQ_Web_WindowFactory)
public:
    explicit KQ_Web_EngineWindows(QObject* parent = nullptr);
    ~KQ_Web_EngineWindows() override;

    void setUp(KQ_Web_HeaderSource* headers, QObject* host, const QString& language) override;
    QWidget* createWebWidget(const QString& address, bool scrollBars, int borderWidth) override;
    void setLanguage(const QString& language) override;
    void clearCookies(const QUrl& url) override;

    // The profile of every window, made with the first one.
    Q_INVOKABLE QObject* profile();
    Q_INVOKABLE QObject* cookieMirror();

signals:
    void sigLanguageChanged(QString language);

private:
    QWebEngineProfile* m_profile = nullptr;
    KQ_Web_RequestInterceptor* m_interceptor = nullptr;
    KQ_Web_CookieMirror* m_cookies = nullptr;
    KQ_Web_HeaderSource* m_headers = nullptr;
    QPointer<QObject> m_host;
    QString m_language;
    QString m_defaultAgent;
};
