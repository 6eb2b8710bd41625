#pragma once

#include "xs_im.h"
#include "xs_localcallcall.h"

#include <QObject>
#include <QString>

#include <optional>

// The scripted other users of the simulated service: a peer answers a chat message, takes a file,
// takes or refuses a call, agrees to video, joins a conference the user calls it into and accepts
// an invitation to a chat group. While the
// user is signed in the colleagues also live a little: now and then a contact's presence changes,
// a while after sign-in a contact says hello and later one calls (and hangs up when nobody
// answers, or after a short talk).
//
// Off unless turned on, so that tests decide every event themselves: the control object's choice
// wins, then the environment variable KQ_SCRIPTED_PEERS ("1" on, "0" off; the tests set "0"),
// then the world file ("scriptedPeers"; the shipped demo world turns them on). A peer's time to
// react is the delay of its operation ("XS_LocalPeers::reply", "XS_LocalPeers::answer",
// "XS_LocalPeers::join"); a world that turns them on gets a human one.
class XS_LocalPeers : public QObject
{
    Q_OBJECT
public:
    static XS_LocalPeers* instance();

    bool isEnabled();
    // Overrides the environment's and the world's choice until another world is opened; the
    // peers then only react to the user (the colleagues' life stops).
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
    // The user invited these people into a chat group: those online accept as they take a call,
    // those away a while later (laterMs), busy and offline ones leave the invitation open.
    void invited(const QString& groupId, const QStringList& accounts);

    // The pace of the colleagues' life (tests of it; the demo keeps the defaults): the first
    // presence change, hello and call come that long after sign-in, then presence changes follow
    // every presenceMs; a call rings ringMs and a talk lasts talkMs; an away colleague answers an
    // invitation laterMs after it.
    struct Pace
    {
        int presenceMs = 45000;
        int helloMs = 20000;
        int callMs = 60000;
        int ringMs = 30000;
        int talkMs = 40000;
        int laterMs = 20000;
    };
    // Kept for every later sign-in; setting it does not make the peers.
    static void setPace(const Pace& pace);

private:
    XS_LocalPeers();
    // Presence status of an account (4 offline when unknown).
    int status(const QString& account);
    void worldOpened();
    void accountChanged(const QString& account);
    // The life of the colleagues of the signed-in user.
    void startLife();
    void stopLife();
    void changeSomePresence();
    void sayHello();
    void callTheUser();
    // The query of the user's contacts who have an account of the directory (messaging: of the
    // service, so that they chat and call), each row giving the columns, in that order.
    static QString contactsQuery(bool messaging, const QString& columns, const QString& order);
    // Those who chat that are online or away, each once; the next of them.
    QStringList reachableContacts();
    QString reachableContact();

    std::optional<bool> m_override;
    bool m_paced = false;
    static Pace& pace();
    QObject* m_life = nullptr;   // parent of the life's timers; gone when the life stops
    int m_lifeStep = 0;
};
