#pragma once

#include "kq_web_headersource.h"
#include "xs_om.h"

#include <QNetworkAccessManager>
#include <QSet>
#include <QString>

// The one network access manager of the web module, shared by the download and (through the
// header source it is) the web windows. Every request gets "Accept-Language" (the language code
// and ",en,"); "Authorization" ("Basic " and the service's token, fetched for each request) goes
// only to the hosts of the addresses the client was given. Requests never follow a redirect on
// their own: a follower asks again through here, so each hop gets the headers of its own host.
class KQ_Web_Manager : public QNetworkAccessManager, public KQ_Web_HeaderSource
{
    Q_OBJECT
public:
    explicit KQ_Web_Manager(QObject* parent = nullptr);
    ~KQ_Web_Manager() override;

    // The host of the address receives the token from now on.
    void trustHost(const QUrl& url);
    bool isTrustedHost(const QUrl& url) const;
    QString language() const;

    QList<QPair<QByteArray, QByteArray>> requestHeaders(const QUrl& url) override;

public slots:
    void slotLanguageChanged(QString language);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    QString m_authorization;
    QString m_language;
    XS_OmUrlConfigSP m_urlConfig;
    QSet<QString> m_trustedHosts;
};
