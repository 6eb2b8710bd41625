#include "kq_web_enginewindows.h"

#include "kq_web_cookiemirror.h"
#include "kq_web_requestinterceptor.h"
#include "kq_web_useragent.h"
#include "kq_web_webpage.h"
#include "kq_web_wwebwidget.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineProfile>

// Qt's own setter of the context that every OpenGL context may share with (exported by QtGui,
// declared only in its private headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The engine draws through a context shared with the application's. The client does not ask for
// one before its application object exists (making it loads the OpenGL driver and costs the
// start-up more than the rest of it), so the shared context is made here, before the first
// profile, as the application object would have made it.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Kept to the end of the process, as Qt keeps the one it makes; its parent would be the
    // application, which outlives the platform the context belongs to.
    auto* context = new QOpenGLContext;
    if (context->create())
        qt_gl_set_global_share_context(context);
    else
        delete context;
}

} // namespace

KQ_Web_EngineWindows::KQ_Web_EngineWindows(QObject* parent)
    : QObject(parent)
{
    shareOpenGLContexts();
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
