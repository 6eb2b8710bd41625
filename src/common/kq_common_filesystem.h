#pragma once

#include <QString>
#include <QStringList>

// Every directory and file location of the client. Two roots: the application directory (what
// the build lays out: res/, AppConfig/, workdir/) and the data directory (per-user writable
// data: settings, logs, dumps, received files). Directories are created on demand.

// The data directory, not created: the user's data folder + "/Calvrenna", or the home folder
// itself when there is no data folder. Forward slashes.
QString getDataRootPath();

// The application directory: $KQ_APP_DIR when set (tests), else the executable's folder.
QString getAppDirPath();

// The data directory, created (mode 0700) when missing, with native separators.
QString getAppDataDirPath();

// The per-machine settings file: data directory + "/appcfg.ini".
QString getAppCfgPath();

// Whether an account may name a folder under "Userconf": not empty, not "." or "..", and no
// "/", "\" or control character. Every per-account path function refuses other accounts ("").
bool isPlainAccount(const QString& account);

// data directory + "/Userconf/" + account, created (through a link of the user's at its name);
// "" for a refused account or when the folder cannot be created.
QString getUserDirPath(const QString& account);

// getUserDirPath(account) + "/user.ini"; "" when that is "".
QString getUserIniPath(const QString& account);

// getUserDirPath(account) + "/record", created; "" when either cannot be had.
QString getUserRecordDirPath(const QString& account);

// The shipped customisation file: application directory + "/AppConfig/kqconfig.ini".
QString getCustomConfigPath();

// data directory + "/recv/", created (a failure is ignored).
QString getRecvDir();

// data directory + "/Userconf/" + account + "/", created (a failure is ignored); "" for a
// refused account.
QString getUserConfDir(const QString& account);

// An account keeps one folder under "Userconf" (its "user.ini", avatars and call recordings),
// named after the account as the login service names it ("+375291000001"): the signed-in account
// in that form; "" while nobody is signed in.
QString getSignedInAccount();

// The names the account's folder may have: the account itself and, where earlier versions wrote
// avatars and recordings, its service number (the account without the country code). Only names
// every per-account path function accepts.
QStringList getAccountFolderNames(const QString& account, const QString& countryCode);

// data directory + "/send/", created (a failure is ignored).
QString getSendDir();

// Copies a file or a directory tree into the data directory: folders it makes are 0700 and the
// files it copies 0600. An existing destination file is replaced when overwrite is
// on and left alone (skipped, not a failure) when it is off. False when the source is missing,
// when source and destination are the same, or when some file or folder could not be copied
// (the rest is still copied).
bool copyDirectory(const QString& source, const QString& destination, bool overwrite);
