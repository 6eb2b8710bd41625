#pragma once

#include "xs_presence.h"

#include <QSharedPointer>

// The local signed-in user's own presence. Every operation answers a safe default until its behaviour is built.
class XS_LocalPresMyPresence : public XS_PresMyPresence
{
    Q_OBJECT
public:
    explicit XS_LocalPresMyPresence(QObject* parent = nullptr);
    ~XS_LocalPresMyPresence() override;

    XS_PresMyData getMyData() override;
    int uploadMyInfo(int field, const QString& value) override;
};
typedef QSharedPointer<XS_LocalPresMyPresence> XS_LocalPresMyPresenceSP;
