#include "kq_im_receivedfile.h"

#include "kq_common_filedialog.h"
#include "kq_common_functions.h"
#include "kq_common_opener.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_widgetgeometry.h"
#include "kq_model_imfileofferlife.h"
#include "kq_model_uisetting.h"
#include "kq_platform_chosenfile.h"
#include "kq_platform_filename.h"
#include "kq_platform_privatefiles.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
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
// link is judged by where it leads, also a dangling one; "" through another user's link.
QString resolved(const QString& path)
{
    return KQ_Platform_PrivateFiles::resolved(path);
}

// While it lives, the offer's end closes unanswered what asks about it on the window of asking:
// the dialogs held on that window, innermost first (the save dialog's own question before the
// dialog). A question about an offer that has ended would take nothing, whatever the answer.
class ClosedWithTheOffer
{
public:
    ClosedWithTheOffer(const KQ_Model_ImFileOfferLife* offer, QWidget* asking)
    {
        QWidget* window = asking ? asking->window() : nullptr;
        if (!offer || !window)
            return;
        QObject::connect(offer, &KQ_Model_ImFileOfferLife::sigEnded, &m_guard, [held = QPointer<QWidget>(window)] {
            if (!held)
                return;
            QList<QDialog*> open;
            for (QDialog* dialog : held->findChildren<QDialog*>())
                if (dialog->isVisible() && dialog->isModal())
                    open.append(dialog);
            // A dialog's children come after it: the innermost go first.
            for (auto it = open.crbegin(); it != open.crend(); ++it)
                (*it)->reject();
        });
    }

private:
    QObject m_guard;
};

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

namespace {

// The reason the user is told for what a write met; "" for none that shows.
QString reasonText(KQ_Platform_ChosenFile::Failure failure)
{
    using Failure = KQ_Platform_ChosenFile::Failure;
    switch (failure) {
    case Failure::NoFolder:
        return KQ_IM_ReceivedFile::tr("接收失败：无文件夹");
    case Failure::OthersOwn:
        return KQ_IM_ReceivedFile::tr("接收失败：他人所有");
    case Failure::InvalidName:
        return KQ_IM_ReceivedFile::tr("接收失败：名称无效");
    case Failure::NameTooLong:
        return KQ_IM_ReceivedFile::tr("接收失败：名称过长");
    case Failure::NotWritable:
        return KQ_IM_ReceivedFile::tr("接收失败：不可写入");
    case Failure::NoSpace:
        return KQ_IM_ReceivedFile::tr("接收失败：空间不足");
    case Failure::None:
    case Failure::Other:
        break;
    }
    return QString();
}

} // namespace

QString KQ_IM_ReceivedFile::failureText(const QString& path, qint64 size)
{
    if (path.isEmpty())
        return tr("接收失败");
    // What the write meets there, judged as the write judges it (the folder through the user's
    // own links only, what stands at the name never followed unless it is the user's own link).
    const QString reason = reasonText(KQ_Platform_ChosenFile::judge(QDir::fromNativeSeparators(path), size).failure);
    return reason.isEmpty() ? tr("接收失败") : reason;
}

QString KQ_IM_ReceivedFile::nameTakenText(const QString& path)
{
    using Failure = KQ_Platform_ChosenFile::Failure;
    const Failure failure = KQ_Platform_ChosenFile::judge(QDir::fromNativeSeparators(path)).failure;
    return failure == Failure::OthersOwn || failure == Failure::InvalidName ? reasonText(failure) : QString();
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
    // The settings' folder for received files is made when missing.
    KQ_Platform_PrivateFiles::makeDir(folder);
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

QString KQ_IM_ReceivedFile::acceptName(const QString& folder, const QString& offered, QWidget* asking,
                                       QSharedPointer<const KQ_Model_ImFileOfferLife> offer)
{
    const QString name = safeName(offered);
    KQ_Platform_PrivateFiles::makeDir(folder);
    const QString path = QDir(folder).filePath(name);
    const QFileInfo existing(path);
    if (!existing.exists() && !existing.isSymLink())
        return name;
    // Only a file of the user's own in the folder itself is ever replaced, and only once the new
    // one has arrived whole (the service writes beside it and renames over it): a transfer that
    // ends otherwise leaves the old file as it was. That alone is asked about; anything else at
    // the name (a link, a folder, another user's file in a shared folder) could not be replaced
    // whatever the answer, so the new file is numbered without a question.
    const bool replaceable = existing.isFile() && !existing.isSymLink() && existing.ownerId() == ::geteuid()
        && isInside(path, folder);
    if (!replaceable)
        return numberedName(folder, name);
    const ClosedWithTheOffer closing(offer.data(), asking);
    const std::optional<bool> overwrite = askOverwrite(asking);
    if (!overwrite)
        return QString();
    if (*overwrite)
        return name;
    return numberedName(folder, name);
}

void KQ_IM_ReceivedFile::placeBeside(QWidget* question, const QWidget* window)
{
    question->adjustSize();
    const QSize size = question->size();
    const QRect by = window->frameGeometry();
    if (size.width() <= by.width())
        return;
    // The question names no file: it stands beside the notice, their bottoms level, on the side
    // the screen has room on, so that the name it asks about stays in sight.
    constexpr int gap = 8;
    const QScreen* screen = window->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    QRect place(QPoint(by.left() - gap - size.width(), by.bottom() + 1 - size.height()), size);
    if (room.isValid() && place.left() < room.left())
        place.moveLeft(by.right() + 1 + gap);
    question->move((room.isValid() ? movedInside(place, room) : place).topLeft());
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
    QWidget* window = asking ? asking->window() : nullptr;
    QPointer<KQ_Common_TipsDialog> question = new KQ_Common_TipsDialog(settingBorderWidth(), tr("接收文件存在是否覆盖"), window);
    question->setWindowTitle(tr("文件提示框"));
    // The buttons say what they do: the other answer keeps both files, the new one numbered.
    question->setCertainText(tr("覆盖"));
    question->setCancelText(tr("保留两个"));
    // Rejected is also how the box ends when it is closed unanswered: only its button keeps both.
    bool keepBoth = false;
    if (auto* cancel = question->findChild<QPushButton*>(QStringLiteral("m_cancelBtn")))
        QObject::connect(cancel, &QPushButton::clicked, question.data(), [&keepBoth] { keepBoth = true; });
    if (window)
        placeBeside(question, window);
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

QString KQ_IM_ReceivedFile::askSaveAs(const QString& offered, QWidget* asking,
                                      QSharedPointer<const KQ_Model_ImFileOfferLife> offer)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QString received = setting ? setting->getFileSavePath() : QString();
    const QString start = QDir(KQ_Common_FileDialog::startFolder(received)).filePath(safeName(offered));
    const ClosedWithTheOffer closing(offer.data(), asking);
    const QString chosen = askSaveFileName(tr("另存为"), QDir::toNativeSeparators(start), QString(), asking);
    if (chosen.isEmpty() || (offer && offer->hasEnded()))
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
    // Written whole and renamed over the card in one step, in the folder the user chose, never
    // through another user's link.
    if (!KQ_Platform_ChosenFile::writeWhole(path, local)) {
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
