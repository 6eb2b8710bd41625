#include "kq_common_filesystem.h"
#include "kq_common_widgetgeometry.h"
#include "kq_testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMap>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using Tree = QMap<QString, QString>; // relative path -> content ("/" at the end: a folder)

void writeTree(const QString& root, const Tree& tree)
{
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (it.key().endsWith(QLatin1Char('/'))) {
            QDir().mkpath(path);
            continue;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value().toUtf8());
    }
}

Tree readTree(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            tree.insert(rel + QLatin1Char('/'), QString());
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            tree.insert(rel, QString::fromUtf8(file.readAll()));
    }
    return tree;
}

QString dataDir()
{
    return KqTest::tempRoot() + QStringLiteral("/data/Calvrenna");
}

} // namespace

class TestFileSystem : public QObject
{
    Q_OBJECT
private slots:
    void roots();
    void accountFolders_data();
    void accountFolders();
    void refusedAccounts_data();
    void refusedAccounts();
    void accountFolderLinkedElsewhere();
    void namesOfAnAccountsFolder_data();
    void namesOfAnAccountsFolder();
    void sharedFolders();
    void copyDirectory_data();
    void copyDirectory();
    void copyDirectoryOntoItself();
    void offsetWidgetPos_data();
    void offsetWidgetPos();
    void movedInside_data();
    void movedInside();
    void contentsMargins();
};

void TestFileSystem::roots()
{
    QCOMPARE(getDataRootPath(), dataDir());
    QVERIFY(!QFileInfo::exists(dataDir()) || QFileInfo(dataDir()).isDir());
    QCOMPARE(getAppDataDirPath(), QDir::toNativeSeparators(dataDir()));
    QFileInfo data(dataDir());
    QVERIFY(data.isDir());
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(data.permissions() & (owner | others), owner);
    // A folder left with a looser mode (by hand, by an older client) is made private again.
    QVERIFY(QFile::setPermissions(dataDir(), owner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther));
    getAppDataDirPath();
    QCOMPARE(QFileInfo(dataDir()).permissions() & (owner | others), owner);
    // One the user made read-only for all loses the others' rights only: it is not made writable
    // behind the user's back.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    QVERIFY(QFile::setPermissions(dataDir(), readOnly | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    getAppDataDirPath();
    const QFileDevice::Permissions found = QFileInfo(dataDir()).permissions() & (owner | others);
    QVERIFY(QFile::setPermissions(dataDir(), owner));
    QCOMPARE(found, readOnly);
    QCOMPARE(getAppDirPath(), QDir::cleanPath(KqTest::appDir()));
    QCOMPARE(getCustomConfigPath(), getAppDirPath() + QStringLiteral("/AppConfig/kqconfig.ini"));
    QCOMPARE(getAppCfgPath(), dataDir() + QStringLiteral("/appcfg.ini"));
}

void TestFileSystem::accountFolders_data()
{
    QTest::addColumn<QString>("account");
    QTest::newRow("phone number") << QStringLiteral("+375291234567");
    QTest::newRow("address") << QStringLiteral("alice@corp.example");
    QTest::newRow("dots inside") << QStringLiteral("a..b");
    QTest::newRow("chinese") << QString::fromUtf8("张三");
}

void TestFileSystem::accountFolders()
{
    QFETCH(QString, account);
    const QString folder = dataDir() + QStringLiteral("/Userconf/") + account;
    QCOMPARE(getUserDirPath(account), folder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(getUserIniPath(account), folder + QStringLiteral("/user.ini"));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/user.ini")));
    QCOMPARE(getUserRecordDirPath(account), folder + QStringLiteral("/record"));
    QVERIFY(QFileInfo(folder + QStringLiteral("/record")).isDir());
    QCOMPARE(getUserConfDir(account), folder + QLatin1Char('/'));
}

void TestFileSystem::refusedAccounts_data()
{
    QTest::addColumn<QString>("account");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("slash") << QStringLiteral("a/b");
    QTest::newRow("climbing") << QStringLiteral("../../outside");
    QTest::newRow("backslash") << QStringLiteral("..\\outside");
    QTest::newRow("newline") << QStringLiteral("a\nb");
    QTest::newRow("nul") << QString::fromUtf16(u"a\u0000b", 3);
    QTest::newRow("escape") << QStringLiteral("a\x1b[0m");
}

void TestFileSystem::refusedAccounts()
{
    QFETCH(QString, account);
    const Tree before = readTree(KqTest::tempRoot());
    QCOMPARE(getUserDirPath(account), QString());
    QCOMPARE(getUserIniPath(account), QString());
    QCOMPARE(getUserRecordDirPath(account), QString());
    QCOMPARE(getUserConfDir(account), QString());
    QCOMPARE(isPlainAccount(account), false);
    // Nothing was created anywhere.
    const Tree after = readTree(KqTest::tempRoot());
    QStringList created;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            created << it.key();
    }
    QCOMPARE(created, QStringList());
}

