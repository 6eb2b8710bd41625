#pragma once

#include <QString>
#include <QStringList>

// The process from start to end: prepares the process and the user interface, starts the
// services, hands over to the composition root and the login, runs the event loop and takes
// everything down in a fixed order. Returns 0 when another instance runs and shows its window, -1
// when one holds the data folder without answering or its lock file cannot be opened (the user is
// told) or a service fails to start, else the event loop's exit code.
int runApplication(int argc, char* argv[]);

// Whether another instance of the client runs for this user (takes the lock when not); false
// without a single-instance object.
bool isAlreadyRunning();

// How a start ends up with the data folder's single-instance lock.
enum class InstanceStart {
    // This process holds the lock (or the folder lets none be made, which the start-up tells later).
    Runs,
    // A client holding it answered and shows its window: this start ends.
    HandedOver,
    // A process holds it and neither answered nor let it go in time (a client frozen or stopped,
    // another program keeping the lock file): the user is told, and this start ends.
    HeldWithoutAnswer,
    // The lock file in the data folder cannot be opened (another user's that this user may
    // neither read nor write): nothing would keep a second client off the folder, so the user is
    // told which file and why, and this start ends.
    LockFileUnusable,
};

// Whether this process may run as the one client of the data folder. A client holding the lock
// is asked to show its window, and once it answers this start ends. One that does not answer is
// ending (or not listening yet): its lock is waited for, for waitMs at most, asking again now and
// then. A process started by a logout waits for the ending one's lock before it asks.
InstanceStart takeInstanceLock(const QString& dataDir, bool afterLogout, int waitMs = 20000);

// 1 when the process was started by a logout (its only argument is exactly "logout_login"),
// else 0. arguments as QCoreApplication::arguments() gives them, the program first.
int restartFlagOf(const QStringList& arguments);

// The application name for the configured one: "Ferlo" becomes "trelvane".
QString applicationNameFor(const QString& configuredName);

// The translation file of a language under res/lang/.
QString translationFileFor(const QString& language);

// The resource bundles, relative to the application directory, in the order of registration.
QStringList resourceBundleNames();

// The application-wide style sheets for a language, in order: the language's login and menu
// sheets (none for a language without them), then the common ones.
QStringList styleSheetNamesFor(const QString& language);

// The text of those sheets appended without separator; a missing sheet adds nothing.
QString assembleStyleSheet(const QString& language);

// Registers every type that crosses a string connection or a queued connection under the
// spelling the signatures use. Once per process is enough; more do no harm.
void registerConnectionTypes();
