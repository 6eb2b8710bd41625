#include "kq_web_enginewindows.h"

#include "kq_web_cookiemirror.h"
#include "kq_web_requestinterceptor.h"
#include "kq_web_useragent.h"
#include "kq_web_webpage.h"
#include "kq_web_wwebwidget.h"

#include <QWebEngineProfile>

KQ_Web_EngineWindows::KQ_Web_EngineWindows(QObject* parent)
    : QObject(parent)
{
}

KQ_Web_EngineWindows::~KQ_Web_EngineWindows() = default;

void KQ_Web_EngineWindows::setUp(KQ_Web_HeaderSource* headers, QObject* host, const QString& language)
{
    m_headers = headers;
    m_host = host;
    if (m_interceptor)
        m_interceptor->setHeaderSource(headers);
    setLanguage(language);
}

QObject* KQ_Web_EngineWindows::profile()
{
    if (!m_profile) {
        // Without a storage name: cookies and caches stay in memory.
        m_profile = new QWebEngineProfile(this);
        m_defaultAgent = m_profile->httpUserAgent();
        m_profile->setHttpUserAgent(userAgentWithLanguage(m_defaultAgent, m_language));
        m_interceptor = new KQ_Web_RequestInterceptor(m_profile);
        m_interceptor->setHeaderSource(m_headers);
        m_profile->setUrlRequestInterceptor(m_interceptor);
        m_cookies = new KQ_Web_CookieMirror(m_profile->cookieStore(), m_profile);
    }
    return m_profile;
}

QObject* KQ_Web_EngineWindows::cookieMirror()
{
    profile();
    return m_cookies;
}

QWidget* KQ_Web_EngineWindows::createWebWidget(const QString& address, bool scrollBars, int borderWidth)
{
    profile();
    auto* window = new KQ_Web_WWebWidget(m_profile, QString(), scrollBars, borderWidth, m_host.data());
    window->page()->slotLanguageChanged(m_language);
    connect(this, &KQ_Web_EngineWindows::sigLanguageChanged, window->page(), &KQ_Web_WebPage::slotLanguageChanged);
    window->slotOpenUrl(address);
    return window;
}

void KQ_Web_EngineWindows::setLanguage(const QString& language)
{
    m_language = language;
    if (m_profile)
        m_profile->setHttpUserAgent(userAgentWithLanguage(m_defaultAgent, language));
    emit sigLanguageChanged(language);
}

void KQ_Web_EngineWindows::clearCookies(const QUrl& url)
{
    if (m_cookies)
        m_cookies->clear(url);
}
