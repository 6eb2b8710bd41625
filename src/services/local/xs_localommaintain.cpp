/*
 * Collects the program's log files, packs them into one zip archive and plays the upload of such
 * an archive. packLogs() takes its list from logFiles() and works at once, while uploadLogs()
 * checks only that the archive exists and delivers its result later through sigUploadLogRst.
 * setServerInfo() keeps the server settings in the world's configuration.
 */
#include "xs_localommaintain.h"

#include "kq_platform_privatefiles.h"

#include "xs_control.h"
#include "xs_localbackend.h"

#include <JlCompress.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

XS_LocalOmMaintain::XS_LocalOmMaintain(QObject* parent)
    : XS_OmMaintain(parent)
{
}

XS_LocalOmMaintain::~XS_LocalOmMaintain() = default;

QStringList XS_LocalOmMaintain::logFiles()
{
    const XS_BaseInitData& init = XS_LocalBackend::instance()->initData();
    QStringList files;
    // An empty path would make QDir stand for the current directory, whose logs are not ours to
    // take, so it is tested before use.
    const QString dataDir = QDir::fromNativeSeparators(init.dataDir);
    if (!dataDir.isEmpty()) {
        const QDir dir(dataDir);
        for (const QString& name : dir.entryList({QStringLiteral("*.log")}, QDir::Files | QDir::Readable, QDir::Name))
            files.append(dir.absoluteFilePath(name));
    }
    // The service log may lie outside the data directory or not end in ".log". Both sides are
    // absolute paths, so a service log already found above is not packed twice; otherwise it comes
    // last, after the sorted names.
    const QString serviceLog = QFileInfo(QDir::fromNativeSeparators(init.logFilePath)).absoluteFilePath();
    if (!init.logFilePath.isEmpty() && QFileInfo::exists(serviceLog) && !files.contains(serviceLog))
        files.append(serviceLog);
    return files;
}

int XS_LocalOmMaintain::packLogs(const QString& archivePath)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmMaintain::packLogs"), {archivePath});
    if (archivePath.trimmed().isEmpty())
        return 1;
    const QString target = QDir::fromNativeSeparators(archivePath);
    // Written beside the target first: a failure leaves no half archive and keeps an old one.
    const QString partial = target + QStringLiteral(".part");
    // A leftover of an interrupted run must not get into the new archive.
    QFile::remove(partial);
    if (!JlCompress::compressFiles(partial, logFiles())) {
        QFile::remove(partial);
        ZELQ_LogErrStr("XS_OmMaintain", "%s cannot write the log archive", "XS_LocalOmMaintain::packLogs");
        return 1;
    }
    // Access is restricted before the rename, so the archive never stands under its final name
    // with wider rights.
    KQ_Platform_PrivateFiles::restrict(partial);
    // QFile::rename() does not overwrite, so an older archive has to go first.
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return 1;
    }
    return 0;
}

int XS_LocalOmMaintain::uploadLogs(const QString& archivePath)
{
    static const QString op = QStringLiteral("XS_OmMaintain::uploadLogs");
    XS_LocalControl::instance()->record(op, {archivePath});
    if (!QFileInfo(QDir::fromNativeSeparators(archivePath)).isFile())
        return 1;
    // op is static, so the lambda can use it later without capturing it. The result is read when
    // the answer is delivered: 1 without an open world, else uploadResult, unless a result was
    // chosen for op.
    XS_LocalBackend::instance()->post(op, this, [this] {
        XS_LocalBackend* backend = XS_LocalBackend::instance();
        const int fromWorld = backend->isReady() ? backend->world().configInt(QStringLiteral("uploadResult"), 0) : 1;
        emit sigUploadLogRst(XS_LocalControl::instance()->resultOr(op, fromWorld));
    });
    return 0;
}

void XS_LocalOmMaintain::setServerInfo(const XS_OmServerInfo& info)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmMaintain::setServerInfo"), {info.host, info.port, info.standbyHost, info.standbyPort,
                                                                                          info.secureLogin});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return;
    XS_LocalWorld& world = backend->world();
    // The chain stops at the first setting that cannot be stored and hands that failure to
    // transaction().
    world.transaction([&] {
        return world.setConfig(QStringLiteral("serverHost"), info.host) && world.setConfig(QStringLiteral("serverPort"), info.port)
            && world.setConfig(QStringLiteral("serverStandbyHost"), info.standbyHost)
            && world.setConfig(QStringLiteral("serverStandbyPort"), info.standbyPort)
            && world.setConfig(QStringLiteral("serverSecureLogin"), info.secureLogin ? QStringLiteral("1") : QStringLiteral("0"));
    });
}
