// The local data the user cannot write, found at start: the data folder made read-only (with the
// world's log and index a killed run left in it), or the world, its log or its index made
// read-only. The client says so in words, naming the folder or the file and what to do; it opens
// no world, changes nothing (no right given back behind the user's back) and is not sent to the
// network as well. Once the user has made it writable, the client starts on the world as it was.

#include "kq_appclient.h"
#include "kq_filebytes.h"
#include "kq_common_filesystem.h"
#include "kq_plainuser.h"
#include "kq_testenv.h"
#include "kq_textfit.h"
#include "kq_userroad.h"
#include "xs_localbackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>

#include <memory>

namespace {

QString worldPath()
{
    return getAppDataDirPath() + QStringLiteral("/simworld.sqlite");
}

// The world's files with their bytes and modes, and the data folder's mode.
struct Kept
{
    QMap<QString, QByteArray> bytes;
    QMap<QString, QFileDevice::Permissions> modes;

    static Kept take()
    {
        Kept kept;
        for (const QString& path : {worldPath(), worldPath() + QStringLiteral("-wal"), worldPath() + QStringLiteral("-shm")}) {
            kept.bytes.insert(path, KqFileBytes::read(path));
            kept.modes.insert(path, QFileInfo(path).permissions());
        }
        kept.modes.insert(getAppDataDirPath(), QFileInfo(getAppDataDirPath()).permissions());
        return kept;
    }
};

constexpr QFileDevice::Permissions kReadOnlyFile = QFileDevice::ReadOwner | QFileDevice::ReadUser;
constexpr QFileDevice::Permissions kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

class TestAppUnwritableData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void unwritableDataIsToldAndLeftAsItIs_data()
    {
        QTest::addColumn<QString>("unwritable");
        QTest::addColumn<QString>("said");
        QTest::newRow("the data folder, a killed run's log and index in it") << "" << "无法写入本地数据文件夹";
        QTest::newRow("the world") << "simworld.sqlite" << "无法写入本地数据文件";
        QTest::newRow("the world's log, left by a killed run") << "simworld.sqlite-wal" << "无法写入本地数据文件";
        QTest::newRow("the world's index, left by a killed run") << "simworld.sqlite-shm" << "无法写入本地数据文件";
    }

    void unwritableDataIsToldAndLeftAsItIs()
    {
        QFETCH(QString, unwritable);
        QFETCH(QString, said);
        // A world as a killed run leaves it: a change of the user's in its log, the log's index
        // beside it.
        QFile::remove(worldPath());
        {
            KqAppClient client;
        }
        QVERIFY(XS_LocalBackend::instance()->world().setConfig(QStringLiteral("lastChange"), QStringLiteral("the user's")));
        const QByteArray world = KqFileBytes::read(worldPath());
        const QByteArray log = KqFileBytes::read(worldPath() + QStringLiteral("-wal"));
        const QByteArray index = KqFileBytes::read(worldPath() + QStringLiteral("-shm"));
        QVERIFY(log.size() > 32);
        XS_LocalBackend::instance()->closeWorld();
        QVERIFY(KqFileBytes::write(worldPath(), world) && KqFileBytes::write(worldPath() + QStringLiteral("-wal"), log)
                && KqFileBytes::write(worldPath() + QStringLiteral("-shm"), index));

        // The user takes the right to write it away.
        const QString path = unwritable.isEmpty() ? getAppDataDirPath() : getAppDataDirPath() + QLatin1Char('/') + unwritable;
        QVERIFY(QFile::setPermissions(path, unwritable.isEmpty() ? kReadOnlyFolder : kReadOnlyFile));
        const Kept before = Kept::take();
        const auto shown = std::make_shared<QString>();
        const auto cut = std::make_shared<QStringList>();
        {
            KqPlainUser user;
            if (!user.isSet())
                QSKIP("the superuser's right to write any file cannot be given up here");
            // The user reads the message and answers it with the mouse.
            KqUserRoad::whenModalShows([shown, cut](QWidget* dialog) {
                *shown = KqUserRoad::texts(dialog).join(QLatin1Char('|'));
                *cut = KqTextFit::clipped(dialog);
                KqTest::saveScreenshot(dialog, QStringLiteral("unwritable-data-notice"));
                return KqUserRoad::click(dialog, QStringLiteral("m_certainBtn"));
            });
            KqAppClient client;
            QVERIFY(!XS_LocalBackend::instance()->isReady());
        }
        const Kept after = Kept::take();
        QVERIFY(QFile::setPermissions(path, unwritable.isEmpty() ? kFolder : kFile));

        QVERIFY2(shown->contains(said), qPrintable(*shown));
        QVERIFY2(shown->contains(QDir::toNativeSeparators(path)), qPrintable(*shown));
        QVERIFY2(shown->contains(QStringLiteral("chmod")), qPrintable(*shown));
        QVERIFY2(!shown->contains(QStringLiteral("无法连接服务器")), qPrintable(*shown));
        QVERIFY2(cut->isEmpty(), qPrintable(cut->join(QLatin1Char('\n'))));
        // Nothing changed: no byte, no mode, nothing set aside.
        QCOMPARE(after.bytes, before.bytes);
        QCOMPARE(after.modes, before.modes);
        QCOMPARE(QDir(getAppDataDirPath()).entryList({QStringLiteral("simworld-damaged-*")}, QDir::Files), QStringList());

        // Writable again, the world is the user's as it was.
        KqAppClient client;
        QVERIFY(XS_LocalBackend::instance()->isReady());
        QCOMPARE(XS_LocalBackend::instance()->world().config(QStringLiteral("lastChange")), QStringLiteral("the user's"));
        QVERIFY(KqUserRoad::signIn(15000));
    }
};

KQ_TEST_MAIN(TestAppUnwritableData)
#include "tst_kq_app_unwritabledata_xcb.moc"
