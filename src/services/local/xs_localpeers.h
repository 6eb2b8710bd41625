#pragma once

#include "xs_im.h"
#include "xs_localcallcall.h"

#include <QObject>
#include <QString>

#include <optional>

// The scripted other users of the simulated service: a peer answers a chat message, takes a file,
// takes or refuses a call, agrees to video and joins a conference the user calls it into. Off unless
// the world file ("scriptedPeers") or the control object turns it on, so that tests decide every
// event themselves. A peer's time to react is the delay of its operation ("XS_LocalPeers::reply",
// "XS_LocalPeers::answer", "XS_LocalPeers::join"); the demo world sets a human one.
class XS_LocalPeers : public QObject
{
    Q_OBJECT
public:
    static XS_LocalPeers* instance();

    bool isEnabled();
    // Overrides the world's choice until another world is opened.
    void setEnabled(bool on);

    // The user sent something a peer reacts to.
    void messageSent(const QString& owner, int chatKind, const QString& chatId, const QString& msgId, const QString& text);
    void fileSent(const QString& owner, const QString& chatId, const XS_ImMessageSP& message);
    void callPlaced(const XS_LocalCallCallSP& call);
    void videoRequested(const XS_LocalCallCallSP& call);
    // A conference started or the user joined it: the people called come in.
    void conferenceStarted(const QString& confId);
    void conferenceJoined(const QString& confId);
    void participantCalled(const QString& confId, const QString& account);

private:
    XS_LocalPeers();
    // Presence status of an account (4 offline when unknown).
    int status(const QString& account);
    void worldOpened();

    std::optional<bool> m_override;
    bool m_paced = false;
};
