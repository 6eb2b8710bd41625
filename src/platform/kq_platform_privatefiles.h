#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

class QDateTime;
class QFile;
class QImage;
class QSaveFile;

// Folders and files of the user's data are the user's alone whatever the umask: folders 0700,
// files 0600, so that a copy taken out of the private data folder (or the folder moved) keeps
// them private.
namespace KQ_Platform_PrivateFiles {

constexpr QFileDevice::Permissions FileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions FolderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The one rule for every file the client writes: a link at its name is never followed. A link
// there (planted to point a write at another of the user's files) is removed, what it points to
// left as it is, so that the write that follows makes a file of the data folder's own. False when
// a link stands there still.
bool dropLink(const QString& path);
// Makes the folder and its missing parents, each one it makes 0700; folders already there keep
// their mode. True when path is a folder afterwards.
bool makeDir(const QString& path);
// The same for a folder of the client's own below root (the data directory), where the one rule
// holds for folders too: a link found at the name of path or of a folder between root and it is
// removed (what it points to is left as it is) and a folder of its own is made in its place;
// anything else there that is no folder is left as it is. True when path is then such a folder;
// a path not below root is refused.
bool makeDirIn(const QString& root, const QString& path);
// Opens the file; one it creates is made 0600, and one it opens for writing loses the group's
// and others' rights. Opened for writing, a link at its name is removed first (dropLink).
bool open(QFile& file, QIODevice::OpenMode mode);
// Opens the save file, whose new content is 0600 when it replaces the name: the name itself,
// never the file a link at it points to (dropLink).
bool open(QSaveFile& file, QIODevice::OpenMode mode);
// Writes the picture at path in the format ("PNG") through open(QSaveFile): 0600, the name
// replaced whole, never a file a link at it points to. False when it could not be written.
bool saveImage(const QImage& image, const QString& path, const char* format);
// Keeps a file that was found damaged aside, untouched, for the user: renames it to
// "<name>-damaged-<yyyyMMdd-hhmmss>.<suffix>" in the same folder (now's local time; a number is
// added when that name is taken), each companion (path + "-wal", say) with it under the new name
// + the same ending. The new path, or "" when it could not be renamed.
QString setAside(const QString& path, const QStringList& companions, const QDateTime& now);
// Takes the group's and others' rights away from the file or folder at path (not through a link).
void restrict(const QString& path);

// Writes all of data to the open file. A write the disk takes only in part (a full disk) is
// continued with the rest, so that the write that then fails is an error, never a shorter file.
// False when not all of it was written.
bool writeAll(QFileDevice& file, const QByteArray& data);
// Writes data at path whole or not at all: into a new file beside it (through open(QSaveFile)),
// every write checked, flushed to the disk and closed, then renamed over path. On any failure
// (a full disk) the new file is removed and path is left as it was. False then.
bool writeWhole(const QString& path, const QByteArray& data);

} // namespace KQ_Platform_PrivateFiles
