#pragma once

#include "xs_presence.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

// The presence of one other user, read from the world on each call.
class XS_LocalPresContactPresence : public XS_PresContactPresence, public QEnableSharedFromThis<XS_LocalPresContactPresence>
{
    Q_OBJECT
public:
    explicit XS_LocalPresContactPresence(const QString& account = QString(), QObject* parent = nullptr);
    ~XS_LocalPresContactPresence() override;

    QString account() const;

    XS_PresData getData() override;
    // Stores the signed-in user's name for the person ("" removes it); answer sigSetRemarksNameRst.
    void setRemarksName(const QString& name) override;

    // For the service: emits on this object (called from delivered answers only).
    void emitChanged(const XS_PresData& data);
    void emitFriendOnline();

private:
    QString m_account;
};
typedef QSharedPointer<XS_LocalPresContactPresence> XS_LocalPresContactPresenceSP;
