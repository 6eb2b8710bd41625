#pragma once

#include <QCoreApplication>
#include <QString>

class QUrl;

// Opens what the desktop opens for the client (a received file, its folder, a folder, a web link)
// and, when the machine has no program for it (no xdg-open, no browser, no file manager), tells the
// user so in the client's message box, with where the file or folder is, instead of doing nothing.
class KQ_Common_Opener
{
    Q_DECLARE_TR_FUNCTIONS(KQ_Common_Opener)

public:
    // A file with the desktop's program for it.
    static bool openFile(const QString& path);
    // The file shown in its folder by the file manager.
    static bool showInFolder(const QString& path);
    // A folder of the machine.
    static bool openFolder(const QString& folder);
    // A web page in the browser; an address that may carry a secret (a sign-in token) is not
    // shown when it cannot be opened.
    static bool openLink(const QUrl& url, bool showAddress = true);
    // A folder that could not be made: the user is told which.
    static void tellFolderNotMade(const QString& folder);

private:
    static void tell(const QString& text);
};