// An account's folder the user keeps elsewhere, linked under "Userconf": its paths lead through the
// link, and its record folder is made where the link leads.
void TestFileSystem::accountFolderLinkedElsewhere()
{
    QTemporaryDir outside;
    QDir().mkpath(dataDir() + QStringLiteral("/Userconf"));
    const QString linked = dataDir() + QStringLiteral("/Userconf/linked");
    QVERIFY(QFile::link(outside.path(), linked));
    QCOMPARE(getUserDirPath(QStringLiteral("linked")), linked);
    QCOMPARE(getUserIniPath(QStringLiteral("linked")), linked + QStringLiteral("/user.ini"));
    QCOMPARE(getUserConfDir(QStringLiteral("linked")), linked + QLatin1Char('/'));
    QCOMPARE(getUserRecordDirPath(QStringLiteral("linked")), linked + QStringLiteral("/record"));
    QVERIFY(QFileInfo(linked).isSymLink());
    QCOMPARE(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("record")});
    QFile::remove(linked);
}

void TestFileSystem::namesOfAnAccountsFolder_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QStringList>("names");
    const QString account = QStringLiteral("+375291000001");
    QTest::newRow("with its service number") << account << "+375" << QStringList{account, "291000001"};
    QTest::newRow("another country") << account << "+48" << QStringList{account};
    QTest::newRow("no country code") << account << "" << QStringList{account};
    QTest::newRow("not a number") << "alice@corp.example" << "+375" << QStringList{"alice@corp.example"};
    // A name that would reach elsewhere is never offered.
    QTest::newRow("only the code") << "+375" << "+375" << QStringList{"+375"};
    QTest::newRow("code, then dot dot") << "+375.." << "+375" << QStringList{"+375.."};
    QTest::newRow("climbing account") << "../+375291000001" << "+375" << QStringList{};
    QTest::newRow("empty") << "" << "+375" << QStringList{};
}

void TestFileSystem::namesOfAnAccountsFolder()
{
    QFETCH(QString, account);
    QFETCH(QString, countryCode);
    QFETCH(QStringList, names);
    QCOMPARE(getAccountFolderNames(account, countryCode), names);
}

void TestFileSystem::sharedFolders()
{
    QCOMPARE(getRecvDir(), dataDir() + QStringLiteral("/recv/"));
    QVERIFY(QFileInfo(dataDir() + QStringLiteral("/recv")).isDir());
    QCOMPARE(getSendDir(), dataDir() + QStringLiteral("/send/"));
    QVERIFY(QFileInfo(dataDir() + QStringLiteral("/send")).isDir());
}

void TestFileSystem::copyDirectory_data()
{
    QTest::addColumn<Tree>("source");      // under src/ ("" = no source at all)
    QTest::addColumn<Tree>("destination"); // under dst/ before the copy
    QTest::addColumn<QString>("from");     // relative to the temporary folder
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("result");
    QTest::addColumn<Tree>("expected");    // dst/ after the copy

    const Tree seed{{QStringLiteral("a.txt"), QStringLiteral("A")},
                    {QStringLiteral("ring/Ring.wav"), QStringLiteral("R")},
                    {QStringLiteral("deep/er/z.txt"), QStringLiteral("Z")},
                    {QStringLiteral("empty/"), QString()}};
    Tree copied = seed;
    copied.insert(QStringLiteral("ring/"), QString());
    copied.insert(QStringLiteral("deep/"), QString());
    copied.insert(QStringLiteral("deep/er/"), QString());

    QTest::newRow("missing source") << Tree() << Tree() << QStringLiteral("src") << QStringLiteral("dst") << false
                                    << false << Tree();
    QTest::newRow("fresh tree") << seed << Tree() << QStringLiteral("src") << QStringLiteral("dst") << false << true
                                << copied;

    // An existing file is kept and the walk goes on: the seed copy completes an interrupted one.
    Tree kept = copied;
    kept.insert(QStringLiteral("a.txt"), QStringLiteral("mine"));
    kept.insert(QStringLiteral("ring/Ring.wav"), QStringLiteral("my ring"));
    QTest::newRow("overwrite off keeps and goes on")
        << seed
        << Tree{{QStringLiteral("a.txt"), QStringLiteral("mine")}, {QStringLiteral("ring/Ring.wav"), QStringLiteral("my ring")}}
        << QStringLiteral("src") << QStringLiteral("dst") << false << true << kept;
    QTest::newRow("overwrite on replaces")
        << seed << Tree{{QStringLiteral("a.txt"), QStringLiteral("mine")}} << QStringLiteral("src")
        << QStringLiteral("dst") << true << true << copied;

    // A file that cannot be replaced (a folder stands there) fails the copy; the rest still lands.
    Tree blocked = copied;
    blocked.remove(QStringLiteral("a.txt"));
    blocked.insert(QStringLiteral("a.txt/"), QString());
    QTest::newRow("failure does not stop the walk")
        << seed << Tree{{QStringLiteral("a.txt/"), QString()}} << QStringLiteral("src") << QStringLiteral("dst") << true
        << false << blocked;

    QTest::newRow("one file") << Tree{{QStringLiteral("one.txt"), QStringLiteral("1")}} << Tree()
                              << QStringLiteral("src/one.txt") << QStringLiteral("dst/copy.txt") << false << true
                              << Tree{{QStringLiteral("copy.txt"), QStringLiteral("1")}};
    QTest::newRow("one file, existing, overwrite off")
        << Tree{{QStringLiteral("one.txt"), QStringLiteral("1")}} << Tree{{QStringLiteral("copy.txt"), QStringLiteral("old")}}
        << QStringLiteral("src/one.txt") << QStringLiteral("dst/copy.txt") << false << true
        << Tree{{QStringLiteral("copy.txt"), QStringLiteral("old")}};
    // Only the last level of the destination is created.
    QTest::newRow("destination parent missing")
        << seed << Tree() << QStringLiteral("src") << QStringLiteral("dst/missing/deeper") << false << false << Tree();
}

