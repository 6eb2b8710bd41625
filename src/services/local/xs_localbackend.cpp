/*
 * Opens and closes the simulated world and holds what the local services share: the clock, the
 * signed-in account, the country code and domain, and the queue of answers. start() opens the
 * world, replaces a damaged one, tells the caller of problems through optional callbacks, and only
 * after a successful opening reads the config, brings up the peers and emits sigWorldOpened.
 * closeWorld() undoes this, with a signal before and after. post() hands functions to the
 * scheduler, and canonical() uses the country code and domain to complete typed numbers.
 */
#include "xs_localbackend.h"

#include "kq_platform_privatefiles.h"
#include "kq_platform_secretbox.h"
#include "xs_localapplicationthread.h"
#include "xs_localmeetingstore.h"
#include "xs_localnumbers.h"
#include "xs_localpeers.h"
#include "xs_localpeerserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// When the world was last written (its file or its log), by the machine's clock: the last moment
// an earlier run is known to have lived. Invalid for a new world.
QDateTime lastWorldWrite(const QString& dataDir)
{
    QDateTime last;
    const QString world = KQ_Platform_PrivateFiles::target(XS_LocalWorld::pathIn(dataDir));
    // The newer of the two counts: a world file of 10:00 with a log of 10:05 gives 10:05. Recent
    // writes may sit in the log alone, so the file's own time is not enough.
    for (const QString& path : {world, world + QStringLiteral("-wal")}) {
        const QFileInfo file(path);
        if (file.exists() && (!last.isValid() || file.lastModified() > last))
            last = file.lastModified();
    }
    return last;
}

} // namespace

XS_LocalBackend* XS_LocalBackend::instance()
{
    // Answers are delivered on the GUI thread, whichever thread touched the backend first.
    static XS_LocalBackend* backend = onApplicationThread(new XS_LocalBackend());
    return backend;
}

XS_LocalBackend::XS_LocalBackend()
    : m_scheduler(this)
{
}

int XS_LocalBackend::start(const XS_BaseInitData& data)
{
    m_initData = data;
    const QString dataDir = QDir::fromNativeSeparators(data.dataDir);
    // Read before open(), which may itself write the world and so hide when the earlier run last
    // lived; endLeftOver() needs the old time.
    const QDateTime lastAlive = lastWorldWrite(dataDir);
    int result = m_world.open(dataDir, worldFile(), now());
    const QStringList strays = m_world.strays();
    if (!strays.isEmpty()) {
        const QByteArray kept = strays.join(QStringLiteral(", ")).toUtf8();
        ZELQ_LogErrStr("XS_BaseService", "%s no file at the name of the world's log or index; kept as %s", "XS_LocalBackend::start", kept.constData());
        qWarning("Local service: no file at the name of the world's log or index; kept as %s", kept.constData());
        if (data.strayFound)
            for (const QString& stray : strays)
                data.strayFound(QDir::toNativeSeparators(stray));
    }
    if (result == XS_LocalWorld::Damaged) {
        // The user hears of it first; then a fresh world takes the damaged one's place.
        const QByteArray reason = m_world.lastError().toUtf8();
        ZELQ_LogErrStr("XS_BaseService", "%s %s; a fresh world is made", "XS_LocalBackend::start", reason.constData());
        qWarning("Local service world damaged: %s", reason.constData());
        if (data.damagedDataFound)
            data.damagedDataFound(QDir::toNativeSeparators(m_world.damagedCopy()));
        // The second opening replaces result, so the checks below judge the fresh world and not
        // the damaged one.
        result = m_world.open(dataDir, worldFile(), now());
    }
    if (result == XS_LocalWorld::HeldElsewhere && data.dataHeldElsewhere)
        data.dataHeldElsewhere(QDir::toNativeSeparators(m_world.path()));
    if (result == XS_LocalWorld::NotWritable && data.dataNotWritable)
        data.dataNotWritable(QDir::toNativeSeparators(m_world.unwritable()));
    // The second argument tells the two cases apart: true for a schema mismatch, false for a file
    // that is not a world.
    if ((result == XS_LocalWorld::SchemaMismatch || result == XS_LocalWorld::NotAWorld) && data.unusableDataFound)
        data.unusableDataFound(QDir::toNativeSeparators(m_world.path()), result == XS_LocalWorld::SchemaMismatch);
    if (result == XS_LocalWorld::Unreachable && data.dataUnreachable)
        data.dataUnreachable(QDir::toNativeSeparators(m_world.path()), QDir::toNativeSeparators(QFileInfo(m_world.path()).symLinkTarget()));
    if (result != XS_LocalWorld::Ok) {
        const QByteArray reason = m_world.lastError().toUtf8();
        ZELQ_LogErrStr("XS_BaseService", "%s world not opened (%d): %s", "XS_LocalBackend::start", result, reason.constData());
        qWarning("Local service world not opened: %s", reason.constData());
        return result;
    }
    // Needs the open world, for its folder and its saved users.
    setAsideDamagedKey(data);
    m_worldCountryCode = m_world.config(QStringLiteral("countryCode"), QStringLiteral("+375"));
    m_domain = m_world.config(QStringLiteral("domain"));
    const QByteArray path = m_world.path().toUtf8();
    ZELQ_LogInfoStr("XS_BaseService", "%s world open: %s", "XS_LocalBackend::start", path.constData());
    // The other users and the console that plays them live with the world: they must hear the
    // sign-in that follows, whether or not anything reached them before.
    XS_LocalMeetingStore::instance()->endLeftOver(lastAlive);
    XS_LocalPeers::instance();
    XS_LocalPeerServer::instance();
    // Emitted last, when the config has been read and the peers exist, so that listeners can use
    // them at once.
    emit sigWorldOpened();
    return result;
}

