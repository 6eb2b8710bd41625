#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one way the client writes a file at a place the user chose (a received file, a picture
// saved, the contact export, the import template, the upgrade package), however fast the names
// under it change while it writes:
// - the folder is looked up once, from "/" one name at a time, into a descriptor, and never again
//   by name. A link on the way is followed only when it is the user's own or the system's (root's);
//   another user's link, or anything else that is no folder, ends the walk;
// - what stands at the last name is judged relative to that descriptor: nothing, or a file of the
//   user's own, takes the file; a link of the user's own (or root's) is followed the same way, so
//   that the file it leads to is replaced whole and the link stays; another user's link or file is
//   never followed nor replaced; a folder, a pipe, a device, links that loop take nothing;
// - the bytes go into a new file of the user's alone (0600) made in that folder, unnamed where the
//   file system allows it (else under a short hidden name, made exclusively, never through a link),
//   and reach the name at the commit: where nothing stood, by a step that never replaces, so that
//   whatever appeared meanwhile is judged again and never followed; where the user's file stood, by
//   a rename over it, which never follows the last name either.
// Whole at its name, or not there at all: a write that fails anywhere, or an object that goes
// uncommitted (the client killed), leaves what was at the name as it was and nothing under any
// other name.
class KQ_Platform_ChosenFile
{
public:
    // As the kernel counts them: past this many links in one path it is taken for a loop.
    static constexpr int MaxLinks = 40;

    // Why nothing was written, as the user is told it.
    enum class Failure {
        None,
        NoFolder,      // the folder is not there, or something else stands at a folder's name
        OthersOwn,     // another user's link or file at the name, or their link on the way
        InvalidName,   // a folder, a pipe, a device or links that loop at the name
        NameTooLong,   // a name longer than the file system takes
        NotWritable,   // no right to write in the folder, or a read-only disk
        NoSpace,       // the disk (or the user's quota) is full
        Other,
    };
    // Whether folders missing on the way are made (0700), for the folders the client keeps
    // (the settings' receive folder): a link of the user's own pointing nowhere has its folder made
    // where it points, when the folder above that is there. A path the user typed is taken as it
    // stands: a folder that is not there is a failure (NoFolder).
    enum class Folders { MustExist, Made };

    // What a write at a path would meet, without writing.
    struct Judgement
    {
        Failure failure = Failure::None;
        QString detail;          // for the log
        QString target;          // where the file would land: the folder reached, and the name the links lead to
        bool replaces = false;   // a file of the user's own stands there, to be replaced whole
    };

    explicit KQ_Platform_ChosenFile(const QString& path, Folders folders = Folders::MustExist);
    ~KQ_Platform_ChosenFile();
    KQ_Platform_ChosenFile(const KQ_Platform_ChosenFile&) = delete;
    KQ_Platform_ChosenFile& operator=(const KQ_Platform_ChosenFile&) = delete;

    // Resolves the folder, judges the name and makes the new file. False with failure() set.
    bool open();
    // Appends all of bytes (a write the disk takes only in part is continued). False on failure;
    // the file is then given up and commit() fails.
    bool write(const QByteArray& bytes);
    // Flushes the new file to the disk and gives it the name. False on failure, nothing then at
    // the name but what was there.
    bool commit();

    Failure failure() const { return m_failure; }
    QString detail() const { return m_detail; }
    QString path() const { return m_path; }
    // Where the file lands (see Judgement::target), once opened.
    QString target() const { return m_target; }

    // Writes bytes at path whole or not at all. False on failure, with why when asked.
    static bool writeWhole(const QString& path, const QByteArray& bytes, Failure* why = nullptr, Folders folders = Folders::MustExist);
    // What a write of size bytes at path would meet (NotWritable and NoSpace as they stand now).
    static Judgement judge(const QString& path, qint64 size = 0);
    // Makes the folder at path and those missing on the way (see Folders::Made). False when it is
    // no folder afterwards, with why when asked.
    static bool makeFolder(const QString& path, QString* why = nullptr);
    // Where path leads once every link of the user's own (or root's) on the way and at its name is
    // followed, each read from the folder it stands in: the file or folder there, or the name not
    // there yet in a folder that is. "" with why when a link is another user's, the links loop, or
    // a folder on the way is not there.
    static QString resolved(const QString& path, QString* why = nullptr);
    // Whether path leads (as resolved()) to a plain file of the user's own.
    static bool isOwnFile(const QString& path);

    // Where a write has got to, for tests that change the names between a check and its use.
    enum class Step { FolderResolved, NameJudged };
    using StepHook = std::function<void(Step, const QString& path)>;
    static void setStepHook(StepHook hook);

private:
    bool fail(Failure failure, const QString& detail);
    bool failErrno(int error, const QString& what);
    void discard();

    QString m_path;
    Folders m_folders;
    Failure m_failure = Failure::None;
    QString m_detail;
    QString m_target;
    int m_folder = -1;         // the folder reached, O_PATH
    QByteArray m_name;         // the name in it
    int m_file = -1;           // the new file
    QByteArray m_tempName;     // its hidden name, where it could not be made unnamed
    bool m_replaces = false;
    bool m_committed = false;
};
