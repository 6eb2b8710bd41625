#include "kq_im_receivedfile.h"

#include "kq_common_filedialog.h"
#include "kq_common_functions.h"
#include "kq_common_opener.h"
#include "kq_common_tipsdialog.h"
#include "kq_model_uisetting.h"
#include "kq_platform_filename.h"
#include "kq_platform_privatefiles.h"
#include "kq_platform_writablecheck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>
#include <QtDebug>

#include <sys/stat.h>
#include <unistd.h>

namespace {

KQ_IM_ReceivedFile::OverwriteQuestion& overwriteQuestion()
{
    static KQ_IM_ReceivedFile::OverwriteQuestion question;
    return question;
}

KQ_IM_ReceivedFile::SaveDialog& saveDialog()
{
    static KQ_IM_ReceivedFile::SaveDialog dialog;
    return dialog;
}

// The canonical form of a path that may not exist yet: its folder resolved, its name kept. A
// link is judged by where it leads, also a dangling one.
QString resolved(const QString& path, int depth = 0)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return depth < 8 ? resolved(info.symLinkTarget(), depth + 1) : QString();
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || info.fileName().isEmpty())
        return QString();
    return folder + QLatin1Char('/') + info.fileName();
}

} // namespace

bool KQ_IM_ReceivedFile::isSafeName(const QString& name)
{
    return KQ_Platform_FileName::isPlainName(name);
}

