#pragma once

#include <QString>

// Starting the client when the user logs in. The settings model reads and writes it; tests
// install a replacement with setInstance().
class KQ_Platform_AutoStart
{
public:
    virtual ~KQ_Platform_AutoStart();

    // The program that is started at log-in; empty when there is no entry.
    virtual QString program() const = 0;
    // Starts program at log-in from now on; false when the entry could not be written.
    virtual bool setProgram(const QString& program) = 0;
    // No start at log-in; nothing happens when there is no entry.
    virtual void remove() = 0;

    // The one in use: the XDG autostart entry unless a test installed another.
    static KQ_Platform_AutoStart* instance();
    // Not owned; nullptr goes back to the XDG entry.
    static void setInstance(KQ_Platform_AutoStart* autoStart);
};