void XS_LocalBackend::setAsideDamagedKey(const XS_BaseInitData& data)
{
    const QString keyPath = m_world.folder() + QStringLiteral("/simworld.key");
    const QString kept = KQ_Platform_SecretBox::setAsideIfNoKey(keyPath);
    if (kept.isEmpty())
        return;
    // What it sealed cannot be opened while it is away: not offered, as a password never
    // remembered, but kept as it is, so that the key put back brings it back.
    QStringList accounts;
    // Only accounts with a remembered password are listed, highest position first; the rows are
    // read and not changed.
    for (const QVariantMap& row : m_world.select(QStringLiteral("SELECT account FROM saved_users WHERE password <> '' ORDER BY position DESC")))
        accounts << row.value(QStringLiteral("account")).toString();
    const QByteArray where = kept.toUtf8();
    ZELQ_LogErrStr("XS_BaseService", "%s the key of remembered passwords was damaged; kept as %s", "XS_LocalBackend::start", where.constData());
    qWarning("Local service key of remembered passwords damaged; kept as %s", where.constData());
    if (data.damagedKeyFound)
        data.damagedKeyFound(QDir::toNativeSeparators(kept), accounts);
}

// The order matters: sigWorldClosing comes while the world can still be written, the account is
// cleared while it is still open, and sigWorldClosed follows the close. With no world open the
// account is still cleared, but neither world signal is sent.
void XS_LocalBackend::closeWorld()
{
    const bool wasOpen = m_world.isOpen();
    if (wasOpen)
        emit sigWorldClosing();
    setCurrentAccount(QString());
    m_world.close();
    if (wasOpen)
        emit sigWorldClosed();
}

bool XS_LocalBackend::isReady() const
{
    return m_world.isOpen();
}

const XS_BaseInitData& XS_LocalBackend::initData() const
{
    return m_initData;
}

XS_LocalWorld& XS_LocalBackend::world()
{
    return m_world;
}

XS_LocalScheduler& XS_LocalBackend::scheduler()
{
    return m_scheduler;
}

void XS_LocalBackend::post(const QString& op, QObject* context, std::function<void()> fn)
{
    m_scheduler.post(op, context, std::move(fn));
}

void XS_LocalBackend::setWorldFile(const QString& path)
{
    m_worldFile = path;
}

QString XS_LocalBackend::worldFile() const
{
    if (!m_worldFile.isEmpty())
        return m_worldFile;
    return appDir() + QStringLiteral("/world/world.json");
}

QString XS_LocalBackend::appDir()
{
    const QString fromEnv = qEnvironmentVariable("KQ_APP_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QCoreApplication::applicationDirPath();
}

// A clock that was set does not run on: times taken between two setClock() calls are equal, so a
// duration measured between them is 0.
QDateTime XS_LocalBackend::now() const
{
    return m_clock.isValid() ? m_clock : QDateTime::currentDateTime();
}

void XS_LocalBackend::setClock(const QDateTime& time)
{
    m_clock = time;
}

QString XS_LocalBackend::currentAccount() const
{
    return m_account;
}

// An unchanged account sends no signal; otherwise the member is set first, so that a listener
// asking currentAccount() gets the new one.
void XS_LocalBackend::setCurrentAccount(const QString& account)
{
    if (account == m_account)
        return;
    m_account = account;
    emit sigAccountChanged(account);
}

QString XS_LocalBackend::countryCode() const
{
    if (!m_countryCode.isEmpty())
        return m_countryCode;
    if (!m_worldCountryCode.isEmpty())
        return m_worldCountryCode;
    return QStringLiteral("+375");
}

// Blank text counts as no code: two spaces are trimmed to empty, and countryCode() then falls back
// to the world's code.
void XS_LocalBackend::setCountryCode(const QString& code)
{
    m_countryCode = code.trimmed();
}

QString XS_LocalBackend::domain() const
{
    return m_domain;
}

QString XS_LocalBackend::canonical(const QString& any) const
{
    return XS_LocalNumbers::canonical(any, countryCode(), m_domain);
}
