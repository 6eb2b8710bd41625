#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind Location. Every operation answers a safe default until its behaviour is built.
class XS_LocalImLocation : public XS_LocalImMessage<XS_ImLocation>
{
    Q_OBJECT
public:
    explicit XS_LocalImLocation(QObject* parent = nullptr);
    ~XS_LocalImLocation() override;

    XS_ImLocationInfo getLocationInfo() override;
};
typedef QSharedPointer<XS_LocalImLocation> XS_LocalImLocationSP;
