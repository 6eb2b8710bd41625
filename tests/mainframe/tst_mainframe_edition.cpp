// The operator edition ("RCS/rcsVersion" in the customisation file): the main window hides the
// groups and meetings tabs and the enterprise buttons; the pages stay built.
#include "kq_common_mvdfactory.h"
#include "kq_common_sharedobject.h"
#include "kq_common_wstackwidget.h"
#include "kq_mainframe_wbottombar.h"
#include "kq_mainframe_wcenterwidget.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtabbar.h"
#include "kq_mainwindowworld.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace KqMainWindowWorld;

namespace {

class PageFactory : public KQ_Common_MVDFactory
{
public:
    QWidget* createCompsiteView(QWidget* parent) override
    {
        if (!m_compsiteView)
            m_compsiteView = new QLabel(parent);
        return m_compsiteView;
    }
};

} // namespace

class TestMainFrameEdition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void operatorEditionHidesEnterpriseParts();

private:
    QTemporaryDir m_appDir;
};

void TestMainFrameEdition::initTestCase()
{
    // An application directory whose customisation file turns the operator edition on; the
    // settings model reads it when it is first made, below.
    QVERIFY(QDir().mkpath(m_appDir.filePath(QStringLiteral("AppConfig"))));
    QFile custom(m_appDir.filePath(QStringLiteral("AppConfig/kqconfig.ini")));
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.write("[RCS]\nrcsVersion=true\n");
    custom.close();
    qputenv("KQ_APP_DIR", QFile::encodeName(m_appDir.path()));
    QVERIFY(KQ_Model_UISetting::getInstance()->isRcsVersion());

    QVERIFY(start());
    QVERIFY(signIn(2)); // an administrator: the edition hides the button all the same
    for (const char* name : {"contactViewFactory", "groupViewFactory", "meetingViewFactory", "recentViewFactory"})
        QVERIFY(KQ_Common_MVDFactory::registerObject(QLatin1String(name), kqSharedObject<KQ_Common_MVDFactory>(new PageFactory)));
}

void TestMainFrameEdition::operatorEditionHidesEnterpriseParts()
{
    KQ_MainFrame_WMainFrame window;
    window.show();
    QWidget* tabs = window.tabBar();
    QStringList visibleTabs;
    for (const char* name : {"m_bRecentButton", "m_bContactButton", "m_bGroupButton", "m_bMeetingButton"}) {
        if (tabs->findChild<QPushButton*>(QLatin1String(name))->isVisible())
            visibleTabs << QLatin1String(name);
    }
    QCOMPARE(visibleTabs, (QStringList{"m_bRecentButton", "m_bContactButton"}));
    QCOMPARE(window.centerWidget()->stack()->count(), 4);

    QWidget* bar = window.bottomBar();
    QVERIFY(!bar->findChild<QPushButton*>(QStringLiteral("m_bEnterpriseContactButton"))->isVisible());
    auto* admin = bar->findChild<QPushButton*>(QStringLiteral("m_bEtpManagerButton"));
    QVERIFY(admin);
    QVERIFY(!admin->isVisible());
    QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("m_bMenuButton"))->isVisible());
}

KQ_TEST_MAIN(TestMainFrameEdition)
#include "tst_mainframe_edition.moc"
