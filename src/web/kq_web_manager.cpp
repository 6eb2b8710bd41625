/*
 * Adds the client's headers to the network module's requests and supplies the same ones to the web
 * windows. Each request made through the manager passes createRequest, which asks requestHeaders,
 * and there the address's host decides about the token. Hosts are only ever added to the set, so
 * an address has to go through trustHost before its first request.
 */
#include "kq_web_manager.h"

#include "kq_common_instancemgr.h"
#include "kq_model_uisetting.h"

#include <QNetworkRequest>

namespace {

QSharedPointer<KQ_Model_UISetting> managerUiSetting()
{
    return qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
}

// Only the host counts: the same name on ports 80 and 8080 is one entry, a subdomain is another.
QString hostKey(const QUrl& url)
{
    return url.host().toLower();
}

} // namespace

KQ_Web_Manager::KQ_Web_Manager(QObject* parent)
    : QNetworkAccessManager(parent)
{
    if (const QSharedPointer<KQ_Model_UISetting> setting = managerUiSetting()) {
        m_language = setting->getLanguage();
        connect(setting.data(), &KQ_Model_UISetting::sigLanguageChange, this, &KQ_Web_Manager::slotLanguageChanged,
                Qt::QueuedConnection);
    }
    // Taken once, here: with no service, m_urlConfig stays null and requestHeaders adds no
    // "Authorization".
    if (const XS_OmServiceSP service = XS_OmFactory::getService())
        m_urlConfig = service->getUrlConfig();
}

KQ_Web_Manager::~KQ_Web_Manager() = default;

void KQ_Web_Manager::trustHost(const QUrl& url)
{
    if (!url.host().isEmpty())
        m_trustedHosts.insert(hostKey(url));
}

bool KQ_Web_Manager::isTrustedHost(const QUrl& url) const
{
    return !url.host().isEmpty() && m_trustedHosts.contains(hostKey(url));
}

QString KQ_Web_Manager::language() const
{
    return m_language;
}

void KQ_Web_Manager::slotLanguageChanged(QString)
{
    // The argument is ignored; the call is queued, so the settings are asked for the language in
    // force by now.
    if (const QSharedPointer<KQ_Model_UISetting> setting = managerUiSetting())
        m_language = setting->getLanguage();
}

QList<QPair<QByteArray, QByteArray>> KQ_Web_Manager::requestHeaders(const QUrl& url)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    if (isTrustedHost(url)) {
        if (m_urlConfig)
            m_authorization = QStringLiteral("Basic ") + m_urlConfig->getAuthToken();
        if (!m_authorization.isEmpty())
            headers.append({QByteArrayLiteral("Authorization"), m_authorization.toLatin1()});
    }
    // With the language "zh_CN" the value is "zh_CN,en,".
    headers.append({QByteArrayLiteral("Accept-Language"), (m_language + QStringLiteral(",en,")).toLatin1()});
    return headers;
}

QNetworkReply* KQ_Web_Manager::createRequest(Operation op, const QNetworkRequest& original, QIODevice* outgoingData)
{
    QNetworkRequest request(original);
    // setRawHeader replaces a header of the same name; others set by the caller, such as the
    // download's "Range", stay.
    for (const auto& header : requestHeaders(request.url()))
        request.setRawHeader(header.first, header.second);
    // Qt would copy the headers, the token with them, onto a redirect to any host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}
