#pragma once

#include "kq_testmain.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>

// Shared ground for every test executable: each test process gets its own temporary XDG folders
// (so the data directory, settings and databases never touch $HOME or another test), the
// application directory of the build, and the resource bundles registered.
namespace KqTest {

// Points HOME and the XDG folders at a fresh temporary folder. Call before the application object.
void isolateEnvironment();

// The environment for the real client started by a test as a user of its own: HOME and the XDG
// folders are private folders under root, the scripted colleagues stay quiet and no peer console
// of the test's own is inherited. Empty when a folder cannot be made.
QProcessEnvironment clientEnvironment(const QString& root);

// The temporary root made by isolateEnvironment().
QString tempRoot();

// The application directory of the build (res/, AppConfig/, workdir/ ...).
QString appDir();

// The project's source folder (fixtures under tests/).
QString sourceDir();

// Registers every res/*.rcc of the application directory, in the start-up order.
void registerBundles();

// Pins the application font so that pixel widths do not depend on the fonts installed.
void pinFont();

// With KQ_SCREENSHOT_DIR set, a grab of the widget as it is shown goes into that folder as
// <name>.png (for the screenshots of the documentation); nothing otherwise.
void saveScreenshot(QWidget* widget, const QString& name);

// The widget's tool tip as the tool tip window shows it: a text it takes for rich text
// (Qt::mightBeRichText) as that text's plain text, any other as it stands.
QString shownToolTip(const QWidget* widget);

} // namespace KqTest

// QTEST_MAIN's body with the isolated environment and the bundles registered (argc and argv in
// scope): for an entry that first does something of its own.
#define KQ_TEST_RUN(TestObject)                                   \
    KqTest::isolateEnvironment();                                 \
    QApplication app(argc, argv);                                 \
    app.setAttribute(Qt::AA_Use96Dpi, true);                      \
    KqTest::registerBundles();                                    \
    KqTest::pinFont();                                            \
    TestObject tc;                                                \
    QTEST_SET_MAIN_SOURCE_PATH                                    \
    return QTest::qExec(&tc, argc, argv);

// The test file's registered entry (kq_testmain.h): QTEST_MAIN with the isolated environment and
// the bundles registered.
#define KQ_TEST_MAIN(TestObject)                                  \
    KQ_TEST_ENTRY(argc, argv)                                     \
    {                                                             \
        KQ_TEST_RUN(TestObject)                                   \
    }

// QtTest's own QTEST_MAIN and QTEST_GUILESS_MAIN (the user's environment, no bundles), made of
// QtTest's pieces, as the test file's registered entry.
#define KQ_QTEST_ENTRY(TestObject, ...)                             \
    KQ_TEST_ENTRY(argc, argv)                                       \
    {                                                               \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                     \
        QTest::Internal::callInitMain<TestObject>();                \
        __VA_ARGS__                                                 \
        TestObject tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&tc, argc, argv);                       \
    }
#define KQ_QTEST_MAIN(TestObject) KQ_QTEST_ENTRY(TestObject, QTEST_MAIN_SETUP())
#define KQ_QTEST_GUILESS_MAIN(TestObject) KQ_QTEST_ENTRY(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
