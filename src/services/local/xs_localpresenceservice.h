#pragma once

#include "xs_presence.h"

#include <QHash>
#include <QSharedPointer>
#include <QWeakPointer>

class XS_LocalPresContactPresence;
class XS_LocalPresMyPresence;

// The local presence service. Presence lives in the world (table presence, remark names per user
// in presence_remarks); every account of the directory has a presence object, one per account
// while anybody holds it, so that a change reaches every holder. The own presence object exists
// only while an account is signed in.
class XS_LocalPresenceService : public XS_PresenceService
{
    Q_OBJECT
public:
    explicit XS_LocalPresenceService(QObject* parent = nullptr);
    ~XS_LocalPresenceService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalPresenceService> active();

    XS_PresContactPresenceSP getPresence(const QString& accountOrNumberOrUri) override;
    XS_PresMyPresenceSP getMyPresence() override;
    void acceptAddRequest(const QString& account) override;

    // The current record of an account as the signed-in user sees it (remark name included).
    static XS_PresData presData(const QString& account);
    // The signed-in user's own record; an empty record when nobody is signed in.
    static XS_PresMyData myData();

    // Posted under op: the account's record changed in the world (service, object and group signals).
    void postChanged(const QString& op, const QString& account);
    // Posted under op: the own record changed in the world.
    void postMyChanged(const QString& op);
    // Posted under op: the subscription to account's presence was answered.
    void postAddResult(const QString& op, const QString& account, ZELQ_ULONG result);
    // Posted under op: somebody asks to watch the user's presence.
    void postAddRequest(const QString& op, const QString& account);
    // Posted under op: a friend came online (tone on the account's presence object).
    void postFriendOnline(const QString& op, const QString& account);

private:
    QSharedPointer<XS_LocalPresContactPresence> liveObject(const QString& account) const;
    void emitChanged(const QString& account);

    QHash<QString, QWeakPointer<XS_LocalPresContactPresence>> m_objects;
    QSharedPointer<XS_LocalPresMyPresence> m_my;
};
typedef QSharedPointer<XS_LocalPresenceService> XS_LocalPresenceServiceSP;
