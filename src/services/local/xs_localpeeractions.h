#pragma once

#include "xs_localcallcall.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class XS_LocalPeerCommand;

// What the peer console's commands do: each checks its arguments against the world (who, which
// call, which chat) and then plays the other side through the control object. A command that is
// refused changes nothing and says why.
class XS_LocalPeerActions
{
public:
    struct Answer
    {
        bool ok = false;
        QString text;
    };

    static Answer run(const XS_LocalPeerCommand& command);

private:
    explicit XS_LocalPeerActions(const XS_LocalPeerCommand& command);
    Answer dispatch();

    // ---- Arguments ----
    // A person of the directory with an account of the service, by account (any accepted form),
    // name or nickname; "" and m_error when none, several or the signed-in user.
    QString person(const QString& any);
    // As person, or else any telephone number.
    QString personOrNumber(const QString& any);
    QStringList people(const QStringList& any, const QStringList& notThese);
    // The user's call with that peer that has not ended; null and m_error when none.
    XS_LocalCallCallSP callWith(const QString& peer);
    // The id of what the query finds (rows of "id", the query binding :w to the name or id wanted):
    // an exact id first, else the one row of that name; "" when none, "" and m_error (the ids
    // listed) when several carry the name.
    QString byIdOrName(const QString& any, const QString& sql, const QVariantMap& binds, const QString& what);
    // A multi-party chat the user is a member of, by id or subject; "" and m_error when not.
    QString multiChat(const QString& any);
    // A chat group by id or name; "" and m_error when none or several.
    QString chatGroup(const QString& any);
    QString presenceName(int status) const;

    Answer fail(const QString& why) const;
    Answer failed() const;
    static Answer done(const QString& what);

    // ---- Commands ----
    Answer listPeople();
    Answer listCalls();
    Answer listChats();
    Answer listWindows();
    // The files WHO offered the user, oldest first, as WHO's own client tells how each stands:
    // the time, the name and sending, offered (waiting for the user), taken, failed (timed out,
    // or not sent), refused or cancelled.
    Answer listFiles();
    Answer message(int msgType);
    Answer call();
    Answer answerCall(int how);
    Answer holdCall(bool hold);
    Answer network();
    Answer escalate();
    Answer multichat();
    Answer changeMembers(bool join);
    Answer groupInvite();
    Answer joinRequest();
    Answer answerInvitation(bool accept);
    Answer answerRequest(bool accept);
    Answer announce();
    Answer confInvite();
    Answer confCall();
    Answer presence();
    Answer signature();
    Answer typing();

    const XS_LocalPeerCommand& m_command;
    QString m_owner;
    QString m_error;
};
