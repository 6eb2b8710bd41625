/*
 * Checks the autostart entry of a Linux desktop, a .desktop file whose Exec line names the program
 * to start at login. The quoting of that line is tested on two static functions, in both
 * directions and without files. The entry itself is written, replaced, read back and removed in a
 * temporary folder, and entries written by other hands are read there too. The last test swaps the
 * process-wide instance for another and has to put it back.
 */
#include "kq_platform_autostart.h"
#include "kq_platform_xdgautostart.h"
#include "kq_testenv.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestAutoStart : public QObject
{
    Q_OBJECT
private slots:
    void execQuoting_data();
    void execQuoting();
    void entryLifecycle();
    void foreignEntries_data();
    void foreignEntries();
    void replaceableInstance();
};

void TestAutoStart::execQuoting_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec"); // the value of Exec= as the Desktop Entry specification writes it
    QTest::newRow("plain") << "/opt/calvrenna/Calvrenna" << "\"/opt/calvrenna/Calvrenna\"";
    QTest::newRow("blank") << "/home/u/my apps/Calvrenna" << "\"/home/u/my apps/Calvrenna\"";
    // Escaping happens twice, once for the quoted argument and once for the string value in the
    // file. So the single backslash of the path becomes four, and the dollar sign gets two in
    // front.
    QTest::newRow("backslash and dollar") << "/a\\b$c" << "\"/a\\\\\\\\b\\\\$c\"";
    QTest::newRow("quote and backtick") << "/x\"y`z" << "\"/x\\\\\"y\\\\`z\"";
    // A percent sign starts a field code in Exec, so a literal one is doubled.
    QTest::newRow("percent") << "/100%/C" << "\"/100%%/C\"";
    QTest::newRow("field code look-alike") << "/tmp/%f" << "\"/tmp/%%f\"";
    QTest::newRow("non-ascii") << QString::fromUtf8("/home/用户/Calvrenna") << QString::fromUtf8("\"/home/用户/Calvrenna\"");
}

void TestAutoStart::execQuoting()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(KQ_Platform_XdgAutoStart::execValue(program), exec);
    QCOMPARE(KQ_Platform_XdgAutoStart::programFromExec(exec), program);
}

void TestAutoStart::entryLifecycle()
{
    QTemporaryDir dir;
    // The autostart folder does not exist yet, so setProgram() has to make it.
    KQ_Platform_XdgAutoStart entry(QStringLiteral("Calvrenna"), dir.filePath(QStringLiteral("autostart")));
    QCOMPARE(entry.program(), QString());
    entry.remove(); // nothing to remove: no harm

    const QString program = QStringLiteral("/opt/my apps/Calvrenna");
    QVERIFY(entry.setProgram(program));
    QCOMPARE(entry.entryPath(), dir.filePath(QStringLiteral("autostart/Calvrenna.desktop")));
    QFile file(entry.entryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after a final newline. value(0) gives an empty string
    // for an empty file, so the check fails instead of reading past the list.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    QVERIFY(lines.contains(QStringLiteral("Name=Calvrenna")));
    QVERIFY(lines.contains(QStringLiteral("Exec=\"/opt/my apps/Calvrenna\"")));
    QCOMPARE(entry.program(), program);

    QVERIFY(entry.setProgram(QStringLiteral("/usr/lib/calvrenna/Calvrenna"))); // replaced, not added
    QCOMPARE(entry.program(), QStringLiteral("/usr/lib/calvrenna/Calvrenna"));

    entry.remove();
    QVERIFY(!QFileInfo::exists(entry.entryPath()));
    QCOMPARE(entry.program(), QString());
}

void TestAutoStart::foreignEntries_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("program");
    // Without quotes the program ends at the first blank, so "--tray" and "%U" are not part of it.
    QTest::newRow("unquoted with arguments") << "[Desktop Entry]\nExec=/usr/bin/calvrenna --tray %U\n"
                                             << "/usr/bin/calvrenna";
    // Exec counts only inside [Desktop Entry]; the one of an action group gives an empty program,
    // just as a missing Exec does.
    QTest::newRow("Exec of another group") << "[Desktop Entry]\nName=x\n[Desktop Action New]\nExec=/bin/other\n"
                                           << "";
    QTest::newRow("no Exec") << "[Desktop Entry]\nType=Application\n" << "";
}

void TestAutoStart::foreignEntries()
{
    QFETCH(QString, content);
    QFETCH(QString, program);
    QTemporaryDir dir;
    KQ_Platform_XdgAutoStart entry(QStringLiteral("Calvrenna"), dir.path());
    QFile file(entry.entryPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    // Closing flushes the buffered bytes; program() reads the file by its path and could otherwise
    // find it empty.
    file.close();
    QCOMPARE(entry.program(), program);
}

void TestAutoStart::replaceableInstance()
{
    // By default the user's autostart folder (the test's own config home).
    auto* xdg = dynamic_cast<KQ_Platform_XdgAutoStart*>(KQ_Platform_AutoStart::instance());
    QVERIFY(xdg);
    QCOMPARE(xdg->entryPath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                   + QStringLiteral("/autostart/Calvrenna.desktop"));
    QTemporaryDir dir;
    KQ_Platform_XdgAutoStart other(QStringLiteral("Calvrenna"), dir.path());
    KQ_Platform_AutoStart::setInstance(&other);
    QCOMPARE(KQ_Platform_AutoStart::instance(), &other);
    // Null brings the default back, and it must be the same object as before. The reset also has
    // to come before other, a local, goes out of scope, or the instance would point at a destroyed
    // object.
    KQ_Platform_AutoStart::setInstance(nullptr);
    QCOMPARE(KQ_Platform_AutoStart::instance(), xdg);
}

KQ_TEST_MAIN(TestAutoStart)
#include "tst_kq_platform_autostart.moc"
