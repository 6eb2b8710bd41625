#pragma once

#include "xs_presence.h"

#include <QSharedPointer>

// The local presence of one other user. Every operation answers a safe default until its behaviour is built.
class XS_LocalPresContactPresence : public XS_PresContactPresence
{
    Q_OBJECT
public:
    explicit XS_LocalPresContactPresence(QObject* parent = nullptr);
    ~XS_LocalPresContactPresence() override;

    XS_PresData getData() override;
    void setRemarksName(const QString& name) override;
};
typedef QSharedPointer<XS_LocalPresContactPresence> XS_LocalPresContactPresenceSP;
