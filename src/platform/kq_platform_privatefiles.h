#pragma once

#include <QFileDevice>
#include <QString>

class QFile;
class QSaveFile;

// Folders and files of the user's data are the user's alone whatever the umask: folders 0700,
// files 0600, so that a copy taken out of the private data folder (or the folder moved) keeps
// them private.
namespace KQ_Platform_PrivateFiles {

constexpr QFileDevice::Permissions FileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions FolderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the folder and its missing parents, each one it makes 0700; folders already there keep
// their mode. True when path is a folder afterwards.
bool makeDir(const QString& path);
// Opens the file; one it creates is made 0600, and one it opens for writing loses the group's
// and others' rights. Opened for writing, a link at its name is removed first, never written through.
bool open(QFile& file, QIODevice::OpenMode mode);
// Opens the save file, whose new content is 0600 when it replaces the name.
bool open(QSaveFile& file, QIODevice::OpenMode mode);
// Takes the group's and others' rights away from the file or folder at path (not through a link).
void restrict(const QString& path);

} // namespace KQ_Platform_PrivateFiles
