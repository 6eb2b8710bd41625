// The operator edition ("RCS/rcsVersion" in the customisation file): the header has no add
// button and offers the Outlook import, the group menu and the several-contacts menu drop calls,
// video, data sharing and SMS.
#include "kq_contact_valuemenu.h"
#include "kq_contact_wcontactersmenu.h"
#include "kq_contact_wgroupmenu.h"
#include "kq_contact_wtopbar.h"
#include "kq_contacttabworld.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace KqContactTab;

class TestContactMenusRcs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menusOfTheEdition();
    void headerOfTheEdition();

private:
    QTemporaryDir m_appDir;
};

void TestContactMenusRcs::initTestCase()
{
    QVERIFY(QDir().mkpath(m_appDir.filePath(QStringLiteral("AppConfig"))));
    QFile custom(m_appDir.filePath(QStringLiteral("AppConfig/kqconfig.ini")));
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.write("[RCS]\nrcsVersion=true\n");
    custom.close();
    qputenv("KQ_APP_DIR", QFile::encodeName(m_appDir.path()));
    QVERIFY(KQ_Model_UISetting::getInstance()->isRcsVersion());
}

void TestContactMenusRcs::menusOfTheEdition()
{
    // A group other than the default: chat, e-mail, rename, delete, new group.
    KQ_Contact_WGroupMenu group(false);
    QCOMPARE(visibleValues(&group), (QStringList{"50", "55", "56", "57", "58"}));
    KQ_Contact_WContactersMenu several;
    QCOMPARE(visibleValues(&several), (QStringList{"20", "25", "26"}));
}

void TestContactMenusRcs::headerOfTheEdition()
{
    QWidget host;
    auto* header = new KQ_Contact_WTopBar(&host);
    host.show();
    QVERIFY(header->findChild<QPushButton*>(QStringLiteral("m_addButton"))->isHidden());
    QSignalSpy clicked(header, &KQ_Contact_WTopBar::sigClickMenu);
    KqUiDriver driver;
    driver.onMenu = [](QMenu* menu) { KqUiDriver::trigger(menu, QStringLiteral("导入outlook联系人")); };
    QTest::mouseClick(header->findChild<QPushButton*>(QStringLiteral("m_menuButton")), Qt::LeftButton);
    QCOMPARE(driver.menus.last(), (QStringList{"全部折叠", "全部展开", "新建分组", "新建自定义联系人", "导入联系人",
                                               "导入outlook联系人", "导出联系人"}));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), 6);
}

KQ_TEST_MAIN(TestContactMenusRcs)
#include "tst_contactmenus_rcs.moc"