QString KQ_IM_ReceivedFile::safeName(const QString& offered)
{
    // The offer may come from a client of another system: both separators end a folder.
    const qsizetype cut = qMax(offered.lastIndexOf(QLatin1Char('/')), offered.lastIndexOf(QLatin1Char('\\')));
    const QString name = KQ_Platform_FileName::storedName(offered.mid(cut + 1));
    if (!name.isEmpty())
        return name;
    return QStringLiteral("received-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

QString KQ_IM_ReceivedFile::failureText(const QString& path, qint64 size)
{
    if (path.isEmpty())
        return tr("接收失败");
    const QFileInfo file(QDir::fromNativeSeparators(path));
    const QFileInfo folder(file.absolutePath());
    if (KQ_Platform_FileName::bytes(file.fileName()) > KQ_Platform_FileName::MaxBytes)
        return tr("接收失败：名称过长");
    if (!folder.isDir())
        return tr("接收失败：无文件夹");
    // A folder there that cannot be resolved is reached through another user's link (a loop, a
    // link that cannot be read or a folder missing on the way would be no folder), which is never
    // followed.
    if (KQ_Platform_PrivateFiles::resolved(folder.absoluteFilePath()).isEmpty())
        return tr("接收失败：他人所有");
    const QString taken = nameTakenText(file.absoluteFilePath());
    if (!taken.isEmpty())
        return taken;
    // Asked with this process's own rights, also a read-only disk.
    if (!KQ_Platform_WritableCheck::firstUnwritable({folder.absoluteFilePath()}).isEmpty())
        return tr("接收失败：不可写入");
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < size)
        return tr("接收失败：空间不足");
    return tr("接收失败");
}

QString KQ_IM_ReceivedFile::nameTakenText(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat at{};
    struct stat folder{};
    if (::lstat(name.constData(), &at) != 0 || ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
        return QString();
    // Never followed nor replaced: another user's link, or their file in a folder whose sticky
    // bit keeps each file its owner's.
    const bool others = at.st_uid != ::geteuid();
    const bool kept = (folder.st_mode & S_ISVTX) && folder.st_uid != ::geteuid();
    if (others && (S_ISLNK(at.st_mode) || (S_ISREG(at.st_mode) && kept)))
        return tr("接收失败：他人所有");
    // A folder, a pipe, or links that lead to none of a file.
    if (!KQ_Platform_PrivateFiles::notAFile(path).isEmpty())
        return tr("接收失败：名称无效");
    return QString();
}

QString KQ_IM_ReceivedFile::receivedPath(const QString& chosen, const QString& written)
{
    // The same file: the same inode on the same disk, whatever links lead there.
    const auto sameFile = [](const QString& a, const QString& b) {
        struct stat one{};
        struct stat two{};
        return ::stat(QFile::encodeName(a).constData(), &one) == 0 && ::stat(QFile::encodeName(b).constData(), &two) == 0
            && one.st_dev == two.st_dev && one.st_ino == two.st_ino;
    };
    const QString writtenFile = QDir::fromNativeSeparators(written);
    const QString chosenFile = QDir::fromNativeSeparators(chosen);
    if (!chosenFile.isEmpty() && (!QFileInfo::exists(writtenFile) || sameFile(chosenFile, writtenFile)))
        return QDir::toNativeSeparators(chosenFile);
    return QDir::toNativeSeparators(writtenFile);
}

bool KQ_IM_ReceivedFile::stillThere(const QString& path, const QString& missingText)
{
    if (KQ_Platform_PrivateFiles::isOwnFile(QDir::fromNativeSeparators(path)))
        return true;
    showTipsDialog(settingBorderWidth(), missingText);
    return false;
}

bool KQ_IM_ReceivedFile::isInside(const QString& path, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = resolved(path);
    if (root.isEmpty() || target.isEmpty() || target == root)
        return false;
    return target.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

QString KQ_IM_ReceivedFile::folderForFiles()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    return setting ? setting->getFileSavePath() : QString();
}

QString KQ_IM_ReceivedFile::pathIn(const QString& folder, const QString& offered)
{
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    const QString base = QDir::fromNativeSeparators(folder);
    const QString path = (base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')) + safeName(offered);
    return isInside(path, folder) ? path : QString();
}

QString KQ_IM_ReceivedFile::numberedName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString suffix = dot < 0 ? QString() : name.mid(dot);
    for (int k = 1; k < 1000000; ++k) {
        const QString candidate = stem + QLatin1Char('(') + QString::number(k) + QLatin1Char(')') + suffix;
        if (!QFileInfo::exists(dir.filePath(candidate)) && !QFileInfo(dir.filePath(candidate)).isSymLink())
            return candidate;
    }
    return safeName(QString());
}

QString KQ_IM_ReceivedFile::acceptName(const QString& folder, const QString& offered, QWidget* asking)
{
    const QString name = safeName(offered);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    const QFileInfo existing(path);
    if (!existing.exists() && !existing.isSymLink())
        return name;
    // Only a file of the folder itself is ever replaced, and only once the new one has arrived
    // whole (the service writes beside it and renames over it): a transfer that ends otherwise
    // leaves the old file as it was. A folder of that name is numbered.
    const std::optional<bool> overwrite = askOverwrite(asking);
    if (!overwrite)
        return QString();
    if (*overwrite && existing.isFile() && !existing.isSymLink() && isInside(path, folder))
        return name;
    return numberedName(folder, name);
}

void KQ_IM_ReceivedFile::setOverwriteQuestion(OverwriteQuestion question)
{
    overwriteQuestion() = std::move(question);
}

std::optional<bool> KQ_IM_ReceivedFile::askOverwrite(QWidget* asking)
{
    if (overwriteQuestion())
        return overwriteQuestion()();
    // The client's own question box, as every other question of the client looks.
    QPointer<KQ_Common_TipsDialog> question =
        new KQ_Common_TipsDialog(settingBorderWidth(), tr("接收文件存在是否覆盖"), asking ? asking->window() : nullptr);
    question->setWindowTitle(tr("文件提示框"));
    // The buttons say what they do: the other answer keeps both files, the new one numbered.
    question->setCertainText(tr("覆盖"));
    question->setCancelText(tr("保留两个"));
    // Rejected is also how the box ends when it is closed unanswered: only its button keeps both.
    bool keepBoth = false;
    if (auto* cancel = question->findChild<QPushButton*>(QStringLiteral("m_cancelBtn")))
        QObject::connect(cancel, &QPushButton::clicked, question.data(), [&keepBoth] { keepBoth = true; });
    const bool overwrite = KQ_Common_FileDialog::execHolding(question) == QDialog::Accepted;
    delete question.data();
    if (overwrite)
        return true;
    if (keepBoth)
        return false;
    return std::nullopt;
}

void KQ_IM_ReceivedFile::setSaveDialog(SaveDialog dialog)
{
    saveDialog() = std::move(dialog);
}

QString KQ_IM_ReceivedFile::askSaveFileName(const QString& caption, const QString& start, const QString& filter,
                                            QWidget* asking)
{
    if (saveDialog())
        return saveDialog()(caption, start, filter);
    return KQ_Common_FileDialog::saveFileName(caption, start, filter, asking);
}

QString KQ_IM_ReceivedFile::askSaveAs(const QString& offered, QWidget* asking)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QString received = setting ? setting->getFileSavePath() : QString();
    const QString start = QDir(KQ_Common_FileDialog::startFolder(received)).filePath(safeName(offered));
    const QString chosen = askSaveFileName(tr("另存为"), QDir::toNativeSeparators(start), QString(), asking);
    if (chosen.isEmpty())
        return QString();
    // A file already there (the dialog has asked about it) is replaced only when the new one
    // has arrived whole.
    KQ_Common_FileDialog::remember(chosen);
    return chosen;
}

void KQ_IM_ReceivedFile::showInFolder(const QString& path)
{
    KQ_Common_Opener::showInFolder(path);
}

namespace {

bool convertUtf8(const QString& path, QStringEncoder& encoder)
{
    if (!encoder.isValid())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "convertUtf8ToLocal" << "failed to open file: " << path;
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        return false;
    // A file that is not UTF-8 has been converted already: decoding it again would spoil it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.isEmpty())
        return false;
    const QByteArray local = encoder.encode(text);
    if (encoder.hasError() || local.isEmpty())
        return false;
    // Written beside the card and renamed over it in one step, once whole.
    if (!KQ_Platform_PrivateFiles::writeWhole(path, local)) {
        qDebug() << "convertUtf8ToLocal" << "failed to write file: " << path;
        return false;
    }
    return true;
}

} // namespace

bool convertUtf8ToEncoding(const QString& path, const QString& encoding)
{
    QStringEncoder encoder(encoding.toLatin1().constData());
    return convertUtf8(path, encoder);
}

bool convertUtf8ToLocal(QString path)
{
    // Qt's local 8-bit encoding on this system: UTF-8 gives the bytes back unchanged.
    static const bool localIsUtf8 = [] {
        const QString probe = QString::fromUtf8("\xe5\x90\x8d\xe7\x89\x87");
        return probe.toLocal8Bit() == probe.toUtf8();
    }();
    if (localIsUtf8)
        return QFileInfo(path).isFile();
    QStringEncoder encoder(QStringConverter::System);
    return convertUtf8(path, encoder);
}
