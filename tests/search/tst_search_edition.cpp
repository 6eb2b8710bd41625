// The operator edition ("RCS/rcsVersion" in the customisation file): a text without local hits
// leaves the panel empty, with no message, and the directory is never asked.
#include "directoryworld.h"
#include "kq_model_uisetting.h"
#include "kq_search_searchviewfactory.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace DirWorld;

// Switches the edition on through a configuration file in a temporary directory and then searches
// as a user would. The file and KQ_APP_DIR have to be in place before KQ_Model_UISetting is first
// asked for, so initTestCase() writes them ahead of everything else. The test then lets the
// panel's wait run out, follows the directory link as well, and expects no request from either.
class TestSearchEdition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_appDir.filePath(QStringLiteral("AppConfig"))));
        QFile custom(m_appDir.filePath(QStringLiteral("AppConfig/kqconfig.ini")));
        QVERIFY(custom.open(QIODevice::WriteOnly));
        custom.write("[RCS]\nrcsVersion=true\n");
        // Closing writes the buffered text to disk, where the settings are read from.
        custom.close();
        qputenv("KQ_APP_DIR", QFile::encodeName(m_appDir.path()));
        QVERIFY(KQ_Model_UISetting::getInstance()->isRcsVersion());
        QVERIFY(start());
    }

    void directoryNeverAsked()
    {
        auto* panel = qobject_cast<KQ_Search_WSearchCompsiteView*>(KQ_Search_SearchViewFactory::getInstance()->createCompsiteView(nullptr));
        QVERIFY(panel);
        // Called for its side effect: requests recorded so far are dropped.
        pagesAsked();
        panel->slotSearchChange(QStringLiteral("Charlie"));
        // The wait starts in this edition too; only its end brings no request.
        QVERIFY(panel->enterpriseTimer()->isActive());
        // Longer than the one-second wait, with some margin.
        QTest::qWait(1300);
        QVERIFY(!panel->enterpriseTimer()->isActive());
        // The link of the panel leads nowhere either.
        panel->slotSearchEnterprise();
        QCOMPARE(pagesAsked(), QList<int>());
        QCOMPARE(panel->searchView()->model()->rowCount(), 0);
        QVERIFY(panel->searchingOverlay()->isHidden());
        QVERIFY(panel->noResultRow()->isHidden());
        QVERIFY(panel->timeOutRow()->isHidden());
        delete panel;
    }

private:
    // A member, because the directory is removed together with this object and must last for the
    // whole run.
    QTemporaryDir m_appDir;
};

KQ_TEST_MAIN(TestSearchEdition)
#include "tst_search_edition.moc"
