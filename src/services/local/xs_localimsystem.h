#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of the system chat. A group verification message ("kind||groupId||groupName||
// state[||reqAccount||reqName||info]") is answered through the group service, which holds the
// one state of invitations and join requests; the answer's result comes back on this message and
// a success turns the state field to "0" (accepted) or "1" (refused). Only a pending ("2") message
// of the right kind can be answered: anything else is refused with result 1.
class XS_LocalImSystem : public XS_LocalImMessage<XS_ImSystem>
{
    Q_OBJECT
public:
    explicit XS_LocalImSystem(QObject* parent = nullptr);
    ~XS_LocalImSystem() override;

    XS_ImSystemInfo getSystemInfo() override;
    void acceptInvitation() override;
    void rejectInvitation() override;
    void acceptRequest(const QString& account) override;
    void rejectRequest(const QString& account) override;

private:
    enum Answer { AcceptInvitation, RejectInvitation, AcceptRequest, RejectRequest };
    // The fields of a pending group verification of the wanted kind ("0" invitation, "1" request),
    // empty when this message is none.
    QStringList pending(const QString& kind);
    void answer(Answer what, const QString& account);
    // Stores the new state ("0" or "1") after a successful answer.
    void settle(const QString& state);
    void emitResult(Answer what, int result);
    void postResult(Answer what, int result);
};
typedef QSharedPointer<XS_LocalImSystem> XS_LocalImSystemSP;
