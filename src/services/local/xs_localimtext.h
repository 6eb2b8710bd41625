#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind Text. Every operation answers a safe default until its behaviour is built.
class XS_LocalImText : public XS_LocalImMessage<XS_ImText>
{
    Q_OBJECT
public:
    explicit XS_LocalImText(QObject* parent = nullptr);
    ~XS_LocalImText() override;

    XS_ImTextInfo getTextInfo() override;
};
typedef QSharedPointer<XS_LocalImText> XS_LocalImTextSP;
