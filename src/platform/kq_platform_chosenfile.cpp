#include "kq_platform_chosenfile.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {

using Failure = KQ_Platform_ChosenFile::Failure;

// How often the last step is tried again when what it met went away meanwhile.
constexpr int kTries = 4;

KQ_Platform_ChosenFile::StepHook& stepHook()
{
    static KQ_Platform_ChosenFile::StepHook hook;
    return hook;
}

void reached(KQ_Platform_ChosenFile::Step step, const QString& path)
{
    if (stepHook())
        stepHook()(step, path);
}

// A descriptor, closed with its holder.
class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd)
        : m_fd(fd)
    {
    }
    Fd(Fd&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Fd& operator=(Fd&& other) noexcept
    {
        reset(std::exchange(other.m_fd, -1));
        return *this;
    }
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// A folder reached: its descriptor, and its path as the walk has found it ("" for the root).
struct Folder
{
    Fd fd;
    QByteArray path;
};

// A name to walk through; mayMake: made (0700) when missing, where folders are made at all.
struct Part
{
    QByteArray name;
    bool mayMake = false;
};

// The walk of one path: whether it makes folders, the links followed so far (one count for the
// whole path, as the kernel keeps it) and why it ended.
struct Walk
{
    bool make = false;
    int links = 0;
    Failure failure = Failure::None;
    QString detail;

    bool fail(Failure why, const QString& text)
    {
        failure = why;
        detail = text;
        return false;
    }
};

QString shown(const QByteArray& path)
{
    return path.isEmpty() ? QStringLiteral("/") : QFile::decodeName(path);
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What an error of the system means to the user.
Failure failureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Failure::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return Failure::NotWritable;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Failure::NoSpace;
    case ENAMETOOLONG:
        return Failure::NameTooLong;
    default:
        return Failure::Other;
    }
}

// Neither the user's own nor the system's: another user's, who can have put it only in a folder
// others can write.
bool isOthers(const struct stat& info)
{
    return info.st_uid != ::geteuid() && info.st_uid != 0;
}

bool openRoot(Walk& walk, Folder& at)
{
    at.fd.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    at.path.clear();
    return at.fd.isOpen() || walk.fail(Failure::Other, QStringLiteral("/ cannot be opened: %1").arg(reason(errno)));
}

// The names of a path; the last may be made when made is Last, every one when All.
enum class Making { None, Last, All };
QList<Part> partsOf(const QByteArray& path, Making making)
{
    QList<Part> parts;
    for (const QByteArray& name : path.split('/')) {
        if (!name.isEmpty())
            parts.append({name, making == Making::All});
    }
    if (making == Making::Last && !parts.isEmpty())
        parts.last().mayMake = true;
    return parts;
}

