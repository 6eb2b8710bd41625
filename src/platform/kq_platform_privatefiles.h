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
//
// The one rule for links, kept by every writer: the data folder is the user's alone (0700), so a
// symbolic link in it is the user's own choice (the world moved to another disk, a settings file
// kept by a dotfile manager, the received files on a bigger disk). It is read and written through
// and stays a link: a write lands in what it points to, which keeps the safety of a file the
// client makes (0600, written whole where it is written whole). Care is left for what a link can
// say that the user did not mean: one pointing nowhere makes its file (or folder) where it points
// when the folder there exists, and fails otherwise; one that loops, or leads to a folder where a
// file is written, fails; one of another user's (planted in a folder others can write, outside
// the data folder) is never followed. The keys are apart (KQ_Platform_SecretBox): a key is read
// through a link but made whole under its own name, never written through one.
namespace KQ_Platform_PrivateFiles {

constexpr QFileDevice::Permissions FileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions FolderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Where a write at path lands: path itself, or the name the links standing at it lead to (each
// read from its own folder), which may not exist yet. "" when nothing may be written there, with
// why (for the log): the links loop, one is another user's, or the last points into a folder
// that does not exist.
QString target(const QString& path, QString* why = nullptr);
// Where path leads once every link on the way to it is followed, its folders' too (each read from
// its own folder): the path of the file or folder, or of the name not there yet in a folder that
// is. "" when nothing of the user's may be there, with why (for the log): a link on the way is
// another user's, the links loop, or a folder on the way does not exist.
QString resolved(const QString& path, QString* why = nullptr);
// Whether path leads to a plain file of the user's own, reached through no link of another
// user's: the file the client wrote for the user is still there, not something another user has
// put at its name since (a link of theirs, a file of theirs), which is never opened for the user.
bool isOwnFile(const QString& path);
// Why what path leads to takes no file the client reads or writes whole (for the log): the links
// at its name lead nowhere usable (target()), or to a folder, a pipe, a device, which a read would
// wait on or which no save can replace. "" for a file, or for nothing yet (the first write makes it).
QString notAFile(const QString& path);
// Makes the folder and its missing parents, each one it makes 0700; folders already there keep
// their mode. A link on the way to a folder is followed; one pointing nowhere has its folder made
// where it points when the folder above that exists. Anything else found at a folder's name (a
// file, a link to one) is left as it is. True when path is a folder afterwards.
bool makeDir(const QString& path);
// Opens the file; one it creates is made 0600, and one it opens for writing loses the group's
// and others' rights. Opened for writing, a link at its name is written through when target()
// allows it; false otherwise.
bool open(QFile& file, QIODevice::OpenMode mode);
// Opens the save file for the file a link at its name leads to (target(); the save file's name
// becomes that file's), so that the commit replaces that file whole and the link stays; the new
// content is 0600.
bool open(QSaveFile& file, QIODevice::OpenMode mode);
// Writes the picture at path in the format ("PNG") through writeWhole(): 0600, replaced whole or
// not at all. False when it could not be written.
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