void TestFileSystem::copyDirectory()
{
    QFETCH(Tree, source);
    QFETCH(Tree, destination);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, overwrite);
    QFETCH(bool, result);
    QFETCH(Tree, expected);

    QTemporaryDir tmp;
    if (!source.isEmpty())
        writeTree(tmp.filePath(QStringLiteral("src")), source);
    QDir().mkpath(tmp.filePath(QStringLiteral("dst")));
    writeTree(tmp.filePath(QStringLiteral("dst")), destination);

    QCOMPARE(::copyDirectory(tmp.filePath(from), tmp.filePath(to), overwrite), result);
    QCOMPARE(readTree(tmp.filePath(QStringLiteral("dst"))), expected);
}

void TestFileSystem::copyDirectoryOntoItself()
{
    QTemporaryDir tmp;
    writeTree(tmp.path(), Tree{{QStringLiteral("x/a.txt"), QStringLiteral("A")}});
    QCOMPARE(::copyDirectory(tmp.filePath(QStringLiteral("x")), tmp.filePath(QStringLiteral("x")), true), false);
    QCOMPARE(::copyDirectory(tmp.filePath(QStringLiteral("x")), tmp.filePath(QStringLiteral("x/")), true), false);
    QCOMPARE(::copyDirectory(tmp.filePath(QStringLiteral("x/a.txt")), tmp.filePath(QStringLiteral("x/../x/a.txt")), true),
             false);
    QCOMPARE(readTree(tmp.path()),
             (Tree{{QStringLiteral("x/"), QString()}, {QStringLiteral("x/a.txt"), QStringLiteral("A")}}));
}

void TestFileSystem::offsetWidgetPos_data()
{
    QTest::addColumn<bool>("child");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("window, no move") << false << QPoint(0, 0);
    QTest::newRow("window") << false << QPoint(15, -7);
    QTest::newRow("child, no move") << true << QPoint(0, 0);
    QTest::newRow("child") << true << QPoint(-12, 30);
}

void TestFileSystem::offsetWidgetPos()
{
    QFETCH(bool, child);
    QFETCH(QPoint, offset);
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    QWidget inner(&window);
    inner.setGeometry(40, 50, 60, 30);
    QWidget* widget = child ? &inner : &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(::offsetWidgetPos(widget, offset.x(), offset.y()), widget->pos() + offset);
}

void TestFileSystem::movedInside_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    // Bounds (100, 50) to (499, 349): the right and bottom edges count as inside.
    QTest::newRow("inside stays") << QRect(120, 60, 100, 80) << QRect(120, 60, 100, 80);
    QTest::newRow("touching the edges stays") << QRect(400, 270, 100, 80) << QRect(400, 270, 100, 80);
    QTest::newRow("past right and bottom") << QRect(450, 300, 100, 80) << QRect(400, 270, 100, 80);
    QTest::newRow("past left and top") << QRect(20, -30, 100, 80) << QRect(100, 50, 100, 80);
    QTest::newRow("far outside") << QRect(-900, 2000, 100, 80) << QRect(100, 270, 100, 80);
    QTest::newRow("wider and higher keeps left and top") << QRect(300, 200, 600, 500) << QRect(100, 50, 600, 500);
}

void TestFileSystem::movedInside()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    QCOMPARE(::movedInside(rect, QRect(100, 50, 400, 300)), expected);
}

void TestFileSystem::contentsMargins()
{
    QWidget plain;
    plain.setContentsMargins(1, 2, 3, 4);
    int l = -1, t = -1, r = -1, b = -1;
    getWidgetContentsMargins(&plain, &l, &t, &r, &b);
    QCOMPARE(QList<int>({l, t, r, b}), QList<int>({1, 2, 3, 4}));

    QWidget withLayout;
    withLayout.setContentsMargins(9, 9, 9, 9);
    auto* layout = new QHBoxLayout(&withLayout);
    layout->setContentsMargins(5, 6, 7, 8);
    getWidgetContentsMargins(&withLayout, &l, &t, &r, &b);
    QCOMPARE(QList<int>({l, t, r, b}), QList<int>({5, 6, 7, 8}));
}

KQ_TEST_MAIN(TestFileSystem)
#include "tst_kq_common_filesystem.moc"
