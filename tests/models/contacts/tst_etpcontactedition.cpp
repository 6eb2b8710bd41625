// The picker's tables in the edition named "Ferlo": a third title, the service number between the
// person and the number.
#include "directoryworld.h"
#include "kq_model_etpcontactresultmodel.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace DirWorld;

// Checks that the application name in a customisation file changes the layout of the picker's two
// tables. initTestCase writes that file into a temporary application directory and has the
// settings singleton made while the environment points there, so nothing may create the singleton
// earlier. Each test then starts the world and looks up Alpha 03, expecting the typed service
// number in column 1 and the account in column 2.
class TestEtpContactEdition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings model reads the customisation file once, when it is made.
        QVERIFY(m_appDir.isValid());
        // Opening a file for writing does not create its directory, so this must come first.
        QDir().mkpath(m_appDir.filePath(QStringLiteral("AppConfig")));
        QFile file(m_appDir.filePath(QStringLiteral("AppConfig/kqconfig.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[AppName]\nname=Ferlo\n");
        // Closing flushes the text to disk before the settings model reads it.
        file.close();
        const QByteArray previous = qgetenv("KQ_APP_DIR");
        qputenv("KQ_APP_DIR", QFile::encodeName(m_appDir.path()));
        QCOMPARE(KQ_Model_UISetting::getInstance()->getAppName(), QStringLiteral("Ferlo"));
        qputenv("KQ_APP_DIR", previous);
    }

    void init() { QVERIFY(start()); }

    void resultTable()
    {
        KQ_Model_EtpContactResultModel model;
        TableModelCheck check(&model);
        QCOMPARE(model.headerLabels(), (QStringList{"联系人", "KQ账号", "手机号码"}));
        model.addPerson(directory(QStringLiteral("Alpha 03")).value(0));
        QCOMPARE(model.data(model.index(0, 1)).toString(), typed(Alpha, 3));
        // Flag kind 1 belongs to the mobile number, which this edition shows in column 2; the
        // service number in column 1 carries no mark.
        QCOMPARE(model.data(model.index(0, 1), Qt::CheckStateRole).toBool(), false);
        QCOMPARE(model.data(model.index(0, 2)).toString(), account(Alpha, 3));
        QCOMPARE(model.data(model.index(0, 2), Qt::CheckStateRole).toBool(), true);
        model.setRowFlag(0, 1, false);
        QCOMPARE(model.data(model.index(0, 2), Qt::CheckStateRole).toBool(), false);
    }

    void pickerTable()
    {
        KQ_Model_EtpContactSelectModel model(0);
        TableModelCheck check(&model);
        QCOMPARE(model.columnCount(), 3);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        model.search(QStringLiteral("Alpha 03"), false, false);
        // searchText is not called, so there is no local stage and a single report is due.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(model.data(model.index(0, 1)).toString(), typed(Alpha, 3));
        QCOMPARE(model.data(model.index(0, 2)).toString(), account(Alpha, 3));
    }

private:
    QTemporaryDir m_appDir;
};

KQ_TEST_MAIN(TestEtpContactEdition)
#include "tst_etpcontactedition.moc"
