// A symbolic link planted at the name of a file the client writes in its data folder (the
// settings files, the world's write-ahead log): the client never writes through it. The link gives way to a file of the client's own, and the file it pointed to
// keeps its content and its mode.

#include "kq_appclient.h"
#include "kq_common_filesystem.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_localbackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAppDataFolderLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void linkIsReplacedNotWrittenThrough_data()
    {
        // The name under the data folder, and what the client's own file at it holds once written.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("appcfg.ini") << "appcfg.ini" << QByteArray("LastOpenPath");
        QTest::newRow("user.ini") << "Userconf/+375291000001/user.ini" << QByteArray("CustomReplyList");
        QTest::newRow("the world's log") << "simworld.sqlite-wal" << QByteArray();
    }

    void linkIsReplacedNotWrittenThrough()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, written);
        XS_LocalBackend::instance()->closeWorld();
        const QString path = getAppDataDirPath() + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile::remove(path);
        // Another file of the user's, readable by others, outside the data folder.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
        const QByteArray precious = "[General]\nthe user's own notes, not the client's\n";
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(precious) == precious.size());
        }
        const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(target, mode));
        QVERIFY(QFile::link(target, path));

        // The client runs, signs in and stores what it stores.
        std::unique_ptr<KqAppClient> client = KqAppClient::signedIn();
        QVERIFY(client);
        QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->setLastOpenPath(QDir::tempPath());
        setting->setCustomReplyList({QStringLiteral("马上到")});
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo(path).isSymLink() && QFileInfo(path).isFile() && QFileInfo(path).size() > 0
                                     && contentOf(path).contains(written),
                                 10000);
        QCOMPARE(contentOf(target), precious);
        QCOMPARE(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser), mode);
    }
};

KQ_TEST_MAIN(TestAppDataFolderLinks)
#include "tst_kq_app_datafolderlinks_xcb.moc"
