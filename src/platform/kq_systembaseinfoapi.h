#pragma once

#include <QString>

// The single-instance lock behind the client's start-up: a named lock that one process of the
// user holds while it runs. One process-wide object, installed by start-up (tests install their
// own) and freed by destroyInstance().
class KQ_SystemBaseInfoApi
{
public:
    virtual ~KQ_SystemBaseInfoApi();

    // Tries to take the lock called name. True when another process holds it (nothing is held
    // then); false when this object now holds it, or when the lock could not be made at all
    // (that counts as no other instance running; lockFileError() tells whether the start may go on).
    virtual bool isInstanceRunning(QString name) = 0;
    // Gives up the lock held, if any.
    virtual void releaseInstance() = 0;
    // Why the last isInstanceRunning() took no lock although the folder lets one be made: the
    // error (errno) of opening the lock file, which then stops the start. 0 when the lock was
    // taken, another holds it, or the folder itself cannot be written (the start-up tells that).
    virtual int lockFileError() const;

    // The object installed, null when none.
    static KQ_SystemBaseInfoApi* getInstance();
    // Takes ownership; a previous object is freed (its lock released first).
    static void setInstance(KQ_SystemBaseInfoApi* api);
    // Frees the object (releasing its lock) and leaves none installed.
    static void destroyInstance();
};
