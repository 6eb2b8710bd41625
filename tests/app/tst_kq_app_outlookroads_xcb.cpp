// Roads of the Outlook import in the operator edition (the customisation's "RCS/rcsVersion"), with
// the mouse on the shown windows of the signed-in client: workbooks past what one import takes,
// a few KB that unpack to far more than a contact sheet, are told too large or of too many
// contacts, at once; sample workbooks with one byte changed, which make the .xls reader crash or
// fail, are told unreadable; and after all of them a sound workbook opens its preview.

#include "kq_appclient.h"
#include "kq_contact_loadinview.h"
#include "kq_contact_wcontactview.h"
#include "kq_contactfileroad.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_testworkbook.h"
#include "kq_userroad.h"
#include "xs_contact.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

namespace User = KqUserRoad;

using KqContactFileRoad::outlookImportSteps;
using KqContactFileRoad::refusedWith;

const QString Group = QStringLiteral("朋友");

QString fixture(const char* name)
{
    return KqTest::sourceDir() + QStringLiteral("/tests/contact/fixtures/") + QLatin1String(name);
}

// The application directory of this build as the operator edition: every file of it linked, the
// customisation copied with the edition switched on.
bool makeOperatorEdition(const QString& into)
{
    const QDir build(qEnvironmentVariable("KQ_APP_DIR"));
    for (const QString& entry : build.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry != QLatin1String("AppConfig") && !QFile::link(build.filePath(entry), into + QLatin1Char('/') + entry))
            return false;
    }
    const QDir config(build.filePath(QStringLiteral("AppConfig")));
    if (!QDir().mkpath(into + QStringLiteral("/AppConfig")))
        return false;
    for (const QString& file : config.entryList(QDir::Files))
        if (!QFile::copy(config.filePath(file), into + QStringLiteral("/AppConfig/") + file))
            return false;
    QSettings custom(into + QStringLiteral("/AppConfig/kqconfig.ini"), QSettings::IniFormat);
    custom.setValue(QStringLiteral("RCS/rcsVersion"), true);
    custom.sync();
    return custom.status() == QSettings::NoError;
}

} // namespace

class TestAppOutlookRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(makeOperatorEdition(m_appDir.path()));
        qputenv("KQ_APP_DIR", QFile::encodeName(m_appDir.path()));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QVERIFY(KQ_Model_UISetting::getInstance()->isRcsVersion());
        User::click(KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bContactButton")));
        QTRY_VERIFY_WITH_TIMEOUT(User::contactTree() && User::contactTree()->isVisible() && User::groupRow(Group), 10000);
    }

    void cleanupTestCase() { m_client.reset(); }

    // Workbooks of a few KB that unpack to far more than a contact sheet, and one of more rows than
    // an import takes: the user is told so (not that the workbook could not be read), no preview
    // opens and no group or contact of them is made.
    void workbooksPastTheBoundsAreToldSo_data()
    {
        using namespace KqTestWorkbook;
        QTest::addColumn<QByteArray>("workbook");
        QTest::addColumn<QString>("said");
        const QString tooLarge = QStringLiteral("工作簿过大，未导入任何内容：其联系人表的内容超过了一次导入所能读取的量");
        const auto sheet = [](int count, const std::function<QByteArray(int)>& row) {
            QList<QByteArray> rows{inlineCell(1, 1, QStringLiteral("名")) + inlineCell(3, 1, QStringLiteral("姓"))};
            for (int r = 2; r <= count + 1; ++r)
                rows << row(r);
            return rows;
        };
        QTest::newRow("a string of a million characters in 31 cells")
            << xlsx(QStringLiteral("联系人"), sheet(31, [](int r) { return sharedCell(1, r, 0); }), {QString(1 << 20, QLatin1Char('x'))})
            << tooLarge;
        QTest::newRow("60 MiB of spaces")
            << xlsxOfParts(QStringLiteral("联系人"), sheetXml(sheet(1, [](int r) { return inlineCell(1, r, QStringLiteral("大空")); }),
                                                            QByteArray(60 << 20, ' ')),
                           {})
            << tooLarge;
        QTest::newRow("more rows than an import takes")
            << xlsx(QStringLiteral("联系人"),
                    sheet(100001, [](int r) { return sharedCell(1, r, 0) + sharedCell(3, r, 1); }), {QStringLiteral("多"), QStringLiteral("行")})
            << QStringLiteral("工作簿中的联系人过多，未导入任何内容：一次最多导入100000个联系人");
    }

    void workbooksPastTheBoundsAreToldSo()
    {
        QFETCH(QByteArray, workbook);
        QFETCH(QString, said);
        QVERIFY(!workbook.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("contacts.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(workbook);
        file.close();
        const QStringList groupsBefore = XS_ContactFactory::getService()->getGroupNames();
        const QStringList friendsBefore = User::namesIn(Group);
        User::Script script;
        outlookImportSteps(script, path, Group);
        QVERIFY(refusedWith(script, said));
        QVERIFY(!User::window("KQ_Contact_LoadinCompsition"));
        QVERIFY(!User::window("KQ_Contact_WLoadinDetail"));
        QCOMPARE(XS_ContactFactory::getService()->getGroupNames(), groupsBefore);
        QCOMPARE(User::namesIn(Group), friendsBefore);
    }

    // The sample workbook with one byte changed, which makes freexl crash or fail: the user is told
    // the workbook could not be read, and the client goes on to read the sample itself, whose
    // preview lists its three contacts.
    void changedSamplesAreUnreadable()
    {
        for (const char* sample : {"mutated-1.xls", "mutated-2.xls"}) {
            User::Script script;
            outlookImportSteps(script, fixture(sample), Group);
            QVERIFY2(refusedWith(script, QStringLiteral("无法读取该工作簿，请检查文件后再试！")), sample);
            QVERIFY(!User::window("KQ_Contact_LoadinCompsition"));
        }
        User::Script script;
        outlookImportSteps(script, fixture("outlook.xls"), Group);
        QWidget* preview = nullptr;
        int listed = -1;
        script.then("the preview", [&preview] { return (preview = User::window("KQ_Contact_LoadinCompsition")); },
                    [&preview, &listed] {
                        const QAbstractItemModel* model = preview->findChild<KQ_Contact_LoadinView*>()->model();
                        listed = model ? model->rowCount() : 0;
                        User::click(User::control(preview, QStringLiteral("m_cancelBtn")));
                    });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QCOMPARE(listed, 3);
        QTRY_VERIFY(!User::window("KQ_Contact_LoadinCompsition"));
    }

private:
    QTemporaryDir m_appDir;
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppOutlookRoads)
#include "tst_kq_app_outlookroads_xcb.moc"
