#pragma once

#include "xs_om.h"

#include <QSharedPointer>

// The local URL configuration of the O&M service. Every operation answers a safe default until its behaviour is built.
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
