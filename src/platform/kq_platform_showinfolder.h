#pragma once

#include <QString>

// Shows a file in its folder in the desktop's file manager, the file selected where the file
// manager can select it. No command line is ever built from the path. Tests install a
// replacement with setInstance().
class KQ_Platform_ShowInFolder
{
public:
    virtual ~KQ_Platform_ShowInFolder();

    // Asks the file manager to show the file; false when nothing was asked (an empty path).
    // A missing file still opens its folder when that exists.
    virtual bool show(const QString& filePath) = 0;

    // The one in use: the freedesktop file-manager interface on the session bus, else the
    // folder opened through QDesktopServices, unless a test installed another.
    static KQ_Platform_ShowInFolder* instance();
    // Not owned; nullptr goes back to the desktop's.
    static void setInstance(KQ_Platform_ShowInFolder* replacement);
};
