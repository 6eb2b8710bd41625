// A plain user takes a file 李娜 offers with 另存为 into a folder others share (mode 1777, another
// user's, as /tmp is), on a real X server, 李娜 played from outside by the peer console: the name
// typed into the save dialog, the replacement confirmed when the dialog asks. Where the last step
// onto that name cannot be made (another user's link there to their .bashrc, another user's file,
// a folder reached through another user's link, the folder made read-only meanwhile) the file is not received: the row or the notice says why,
// nothing lies in the folder under another name, the other user's files are as they were, and
// 接收 takes the file afterwards, 打开文件 opening only what the client wrote. A link of the
// user's own at the name is written through, and stays. After such a failure the offer lives as an
// untouched one does: its wait runs anew and ends in 文件接收超时, and closing the chat refuses it;
// 李娜's console sees both. An offer whose wait runs out while the save dialog or the question
// whether to replace a file is open stays timed out, whatever the user answers then.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_tipsdialog.h"
#include "kq_filebytes.h"
#include "kq_fileoffers.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_receivedfile.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wtitlebar.h"
#include "kq_model_uisetting.h"
#include "kq_openedurls.h"
#include "kq_plainuser.h"
#include "kq_sharedfolder.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

namespace User = KqUserRoad;

const QString Lina = QStringLiteral("+375291000002");
const QByteArray Offered("李娜's quarterly plan, as offered\n");
const QByteArray OwnBytes("the user's own file\n");

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

using KqFileOffers::button;
using KqFileOffers::labelText;

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

XS_ImFileSP offeredFile(const QString& id)
{
    return KqFileOffers::offered(Lina, id);
}

bool stillOffered(const QString& id)
{
    return KqFileOffers::stillOffered(Lina, id);
}

// How 李娜's own client tells her file stands ("offered", "failed", "refused", ...).
QString asLinaSeesIt(const QString& name)
{
    return KqFileOffers::asTheyTellIt(QStringLiteral("李娜"), name);
}

} // namespace

class TestAppSharedSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    QTemporaryDir m_offered;
    // Each test's own folders: the shared folder and the other user's home, the user's own.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<KqSharedFolder> m_shared;

    QString offer(const QString& name)
    {
        const QString path = m_offered.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Offered) != Offered.size())
            return QString();
        file.close();
        return KqFileOffers::messageId(User::peerConsole({QStringLiteral("file"), QStringLiteral("李娜"), path}));
    }

    // The row of the offer in the chat with 李娜.
    static KQ_IM_FileReceMsg* offerRow(KQ_IM_WIMWidget* chat, const QString& id)
    {
        for (KQ_IM_FileReceMsg* row : User::rowsIn<KQ_IM_FileReceMsg>(chat))
            if (row->msgId() == id)
                return row;
        return nullptr;
    }

    // 另存为 with `opener`, the path typed into the dialog, Return; the replacement confirmed when
    // the dialog asks (it asks when a file is found at the name); then, still inside the dialog's
    // loop, `meanwhile`.
    static bool saveAs(QWidget* opener, const QString& path, const std::function<void()>& meanwhile, QString* failure)
    {
        // What the dialog finds at the name, with the user's rights.
        const bool asks = QFileInfo(path).isFile();
        User::Script script;
        script.then("另存为", [opener] { User::click(opener); })
            .then("the save dialog", [] { return KqFileOffers::saveDialogNameEdit() != nullptr; },
                  [path, asks, meanwhile] {
                      QLineEdit* edit = KqFileOffers::saveDialogNameEdit();
                      User::type(edit, path, User::Typing::Replacing);
                      if (!asks && meanwhile)
                          meanwhile();
                      QTest::keyClick(edit, Qt::Key_Return);
                  });
        if (asks)
            script.then("the replace question", [] { return KqFileOffers::replaceQuestion() != nullptr; }, [meanwhile] {
                if (meanwhile)
                    meanwhile();
                User::click(KqFileOffers::replaceQuestion()->findChild<QPushButton*>(QStringLiteral("m_certainBtn")));
            });
        const bool ran = script.run();
        *failure = script.failure();
        return ran;
    }

    static void closeChat()
    {
        if (KQ_IM_WIMWidget* chat = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina))
            chat->close();
        QTRY_VERIFY(!registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina));
    }

    // 另存为 onto another user's file in the shared folder, in the chat: the last step, the rename
    // onto the name, fails; the row of the offer, its id and its name.
    struct Failed
    {
        KQ_IM_WIMWidget* chat = nullptr;
        QPointer<KQ_IM_FileReceMsg> row;
        QString id;
        QString name;
    };
    Failed failOnAnotherUsersFile(KqSharedFolder& shared, const QString& name)
    {
        Failed failed;
        failed.name = name;
        if (!shared.plantFile(QStringLiteral("saveas2.pdf"), 0666))
            return failed;
        failed.chat = User::openRecent(QStringLiteral("李娜"));
        failed.id = offer(name);
        if (!failed.chat || failed.id.isEmpty() || !QTest::qWaitFor([&] { return (failed.row = offerRow(failed.chat, failed.id)); }))
            return failed;
        QString why;
        if (!User::atRest(button(failed.row, "m_saveAsFile"))
            || !saveAs(button(failed.row, "m_saveAsFile"), shared.filePath(QStringLiteral("saveas2.pdf")), {}, &why)
            || !QTest::qWaitFor([&] { return labelText(failed.row, "m_infoLabel").startsWith(QStringLiteral("接收失败")); }))
            failed.row = nullptr;
        return failed;
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QVERIFY(m_offered.isValid());
        KQ_IM_ReceivedFile::setOverwriteQuestion({});
        KQ_IM_ReceivedFile::setSaveDialog({});
    }

    void cleanupTestCase() { m_client.reset(); }

    void init()
    {
        m_root = std::make_unique<QTemporaryDir>(KqTest::tempRoot() + QStringLiteral("/shared-XXXXXX"));
        m_shared = std::make_unique<KqSharedFolder>(m_root->path());
    }

    void cleanup()
    {
        closeChat();
        XS_LocalControl::instance()->setClock(QDateTime());
    }

    // In the chat: 另存为 onto a name whose last step fails says why and keeps the offer, which
    // 接收 then takes into the folder for received files; onto the user's own link it lands where
    // the link leads.
    void saveAsInTheChat_data()
    {
        QTest::addColumn<QString>("atTheName");
        QTest::addColumn<QString>("status");
        QTest::newRow("another user's link to their .bashrc") << "others link" << QStringLiteral("接收失败：他人所有");
        QTest::newRow("another user's file") << "others file" << QStringLiteral("接收失败：他人所有");
        QTest::newRow("a folder reached through another user's link") << "others folder link" << QStringLiteral("接收失败：他人所有");
        QTest::newRow("the folder made read-only meanwhile") << "read-only" << QStringLiteral("接收失败：不可写入");
        QTest::newRow("the user's own link, in his folder") << "own link" << QStringLiteral("接收成功");
    }
    void saveAsInTheChat()
    {
        QFETCH(QString, atTheName);
        QFETCH(QString, status);
        KqSharedFolder& shared = *m_shared;
        QTemporaryDir& root = *m_root;
        const bool others = atTheName.startsWith(QLatin1String("others"));
        if (others && !shared.isSet())
            QSKIP("no file can be given to another user here");
        const QString name = QStringLiteral("计划-%1.pdf").arg(atTheName).remove(QLatin1Char(' '));
        const QString folder = others ? shared.path() : root.filePath(QStringLiteral("mine"));
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        // Through another user's link to their home, into the folder there that takes anyone's files.
        const QString chosen = atTheName == QLatin1String("others folder link") ? folder + QStringLiteral("/home/inbox/saveas2.pdf")
                                                                                 : folder + QStringLiteral("/saveas2.pdf");
        const QString linked = elsewhere + QStringLiteral("/real.pdf");
        if (atTheName == QLatin1String("others link")) {
            QVERIFY(shared.plantLink(QStringLiteral("saveas2.pdf")));
        } else if (atTheName == QLatin1String("others file")) {
            QVERIFY(shared.plantFile(QStringLiteral("saveas2.pdf"), 0666));
        } else if (atTheName == QLatin1String("others folder link")) {
            QVERIFY(shared.plantFolderLink(QStringLiteral("home")));
        } else {
            QFile own(atTheName == QLatin1String("own link") ? linked : chosen);
            QVERIFY(own.open(QIODevice::WriteOnly) && own.write(OwnBytes) == OwnBytes.size());
            own.close();
            if (atTheName == QLatin1String("own link"))
                QVERIFY(QFile::link(linked, chosen));
        }
        const QStringList before = entries(folder);
        KqOpenedUrls opened({QStringLiteral("file")});

        KqPlainUser user;
        QVERIFY(user.isSet());
        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        const QString id = offer(name);
        QVERIFY(!id.isEmpty());
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = offerRow(chat, id)) && row->isVisible());
        QVERIFY(User::atRest(button(row, "m_saveAsFile")));
        QString failure;
        const auto readOnly = [&] {
            if (atTheName == QLatin1String("read-only"))
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        };
        QVERIFY2(saveAs(button(row, "m_saveAsFile"), chosen, readOnly, &failure), qPrintable(failure));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), status);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        User::screenshot(QStringLiteral("shared-save-%1").arg(atTheName).replace(QLatin1Char(' '), QLatin1Char('-')));
        // Nothing under another name; the other user's files, and the user's own, as they were.
        QCOMPARE(entries(folder), before);
        QCOMPARE(shared.victimChanged(), QString());
        if (atTheName == QLatin1String("others file"))
            QCOMPARE(KqFileBytes::read(chosen), KqSharedFolder::Bashrc);
        if (atTheName == QLatin1String("read-only"))
            QCOMPARE(KqFileBytes::read(chosen), OwnBytes);

        if (atTheName == QLatin1String("own link")) {
            QVERIFY(QFileInfo(chosen).isSymLink());
            QCOMPARE(KqFileBytes::read(linked), Offered);
            QCOMPARE(entries(elsewhere), QStringList{QStringLiteral("real.pdf")});
            QVERIFY(User::click(button(row, "m_openFile")));
            QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(chosen)});
            return;
        }
        // Not received: the row names the file as offered and offers it again; nothing to open.
        QVERIFY(stillOffered(id));
        QCOMPARE(labelText(row, "m_fileLabel"), name);
        QVERIFY(!button(row, "m_openFile")->isVisible());
        QVERIFY2(User::unreachable(button(row, "m_receFile")).isEmpty(), qPrintable(User::unreachable(button(row, "m_receFile"))));

        // 接收 takes it into the folder for received files; 打开文件 opens that file.
        const QString received = KQ_Model_UISetting::getInstance()->getFileSavePath() + QLatin1Char('/') + name;
        QVERIFY(User::click(button(row, "m_receFile")));
        QTRY_COMPARE(labelText(row, "m_infoLabel"), QStringLiteral("接收成功"));
        QCOMPARE(KqFileBytes::read(received), Offered);
        QVERIFY(User::click(button(row, "m_openFile")));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(received)});
        QCOMPARE(asLinaSeesIt(name), QStringLiteral("taken"));
    }

    // The notice of an offer that comes while the chat is closed: 另存为 onto another user's link
    // fails with the reason, the notice names the file as offered and offers it again, and 接收
    // there takes it; 打开文件 opens the file the client wrote.
    void saveAsInTheNotice()
    {
        KqSharedFolder& shared = *m_shared;
        if (!shared.isSet())
            QSKIP("no file can be given to another user here");
        QVERIFY(shared.plantLink(QStringLiteral("saveas2.pdf")));
        const QStringList before = shared.entries();
        KqOpenedUrls opened({QStringLiteral("file")});

        KqPlainUser user;
        QVERIFY(user.isSet());
        const QString name = QStringLiteral("通知-计划.pdf");
        const QString id = offer(name);
        QVERIFY(!id.isEmpty());
        QPointer<KQ_IM_WFileArrivedNotify> notice = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + Lina + id);
        QVERIFY(notice);
        QVERIFY(User::atRest(button(notice, "m_buttonSaveAs")));
        QString failure;
        QVERIFY2(saveAs(button(notice, "m_buttonSaveAs"), shared.filePath(QStringLiteral("saveas2.pdf")), {}, &failure), qPrintable(failure));
        QTRY_COMPARE(notice->page(), int(KQ_IM_WFileArrivedNotify::PageFailed));
        QCOMPARE(labelText(notice, "m_labelFileFailText"), QStringLiteral("接收失败：他人所有"));
        User::screenshot(QStringLiteral("shared-save-notice"), 1200);
        QCOMPARE(shared.entries(), before);
        QCOMPARE(shared.victimChanged(), QString());
        QVERIFY(stillOffered(id));
        QCOMPARE(labelText(notice, "m_labelFileName"), name);
        QVERIFY(!button(notice, "m_buttonOpenFile")->isVisible());

        QVERIFY(User::atRest(button(notice, "m_buttonAccept")));
        QVERIFY(User::click(button(notice, "m_buttonAccept")));
        QTRY_COMPARE(notice->page(), int(KQ_IM_WFileArrivedNotify::PageSuccess));
        const QString received = KQ_Model_UISetting::getInstance()->getFileSavePath() + QLatin1Char('/') + name;
        QCOMPARE(KqFileBytes::read(received), Offered);
        QVERIFY(User::atRest(button(notice, "m_buttonOpenFile")));
        QVERIFY(User::click(button(notice, "m_buttonOpenFile")));
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(received)});
    }

    // After the failure the row's wait runs anew; when it runs out, 文件接收超时, and 李娜's
    // client tells her the file failed. The notice's the same.
    void failedOfferTimesOutAnew()
    {
        KqSharedFolder& shared = *m_shared;
        if (!shared.isSet())
            QSKIP("no file can be given to another user here");
        KqPlainUser user;
        QVERIFY(user.isSet());
        const Failed failed = failOnAnotherUsersFile(shared, QStringLiteral("超时-计划.pdf"));
        QVERIFY(failed.row);
        QCOMPARE(asLinaSeesIt(failed.name), QStringLiteral("offered"));
        // The wait is a whole one again, counted from the failure.
        QTimer* wait = failed.row->recvTimer();
        QVERIFY(wait->isActive());
        QVERIFY2(wait->remainingTime() > 50000, qPrintable(QString::number(wait->remainingTime())));
        // The user does nothing for a minute: the service's clock and the row's wait run out.
        XS_LocalControl::instance()->setClock(QDateTime::currentDateTime().addSecs(60));
        QMetaObject::invokeMethod(wait, "timeout");
        QTRY_COMPARE(labelText(failed.row, "m_infoLabel"), QStringLiteral("文件接收超时"));
        QVERIFY(!button(failed.row, "m_receFile")->isVisible());
        QCOMPARE(offeredFile(failed.id)->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_TIMED_OUT));
        QCOMPARE(asLinaSeesIt(failed.name), QStringLiteral("failed"));
        closeChat();

        // The notice, the chat closed.
        QVERIFY(shared.plantFile(QStringLiteral("saveas3.pdf"), 0666));
        XS_LocalControl::instance()->setClock(QDateTime());
        const QString name = QStringLiteral("通知超时-计划.pdf");
        const QString id = offer(name);
        QPointer<KQ_IM_WFileArrivedNotify> notice = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + Lina + id);
        QVERIFY(notice);
        QVERIFY(User::atRest(button(notice, "m_buttonSaveAs")));
        QString failure;
        QVERIFY2(saveAs(button(notice, "m_buttonSaveAs"), shared.filePath(QStringLiteral("saveas3.pdf")), {}, &failure), qPrintable(failure));
        QTRY_COMPARE(notice->page(), int(KQ_IM_WFileArrivedNotify::PageFailed));
        QVERIFY(notice->waitTimer()->isActive());
        QVERIFY2(notice->waitTimer()->remainingTime() > 50000, qPrintable(QString::number(notice->waitTimer()->remainingTime())));
        XS_LocalControl::instance()->setClock(QDateTime::currentDateTime().addSecs(60));
        QMetaObject::invokeMethod(notice->waitTimer(), "timeout");
        QTRY_COMPARE(notice->page(), int(KQ_IM_WFileArrivedNotify::PageTimedOut));
        QCOMPARE(labelText(notice, "m_labelFileFailText"), QStringLiteral("文件接收超时"));
        QCOMPARE(asLinaSeesIt(name), QStringLiteral("failed"));
        QVERIFY(User::click(button(notice, "m_buttonFileFailOk")));
    }

    // The save dialog, or the question whether to replace a received file of the offered name,
    // is still open when the offer's wait runs out: the offer has timed out, and what the user
    // answers then takes nothing. The row or the notice goes on saying 文件接收超时, nothing is
    // written, the user's file of that name stays, and 李娜's client tells her the file failed.
    void offerTimedOutWhileAsking_data()
    {
        QTest::addColumn<bool>("inNotice");
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("the row's 另存为") << false << true;
        QTest::newRow("the notice's 另存为") << true << true;
        QTest::newRow("the notice's 接收 onto a received file's name") << true << false;
    }
    void offerTimedOutWhileAsking()
    {
        QFETCH(bool, inNotice);
        QFETCH(bool, saveAs);
        KqPlainUser user;
        QVERIFY(user.isSet());
        const QString name = QStringLiteral("迟到-%1-%2.pdf").arg(inNotice ? QStringLiteral("通知") : QStringLiteral("会话"),
                                                              saveAs ? QStringLiteral("另存为") : QStringLiteral("接收"));
        const QString chosen = m_root->filePath(QStringLiteral("late.pdf"));
        const QString received = KQ_Model_UISetting::getInstance()->getFileSavePath() + QLatin1Char('/') + name;
        if (!saveAs)
            KqFileBytes::write(received, OwnBytes);
        KQ_IM_WIMWidget* chat = inNotice ? nullptr : User::openRecent(QStringLiteral("李娜"));
        QVERIFY(inNotice || chat);
        const QString id = offer(name);
        QVERIFY(!id.isEmpty());
        QPointer<KQ_IM_WFileArrivedNotify> notice;
        QPointer<KQ_IM_FileReceMsg> row;
        if (inNotice)
            QVERIFY((notice = User::registered<KQ_IM_WFileArrivedNotify>(QStringLiteral("FileArrivedNotify-") + Lina + id)));
        else
            QTRY_VERIFY((row = offerRow(chat, id)) && row->isVisible());
        QPushButton* opener = inNotice ? button(notice, saveAs ? "m_buttonSaveAs" : "m_buttonAccept") : button(row, "m_saveAsFile");
        QTimer* wait = inNotice ? notice->waitTimer() : row->recvTimer();
        const auto status = [&] { return inNotice ? labelText(notice, "m_labelFileFailText") : labelText(row, "m_infoLabel"); };
        QVERIFY(User::atRest(opener));

        // A minute goes by while the user thinks: the service's clock and the wait run out.
        const auto timesOut = [&] {
            XS_LocalControl::instance()->setClock(QDateTime::currentDateTime().addSecs(60));
            QMetaObject::invokeMethod(wait, "timeout");
            QVERIFY(QTest::qWaitFor([&] { return status() == QStringLiteral("文件接收超时"); }));
        };
        if (saveAs) {
            QString failure;
            QVERIFY2(this->saveAs(opener, chosen, timesOut, &failure), qPrintable(failure));
        } else {
            User::Script script;
            script.then("接收", [opener] { User::click(opener); })
                .then("the question whether to replace the received file", [] { return KqFileOffers::overwriteQuestion() != nullptr; }, [&] {
                    timesOut();
                    User::click(KqFileOffers::overwriteQuestion(), QStringLiteral("覆盖"));
                });
            QVERIFY2(script.run(), qPrintable(script.failure()));
        }
        // The console answers once the client has dealt with what the answer set going.
        QCOMPARE(asLinaSeesIt(name), QStringLiteral("failed"));
        QCOMPARE(status(), QStringLiteral("文件接收超时"));
        QVERIFY(!QFileInfo::exists(chosen));
        if (!saveAs)
            QCOMPARE(KqFileBytes::read(received), OwnBytes);
        if (notice)
            QVERIFY(User::click(button(notice, "m_buttonFileFailOk")));
    }

    // After the failure the user closes the chat: the offer still open is refused, as one never
    // touched is, and 李娜's client tells her so; the chat opened again shows it refused.
    void closingTheChatRefusesAFailedOffer()
    {
        KqSharedFolder& shared = *m_shared;
        if (!shared.isSet())
            QSKIP("no file can be given to another user here");
        KqPlainUser user;
        QVERIFY(user.isSet());
        const Failed failed = failOnAnotherUsersFile(shared, QStringLiteral("关闭-计划.pdf"));
        QVERIFY(failed.row);
        QVERIFY(User::click(failed.chat->titleBar()->closeButton()));
        QTRY_VERIFY(!registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina));
        QTRY_COMPARE(offeredFile(failed.id)->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_FAILED));
        QCOMPARE(asLinaSeesIt(failed.name), QStringLiteral("refused"));

        KQ_IM_WIMWidget* chat = User::openRecent(QStringLiteral("李娜"));
        QVERIFY(chat);
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = offerRow(chat, failed.id)) && row->isVisible());
        QCOMPARE(labelText(row, "m_infoLabel"), QStringLiteral("您拒绝了接收"));
        QVERIFY(!button(row, "m_receFile")->isVisible());
    }
};

KQ_TEST_MAIN(TestAppSharedSave)
#include "tst_kq_app_sharedsave_xcb.moc"
