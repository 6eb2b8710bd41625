// The notices page and the file page: the boxes before and after login and the one key each writes;
// the three folders shown natively, opened through the desktop as file addresses (an empty row
// opens nothing; a folder not there yet is made the user's alone, never through another user's
// link), no browse button on the page, and the browse action of a row.

#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_modalwatcher.h"
#include "kq_plainuser.h"
#include "kq_setting_wfilemanage.h"
#include "kq_setting_wfilepathmanage.h"
#include "kq_setting_wmsgnotify.h"
#include "kq_sharedfolder.h"
#include "kq_testenv.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const char* const kAccount = "+375291000001";

QSharedPointer<KQ_Model_UISetting> model()
{
    return KQ_Model_UISetting::getInstance();
}

QVariant storedUserValue(const QString& key)
{
    QSettings file(getUserIniPath(QLatin1String(kAccount)), QSettings::IniFormat);
    return file.value(key);
}

// Keeps the addresses the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

QStringList shownPaths(QWidget* page)
{
    QStringList out;
    for (QLineEdit* field : page->findChildren<QLineEdit*>(QStringLiteral("m_PathEditAndShow")))
        out << field->text();
    return out;
}

} // namespace

class TestNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!KqLocalSession::startServices(KqLocalSession::oneAccountWorld(), KqLocalSession::Services::Base).isEmpty());
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        KqLocalSession::stop();
    }

    void noticeBoxesBeforeAndAfterLogin()
    {
        // No per-user file yet: the defaults show.
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        QVERIFY(model());
        {
            KQ_Setting_WMsgNotify page;
            QVERIFY(page.findChild<QCheckBox*>(QStringLiteral("m_popuWidget"))->isChecked());
            QVERIFY(!page.findChild<QCheckBox*>(QStringLiteral("m_msgRingCkBox"))->isChecked());
            QVERIFY(!page.findChild<QCheckBox*>(QStringLiteral("m_friendOnlineCkBox"))->isChecked());
        }

        model()->setCurrentUser(QLatin1String(kAccount));
        model()->slotsetMsgRingState(false);
        KQ_Setting_WMsgNotify page;
        page.show();
        QVERIFY(!page.findChild<QCheckBox*>(QStringLiteral("m_friendOnlineCkBox"))->isVisible());
        QSignalSpy ringState(model().data(), &KQ_Model_UISetting::sigMsgRingStateChange);
        page.findChild<QCheckBox*>(QStringLiteral("m_msgRingCkBox"))->click();
        QVERIFY(model()->getNewMsgVoice());
        QCOMPARE(storedUserValue(QStringLiteral("KQ_Setting/MsgRingState")).toBool(), false);
        QCOMPARE(ringState.size(), 0);

        page.findChild<QCheckBox*>(QStringLiteral("m_popuWidget"))->click();
        QVERIFY(!model()->getNewMsgPrompt());
        page.findChild<QCheckBox*>(QStringLiteral("m_friendOnlineCkBox"))->click();
        QVERIFY(model()->getFriendOnlineFlag());

        // A new page reads the stored values.
        KQ_Setting_WMsgNotify again;
        QVERIFY(!again.findChild<QCheckBox*>(QStringLiteral("m_popuWidget"))->isChecked());
        QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("m_msgRingCkBox"))->isChecked());
        QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("m_friendOnlineCkBox"))->isChecked());
    }

    void filePageShowsAndOpensTheFolders()
    {
        model()->setCurrentUser(QLatin1String(kAccount));
        model()->slotsetFileSavePath(QString());
        const QString data = getAppDataDirPath();
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");

        KQ_Setting_WFileManage page;
        page.show();
        QCOMPARE(shownPaths(&page), (QStringList{QDir::toNativeSeparators(data + QStringLiteral("/recvFile")),
                                                 QDir::toNativeSeparators(data + QStringLiteral("/ring")),
                                                 QDir::toNativeSeparators(data)}));
        // The settings model made the received-file folder.
        QVERIFY(QFileInfo(data + QStringLiteral("/recvFile")).isDir());
        for (QPushButton* browse : page.findChildren<QPushButton*>(QStringLiteral("m_filePathModify")))
            QVERIFY(!browse->isVisible());
        const QList<QPushButton*> open = page.findChildren<QPushButton*>(QStringLiteral("m_fileOpen"));
        QCOMPARE(open.size(), 3);
        QCOMPARE(open.first()->property("openonly").toString(), QStringLiteral("onlyopen"));

        open.at(1)->click();
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(data + QStringLiteral("/ring"))});

        // The data row names the folder that holds the data files (the accounts' folders, the
        // pictures that arrived), not an empty one made when 打开 is pressed.
        QVERIFY(QFileInfo(data + QStringLiteral("/Userconf")).isDir());
        open.at(2)->click();
        QCOMPARE(recorder.opened.last(), QUrl::fromLocalFile(data));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/files")));
        recorder.opened.removeLast();

        // A row without a path opens nothing.
        KQ_Setting_WFilePathManage empty;
        empty.findChild<QPushButton*>(QStringLiteral("m_fileOpen"))->click();
        QCOMPARE(recorder.opened.size(), 1);
    }

    // 打开 on a folder for received files that is not there yet makes it the user's alone (0700)
    // and shows it; one whose way goes through another user's link (in a folder others share)
    // is made nowhere, the user told so, and nothing is shown.
    void openMakesTheReceiveFolderOnlyTheSafeWay_data()
    {
        QTest::addColumn<QString>("folder"); // under the test's folder, or shared/ (others share it)
        QTest::addColumn<bool>("made");
        QTest::newRow("the user's own") << "mine/received" << true;
        QTest::newRow("through another user's link") << "shared/in/received" << false;
    }
    void openMakesTheReceiveFolderOnlyTheSafeWay()
    {
        QFETCH(QString, folder);
        QFETCH(bool, made);
        QTemporaryDir root;
        QTemporaryDir others;
        KqSharedFolder shared(others.path());
        QString path = root.filePath(folder);
        if (folder.startsWith(QLatin1String("shared/"))) {
            if (!shared.isSet())
                QSKIP("no file can be given to another user here");
            QVERIFY(shared.plantLinkAt(shared.filePath(QStringLiteral("in")), shared.inbox()));
            path = shared.filePath(folder.mid(7));
        }
        model()->setCurrentUser(QLatin1String(kAccount));
        model()->slotsetFileSavePath(QDir::toNativeSeparators(path));
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        KqModalWatcher watcher;
        KqPlainUser user;
        QVERIFY(user.isSet());
        KQ_Setting_WFileManage page;
        page.show();
        page.findChildren<QPushButton*>(QStringLiteral("m_fileOpen")).first()->click();
        if (made) {
            QVERIFY(QFileInfo(path).isDir());
            struct stat info{};
            QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
            QCOMPARE(info.st_mode & 07777, mode_t(0700));
            QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
            QVERIFY(watcher.texts.isEmpty());
        } else {
            QCOMPARE(shared.victimChanged(), QString());
            QVERIFY(!QFileInfo::exists(shared.inbox() + QStringLiteral("/received")));
            QVERIFY(recorder.opened.isEmpty());
            QVERIFY(watcher.texts.join(QLatin1Char(' ')).contains(QStringLiteral("无法创建文件夹")));
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void browseStoresTheChosenFolder()
    {
        model()->setCurrentUser(QLatin1String(kAccount));
        model()->setLastOpenPath(QStringLiteral("/start/here"));
        model()->slotsetFileSavePath(QStringLiteral("/before"));
        QTemporaryDir chosen;
        QString answer;
        QStringList asked;
        KQ_Setting_WFilePathManage::setFolderChooser([&](QWidget*, const QString& caption, const QString& start) {
            asked << caption << start;
            return answer;
        });
        KQ_Setting_WFilePathManage row;
        row.setOpenOnly(false);
        row.show();
        QVERIFY(row.findChild<QPushButton*>(QStringLiteral("m_filePathModify"))->isVisible());

        // Cancelled: nothing changes.
        row.findChild<QPushButton*>(QStringLiteral("m_filePathModify"))->click();
        QCOMPARE(asked, (QStringList{"选择文件存放路径", "/start/here"}));
        QCOMPARE(model()->getFileSavePath(), QStringLiteral("/before"));
        QCOMPARE(row.path(), QString());

        QSignalSpy changed(model().data(), &KQ_Model_UISetting::sigFileSavePathChange);
        answer = chosen.path();
        row.findChild<QPushButton*>(QStringLiteral("m_filePathModify"))->click();
        QCOMPARE(model()->getFileSavePath(), QDir::toNativeSeparators(chosen.path()));
        QCOMPARE(model()->getLastOpenPath(), chosen.path());
        QCOMPARE(row.path(), QDir::toNativeSeparators(chosen.path()));
        QCOMPARE(changed.size(), 1);
        KQ_Setting_WFilePathManage::setFolderChooser({});
    }
};

KQ_TEST_MAIN(TestNotices)

#include "tst_setting_notices.moc"
