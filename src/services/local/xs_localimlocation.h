#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local location message: a description whose map query lies between its first and second "?".
class XS_LocalImLocation : public XS_LocalImMessage<XS_ImLocation>
{
    Q_OBJECT
public:
    explicit XS_LocalImLocation(QObject* parent = nullptr);
    ~XS_LocalImLocation() override;

    XS_ImLocationInfo getLocationInfo() override;
};
typedef QSharedPointer<XS_LocalImLocation> XS_LocalImLocationSP;
