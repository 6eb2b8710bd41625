#pragma once

#include "xs_presence.h"

#include <QSharedPointer>

// The signed-in user's own presence. It belongs to one session: after the account changes it
// refuses uploads.
class XS_LocalPresMyPresence : public XS_PresMyPresence
{
    Q_OBJECT
public:
    explicit XS_LocalPresMyPresence(const QString& account, QObject* parent = nullptr);
    ~XS_LocalPresMyPresence() override;

    QString account() const;

    XS_PresMyData getMyData() override;
    // Fields 0 signature, 1 display name, 4 status (decimal 0..255), 5 avatar path; 0 = sent,
    // 1 = refused at once (no session, unknown field, bad status).
    int uploadMyInfo(int field, const QString& value) override;

    // For the service: emits on this object (called from delivered answers only).
    void emitChanged(const XS_PresMyData& data);

private:
    QString m_account;
};
typedef QSharedPointer<XS_LocalPresMyPresence> XS_LocalPresMyPresenceSP;
