#pragma once

#include "xs_om.h"

#include <QSharedPointer>

// The URL configuration: the world's portal and self-service addresses and token, and the login
// kind of the signed-in account ("" when nobody is signed in).
class XS_LocalOmUrlConfig : public XS_OmUrlConfig
{
    Q_OBJECT
public:
    explicit XS_LocalOmUrlConfig(QObject* parent = nullptr);
    ~XS_LocalOmUrlConfig() override;

    QString getLoginKind() override;
    void getSelfServiceUrl(QString& out) override;
    QString getPortalUrl() override;
    QString getAuthToken() override;
};
typedef QSharedPointer<XS_LocalOmUrlConfig> XS_LocalOmUrlConfigSP;
