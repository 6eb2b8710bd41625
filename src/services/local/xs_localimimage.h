#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind Image. Every operation answers a safe default until its behaviour is built.
class XS_LocalImImage : public XS_LocalImMessage<XS_ImImage>
{
    Q_OBJECT
public:
    explicit XS_LocalImImage(QObject* parent = nullptr);
    ~XS_LocalImImage() override;

    XS_ImImageInfo getImageInfo() override;
    int accept(const QString& path) override;
    int reject() override;
    int cancel() override;
};
typedef QSharedPointer<XS_LocalImImage> XS_LocalImImageSP;
