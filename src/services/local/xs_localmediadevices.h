#pragma once

#include <QList>
#include <QString>

// The devices the backend offers as the call service's: the machine's microphones, speakers and
// cameras (through the platform's media devices, loaded the first time a list is asked for), or,
// for each kind the world file names devices of, the world's fake ones instead (a test's or a
// demo's machine; a fake camera films a generated picture with its name, a fake microphone's
// level is the world's micLevel, a fake speaker plays nothing). The devices chosen for calls are
// kept in the world, so that they last across sessions. GUI thread only.
class XS_LocalMediaDevices
{
public:
    enum Kind { Microphone, Speaker, Camera };

    struct Device
    {
        QString id;
        QString name;
        bool fake = false;
    };

    // True when the world names the devices of the kind (fakes in place of the machine's).
    static bool fromWorld(Kind kind);
    // In the machine's (or the world's) order.
    static QList<Device> list(Kind kind);
    static Device byName(Kind kind, const QString& name);
    static Device byId(Kind kind, const QString& id);

    // The device chosen for calls: the one last chosen while it is present, else the first.
    static Device chosen(Kind kind);
    static void choose(Kind kind, const QString& id);
};
