#pragma once

#include "xs_om.h"

#include <QSharedPointer>

// The local log packing and upload of the O&M service. Every operation answers a safe default until its behaviour is built.
class XS_LocalOmMaintain : public XS_OmMaintain
{
    Q_OBJECT
public:
    explicit XS_LocalOmMaintain(QObject* parent = nullptr);
    ~XS_LocalOmMaintain() override;

    int packLogs(const QString& archivePath) override;
    int uploadLogs(const QString& archivePath) override;
    void setServerInfo(const XS_OmServerInfo& info) override;
};
typedef QSharedPointer<XS_LocalOmMaintain> XS_LocalOmMaintainSP;
