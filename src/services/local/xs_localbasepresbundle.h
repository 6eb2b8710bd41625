#pragma once

#include "xs_base.h"

#include <QSharedPointer>

// The local presence bundle: which numbers are accounts of the service.
class XS_LocalBasePresBundle : public XS_BasePresBundle
{
    Q_OBJECT
public:
    explicit XS_LocalBasePresBundle(QObject* parent = nullptr);
    ~XS_LocalBasePresBundle() override;

    bool isServiceNumber(const QString& number) override;
    QString normalizeNumber(const QString& number) override;
};
typedef QSharedPointer<XS_LocalBasePresBundle> XS_LocalBasePresBundleSP;