// The text of the link whose own descriptor fd is: the link is never looked up again by name.
bool readLink(int fd, QByteArray* text)
{
    QByteArray buffer(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(fd, "", buffer.data(), size_t(buffer.size()));
    if (size <= 0 || size >= buffer.size())
        return false;
    buffer.truncate(size);
    *text = buffer;
    return true;
}

// Walks the names from the folder at, which becomes the folder they lead to. A folder goes on; a
// link of the user's own or root's is followed from the folder it stands in (or from "/"); another
// user's link, or anything else, ends the walk.
bool walkTo(Walk& walk, Folder& at, QList<Part> parts)
{
    while (!parts.isEmpty()) {
        const Part part = parts.takeFirst();
        if (part.name == ".")
            continue;
        // The folder's own parent, as the kernel takes it: where the links have led.
        if (part.name == "..") {
            Fd up(::openat(at.fd.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!up.isOpen())
                return walk.fail(failureOf(errno), QStringLiteral("the folder above %1: %2").arg(shown(at.path), reason(errno)));
            at.fd = std::move(up);
            at.path.truncate(qMax<qsizetype>(0, at.path.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = at.path + '/' + part.name;
        Fd fd(::openat(at.fd.get(), part.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.isOpen() && errno == ENOENT && walk.make && part.mayMake) {
            // mkdir() takes the umask off the mode, which can only take rights away. What stands
            // there afterwards, made here or meanwhile, is judged as anything found.
            if (::mkdirat(at.fd.get(), part.name.constData(), 0700) != 0 && errno != EEXIST)
                return walk.fail(failureOf(errno), QStringLiteral("%1 cannot be made: %2").arg(shown(next), reason(errno)));
            fd.reset(::openat(at.fd.get(), part.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        }
        if (!fd.isOpen()) {
            const int error = errno;
            return walk.fail(error == ENOENT || error == ENOTDIR ? Failure::NoFolder : failureOf(error),
                             QStringLiteral("%1: %2").arg(shown(next), reason(error)));
        }
        struct stat info{};
        if (::fstat(fd.get(), &info) != 0)
            return walk.fail(Failure::Other, QStringLiteral("%1: %2").arg(shown(next), reason(errno)));
        if (S_ISDIR(info.st_mode)) {
            at.fd = std::move(fd);
            at.path = next;
            continue;
        }
        if (!S_ISLNK(info.st_mode))
            return walk.fail(Failure::NoFolder, QStringLiteral("%1 is no folder").arg(shown(next)));
        if (isOthers(info))
            return walk.fail(Failure::OthersOwn, QStringLiteral("%1 is a link of another user's").arg(shown(next)));
        QByteArray text;
        if (++walk.links > KQ_Platform_ChosenFile::MaxLinks)
            return walk.fail(Failure::NoFolder, QStringLiteral("the links at %1 loop").arg(shown(next)));
        if (!readLink(fd.get(), &text))
            return walk.fail(Failure::NoFolder, QStringLiteral("the link at %1 cannot be read").arg(shown(next)));
        if (text.startsWith('/') && !openRoot(walk, at))
            return false;
        // Of a link pointing nowhere, only the folder it names is made: the folder above that
        // must be there (a disk not connected makes nothing).
        parts = partsOf(text, Making::Last) + parts;
    }
    return true;
}

// Follows the user's own (or root's) links at the name, each from the folder it stands in, to
// what the name leads to: at and name become that folder and name ("" for the folder itself,
// where a link leads to one by "." or ".."), found what stands there (st_mode 0 for nothing).
// Folders are never made on a link's way here.
bool follow(Walk& walk, Folder& at, QByteArray& name, struct stat* found)
{
    walk.make = false;
    for (;;) {
        *found = {};
        if (name == "." || name == "..") {
            if (!walkTo(walk, at, {{name, false}}))
                return false;
            name.clear();
        }
        if (name.isEmpty()) {
            if (::fstat(at.fd.get(), found) != 0)
                return walk.fail(Failure::Other, QStringLiteral("%1: %2").arg(shown(at.path), reason(errno)));
            return true;
        }
        const QByteArray path = at.path + '/' + name;
        Fd fd(::openat(at.fd.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.isOpen()) {
            if (errno == ENOENT)
                return true;
            return walk.fail(failureOf(errno), QStringLiteral("%1: %2").arg(shown(path), reason(errno)));
        }
        if (::fstat(fd.get(), found) != 0)
            return walk.fail(Failure::Other, QStringLiteral("%1: %2").arg(shown(path), reason(errno)));
        if (!S_ISLNK(found->st_mode))
            return true;
        if (isOthers(*found))
            return walk.fail(Failure::OthersOwn, QStringLiteral("%1 is a link of another user's").arg(shown(path)));
        QByteArray text;
        if (++walk.links > KQ_Platform_ChosenFile::MaxLinks)
            return walk.fail(Failure::InvalidName, QStringLiteral("the links at %1 loop").arg(shown(path)));
        if (!readLink(fd.get(), &text))
            return walk.fail(Failure::InvalidName, QStringLiteral("the link at %1 cannot be read").arg(shown(path)));
        if (text.startsWith('/') && !openRoot(walk, at))
            return false;
        QList<Part> parts = partsOf(text, Making::None);
        // A link to "dir/" names the folder itself.
        name = parts.isEmpty() || text.endsWith('/') ? QByteArray(".") : parts.takeLast().name;
        if (!walkTo(walk, at, parts)) {
            if (walk.failure == Failure::NoFolder)
                walk.detail = QStringLiteral("%1 points to %2, whose folder does not exist").arg(shown(path), QFile::decodeName(text));
            return false;
        }
    }
}

// The folder of path reached into at, its last name into name (links at it not followed yet).
bool reachFolder(const QString& path, bool make, Walk& walk, Folder& at, QByteArray& name)
{
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    const QByteArray encoded = QFile::encodeName(absolute);
    QList<Part> parts = partsOf(encoded, make ? Making::All : Making::None);
    // A path ending in "/" names a folder.
    name = parts.isEmpty() || encoded.endsWith('/') ? QByteArray(".") : parts.takeLast().name;
    walk.make = make;
    return openRoot(walk, at) && walkTo(walk, at, parts);
}

// Why what stands at a name takes no file the client writes there; None for nothing yet, or a
// file of the user's own.
Failure judgeFound(const struct stat& found, const QByteArray& path, QString* detail)
{
    if (found.st_mode == 0)
        return Failure::None;
    if (S_ISREG(found.st_mode)) {
        // Another user's file is theirs, also where the folder would let it be replaced.
        if (found.st_uid == ::geteuid())
            return Failure::None;
        *detail = QStringLiteral("%1 is another user's file").arg(shown(path));
        return Failure::OthersOwn;
    }
    if (S_ISLNK(found.st_mode)) {
        *detail = isOthers(found) ? QStringLiteral("%1 is a link of another user's").arg(shown(path))
                                  : QStringLiteral("a link stands at %1").arg(shown(path));
        return isOthers(found) ? Failure::OthersOwn : Failure::InvalidName;
    }
    *detail = S_ISDIR(found.st_mode) ? QStringLiteral("%1 is a folder").arg(shown(path))
                                     : QStringLiteral("%1 is no file (a pipe, a device)").arg(shown(path));
    return Failure::InvalidName;
}

// Where a write at path lands: the folder reached, the name, what stands there. The folder is
// found once; a test may change the names after each step.
bool place(const QString& path, bool make, bool hooked, Walk& walk, Folder& at, QByteArray& name, struct stat* found)
{
    {
        // Checked first: the user is told the name is too long, whatever else is wrong.
        const QByteArray encoded = QFile::encodeName(path);
        if (encoded.size() - encoded.lastIndexOf('/') - 1 > NAME_MAX)
            return walk.fail(Failure::NameTooLong, QStringLiteral("the name of %1 is too long").arg(path));
    }
    if (!reachFolder(path, make, walk, at, name))
        return false;
    if (hooked)
        reached(KQ_Platform_ChosenFile::Step::FolderResolved, path);
    if (!follow(walk, at, name, found))
        return false;
    QString detail;
    const Failure failure = judgeFound(*found, name.isEmpty() ? at.path : at.path + '/' + name, &detail);
    if (failure != Failure::None)
        return walk.fail(failure, detail);
    if (hooked)
        reached(KQ_Platform_ChosenFile::Step::NameJudged, path);
    return true;
}

// What stands at the name in the folder, the name not followed: st_mode 0 for nothing; false
// when it cannot be looked at.
bool lookAt(int folder, const QByteArray& name, struct stat* found)
{
    if (::fstatat(folder, name.constData(), found, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    *found = {};
    return errno == ENOENT;
}

QByteArray hiddenName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(".kq-");
    for (int i = 0; i < 8; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

} // namespace

KQ_Platform_ChosenFile::KQ_Platform_ChosenFile(const QString& path, Folders folders)
    : m_path(path)
    , m_folders(folders)
{
}

KQ_Platform_ChosenFile::~KQ_Platform_ChosenFile()
{
    discard();
    if (m_folder >= 0)
        ::close(m_folder);
}

void KQ_Platform_ChosenFile::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

bool KQ_Platform_ChosenFile::fail(Failure failure, const QString& detail)
{
    m_failure = failure;
    m_detail = detail;
    discard();
    return false;
}

bool KQ_Platform_ChosenFile::failErrno(int error, const QString& what)
{
    return fail(failureOf(error), QStringLiteral("%1: %2").arg(what, reason(error)));
}

void KQ_Platform_ChosenFile::discard()
{
    // An unnamed file goes with its descriptor; a named one is taken away by its name.
    if (m_file >= 0)
        ::close(m_file);
    m_file = -1;
    if (!m_tempName.isEmpty() && m_folder >= 0)
        ::unlinkat(m_folder, m_tempName.constData(), 0);
    m_tempName.clear();
}

bool KQ_Platform_ChosenFile::open()
{
    if (m_file >= 0 || m_committed || m_failure != Failure::None)
        return m_file >= 0;
    Walk walk;
    Folder at;
    QByteArray name;
    struct stat found{};
    if (!place(m_path, m_folders == Folders::Made, true, walk, at, name, &found))
        return fail(walk.failure, walk.detail);
    if (name.isEmpty())
        return fail(Failure::InvalidName, QStringLiteral("%1 is a folder").arg(shown(at.path)));
    m_folder = at.fd.release();
    m_name = name;
    m_target = shown(at.path + '/' + name);
    m_replaces = found.st_mode != 0;

    int file = ::openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (file < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a hidden name, made here and nowhere else.
        for (int tries = 0; file < 0 && tries < 16; ++tries) {
            m_tempName = hiddenName();
            file = ::openat(m_folder, m_tempName.constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0600);
            if (file < 0 && errno != EEXIST)
                break;
        }
        if (file < 0)
            m_tempName.clear();
    }
    if (file < 0)
        return failErrno(errno, QStringLiteral("no file can be made in %1").arg(shown(at.path)));
    m_file = file;
    // The user's alone, whatever the umask took away.
    ::fchmod(m_file, 0600);
    return true;
}

bool KQ_Platform_ChosenFile::write(const QByteArray& bytes)
{
    if (m_file < 0)
        return false;
    // A write the disk takes only in part is continued: the write that then fails is the error,
    // never a shorter file.
    const char* at = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t done = ::write(m_file, at, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return failErrno(done < 0 ? errno : ENOSPC, QStringLiteral("%1 cannot be written").arg(m_target));
        at += done;
        left -= done;
    }
    return true;
}

bool KQ_Platform_ChosenFile::commit()
{
    if (m_committed)
        return true;
    if (m_file < 0)
        return false;
    // A disk that cannot keep the data says so here, before the name is given to it.
    if (::fsync(m_file) != 0 && errno != EINVAL && errno != EROFS)
        return failErrno(errno, QStringLiteral("%1 cannot be kept").arg(m_target));
    const QByteArray unnamed = QByteArray("/proc/self/fd/") + QByteArray::number(m_file);
    const QString target = m_target;
    // Gives the new file a name in the folder where none stands: the unnamed file linked, the
    // hidden one renamed. Never replaces: EEXIST when something stands there.
    const auto nameIt = [&](const QByteArray& name) {
        if (m_tempName.isEmpty())
            return ::linkat(AT_FDCWD, unnamed.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW);
        if (::renameat2(m_folder, m_tempName.constData(), m_folder, name.constData(), RENAME_NOREPLACE) == 0) {
            m_tempName.clear();
            return 0;
        }
        if (errno != EINVAL && errno != ENOSYS)
            return -1;
        // A file system without that rename: a second name, then the first one gone.
        if (::linkat(m_folder, m_tempName.constData(), m_folder, name.constData(), 0) != 0)
            return -1;
        ::unlinkat(m_folder, m_tempName.constData(), 0);
        m_tempName.clear();
        return 0;
    };
    bool named = false;
    for (int tries = 0; !named && tries < kTries; ++tries) {
        // What stands at the name now is judged as it stands, never followed.
        struct stat found{};
        if (!lookAt(m_folder, m_name, &found))
            return failErrno(errno, target);
        QString detail;
        Failure failure = judgeFound(found, QFile::encodeName(target), &detail);
        // Only the file the user was asked about is replaced: one that came meanwhile is not.
        if (failure == Failure::None && found.st_mode != 0 && !m_replaces) {
            failure = Failure::Other;
            detail = QStringLiteral("a file came at %1 meanwhile").arg(target);
        }
        if (failure != Failure::None)
            return fail(failure, detail);
        if (found.st_mode == 0) {
            named = nameIt(m_name) == 0;
            if (!named && errno != EEXIST)
                return failErrno(errno, QStringLiteral("%1 cannot be named").arg(target));
            // Something came meanwhile: judged again.
            m_replaces = false;
            continue;
        }
        // The user's own file: the new one takes its name in one step, which never follows the
        // name. An unnamed file gets a hidden name first, for that step.
        for (int tried = 0; m_tempName.isEmpty() && tried < 16; ++tried) {
            const QByteArray hidden = hiddenName();
            if (::linkat(AT_FDCWD, unnamed.constData(), m_folder, hidden.constData(), AT_SYMLINK_FOLLOW) == 0)
                m_tempName = hidden;
            else if (errno != EEXIST)
                return failErrno(errno, QStringLiteral("%1 cannot be named").arg(target));
        }
        if (m_tempName.isEmpty())
            return fail(Failure::Other, QStringLiteral("no hidden name is free beside %1").arg(target));
        if (::renameat(m_folder, m_tempName.constData(), m_folder, m_name.constData()) != 0)
            return failErrno(errno, QStringLiteral("%1 cannot be replaced").arg(target));
        m_tempName.clear();
        named = true;
    }
    if (!named)
        return fail(Failure::Other, QStringLiteral("what stands at %1 kept changing").arg(target));
    ::close(m_file);
    m_file = -1;
    m_committed = true;
    // The name itself kept on the disk, where the folder can be opened for it.
    const Fd folder(::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
    return true;
}

bool KQ_Platform_ChosenFile::writeWhole(const QString& path, const QByteArray& bytes, Failure* why, Folders folders)
{
    KQ_Platform_ChosenFile file(path, folders);
    const bool written = file.open() && file.write(bytes) && file.commit();
    if (!written)
        qWarning("%s is not written: %s", qPrintable(path), qPrintable(file.detail()));
    if (why)
        *why = file.failure();
    return written;
}

KQ_Platform_ChosenFile::Judgement KQ_Platform_ChosenFile::judge(const QString& path, qint64 size)
{
    Judgement judgement;
    Walk walk;
    Folder at;
    QByteArray name;
    struct stat found{};
    if (!place(path, false, false, walk, at, name, &found)) {
        judgement.failure = walk.failure;
        judgement.detail = walk.detail;
        return judgement;
    }
    judgement.target = shown(name.isEmpty() ? at.path : at.path + '/' + name);
    if (name.isEmpty()) {
        judgement.failure = Failure::InvalidName;
        judgement.detail = QStringLiteral("%1 is a folder").arg(judgement.target);
        return judgement;
    }
    judgement.replaces = found.st_mode != 0;
    // With the rights this process acts with (its effective user and capabilities), also a
    // read-only disk.
    if (::faccessat(at.fd.get(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
        judgement.failure = failureOf(errno) == Failure::NotWritable ? Failure::NotWritable : Failure::Other;
        judgement.detail = QStringLiteral("%1: %2").arg(shown(at.path), reason(errno));
        return judgement;
    }
    struct statvfs disk{};
    if (size > 0 && ::fstatvfs(at.fd.get(), &disk) == 0 && qint64(disk.f_bavail) * qint64(disk.f_frsize) < size) {
        judgement.failure = Failure::NoSpace;
        judgement.detail = QStringLiteral("%1 has less than %2 bytes free").arg(shown(at.path)).arg(size);
    }
    return judgement;
}

bool KQ_Platform_ChosenFile::makeFolder(const QString& path, QString* why)
{
    Walk walk;
    Folder at;
    QByteArray name;
    if (path.isEmpty() || !reachFolder(path, true, walk, at, name) || !walkTo(walk, at, {{name, true}})) {
        if (why)
            *why = path.isEmpty() ? QStringLiteral("no folder named") : walk.detail;
        return false;
    }
    return true;
}

QString KQ_Platform_ChosenFile::resolved(const QString& path, QString* why)
{
    Walk walk;
    Folder at;
    QByteArray name;
    struct stat found{};
    if (path.isEmpty() || !reachFolder(path, false, walk, at, name) || !follow(walk, at, name, &found)) {
        if (why)
            *why = walk.detail;
        return QString();
    }
    return shown(name.isEmpty() ? at.path : at.path + '/' + name);
}

bool KQ_Platform_ChosenFile::isOwnFile(const QString& path)
{
    Walk walk;
    Folder at;
    QByteArray name;
    struct stat found{};
    return !path.isEmpty() && reachFolder(path, false, walk, at, name) && follow(walk, at, name, &found) && S_ISREG(found.st_mode)
        && found.st_uid == ::geteuid();
}
