#pragma once

#include <linux/capability.h>

class QProcess;

// The rights of an ordinary user, for tests of files the user cannot read or write: a file's mode
// binds the superuser (as which the tests may run) no more than it binds anyone with the
// capabilities to read, write and search any file (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), nor
// does the sticky bit of a shared folder keep another user's file there from one who may act as
// any file's owner (CAP_FOWNER). While
// an object lives, the calling thread acts without them, as the user would; they come back at its
// end. For a process the test starts, forChild() takes them away for good before it runs.
// Nothing changes for a test that does not run as the superuser: the modes bind it already.
class KqPlainUser
{
public:
    KqPlainUser();
    ~KqPlainUser();
    KqPlainUser(const KqPlainUser&) = delete;
    KqPlainUser& operator=(const KqPlainUser&) = delete;

    // False when the rights could not be given up: a file's mode would not bind this thread.
    bool isSet() const { return m_set; }

    // The process, once started, runs without those capabilities (nothing happens when the test
    // is no superuser).
    static void forChild(QProcess& process);

private:
    __user_cap_data_struct m_before[_LINUX_CAPABILITY_U32S_3]{};
    bool m_changed = false;
    bool m_set = false;
};
