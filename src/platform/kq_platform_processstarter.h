#pragma once

#include <QString>
#include <QStringList>

// Starts another program that lives on by itself (the restart after logout). Tests install a
// replacement with setInstance().
class KQ_Platform_ProcessStarter
{
public:
    virtual ~KQ_Platform_ProcessStarter();

    // Starts program with exactly these arguments, detached; false when it could not start.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // The one in use: QProcess unless a test installed another.
    static KQ_Platform_ProcessStarter* instance();
    // Not owned; nullptr goes back to QProcess.
    static void setInstance(KQ_Platform_ProcessStarter* starter);
};
