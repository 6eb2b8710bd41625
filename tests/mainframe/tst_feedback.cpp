/*
 * Drives one shared feedback dialog through its child widgets and checks what the user sees
 * against the calls the local service logged. The services are started once on the test data
 * directory; init and cleanup then reset the scripted answers, the archive path and the dialog
 * around each case. A case scripts the service first, then ticks the agreement and clicks send,
 * and reads the outcome from the tips window, the archive on disk or the call log. That order
 * matters because an answer that is not withheld beforehand may already have arrived when the case
 * looks.
 */
#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_tipsdialog.h"
#include "kq_mainframe_wfeedback.h"
#include "kq_platform_compositor.h"
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_control.h"
#include "xs_om.h"

#include <quazip.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Stands in for the main-frame controller: only the signal the dialog raises by name.
class FakeMainFrame : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void sigShowCopyRightWidget();
};

// The feedback dialog against the local operations service: agreement, the archive of the log
// files, and the upload's result reaching the user only once the service has answered.
class TestFeedback : public QObject
{
    Q_OBJECT

private:
    QString m_dataDir;
    XS_LocalControl* control() { return XS_LocalControl::instance(); }
    QSharedPointer<KQ_Mainframe_WFeedback> dialog() { return KQ_Mainframe_WFeedback::getInstance(); }
    // The lookup goes by object name, and callers use the result unchecked, so the dialog has to
    // keep these names.
    QCheckBox* agreement() { return dialog()->findChild<QCheckBox*>(QStringLiteral("m_acceptCheckBox")); }
    QPushButton* button(const char* name) { return dialog()->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Built from m_dataDir, so it is meaningful only after initTestCase has filled that in.
    QString archivePath() { return m_dataDir + QStringLiteral("/Calvrenna_log_archfile.zip"); }
    // Joins the text of every label in the tips window with '|', which is why callers test with
    // contains. An absent or hidden window gives an empty string, so comparing with QString()
    // means that nothing is shown.
    QString shownTips()
    {
        KQ_Common_TipsDialog* tips = dialog()->tipsDialog();
        if (!tips || !tips->isVisible())
            return QString();
        QStringList texts;
        for (QLabel* label : tips->findChildren<QLabel*>())
            texts.append(label->text());
        return texts.join(QLatin1Char('|'));
    }
    // Accepts an open message and then runs the event loop until the dialog no longer reports one.
    // Without that wait the next showTips could still meet the old window and be dropped.
    void closeTips()
    {
        if (KQ_Common_TipsDialog* tips = dialog()->tipsDialog())
            tips->accept();
        QTRY_VERIFY(!dialog()->tipsDialog());
    }
    // The box is ticked before the click because the send button is enabled only while the
    // agreement is checked.
    void send()
    {
        dialog()->show();
        agreement()->setChecked(true);
        QTest::mouseClick(button("m_sendBtn"), Qt::LeftButton);
    }
    static QStringList zipEntries(const QString& path)
    {
        QuaZip zip(path);
        // The marker entry makes an archive that fails to open look different from an empty one in
        // the failure text.
        return zip.open(QuaZip::mdUnzip) ? zip.getFileNameList() : QStringList{QStringLiteral("<unreadable>")};
    }

private slots:
    void initTestCase()
    {
        // Forward slashes throughout, since paths are joined with '/' and later compared as text
        // with the service's arguments.
        m_dataDir = QDir::fromNativeSeparators(getAppDataDirPath());
        XS_BaseInitData init;
        init.dataDir = QDir::toNativeSeparators(m_dataDir);
        init.logFilePath = m_dataDir + QStringLiteral("/trelvane.log");
        init.version = QStringLiteral("V1.7.13.33-01010000");
        init.mode = 1;
        QCOMPARE(XS_BaseService::initial(init), 0);
        QCOMPARE(XS_OmFactory::initial(), 0);
        // The archive case expects this file beside trelvane.log. The QFile closes at the end of
        // the function, which flushes the line to disk.
        QFile client(m_dataDir + QStringLiteral("/appui.log"));
        QVERIFY(client.open(QIODevice::WriteOnly));
        client.write("client log\n");
    }

    void init()
    {
        control()->reset();
        QFile::remove(archivePath());
        // A minute is far longer than a case runs, so the timeout cannot produce a failure message
        // unless a case lowers it.
        dialog()->setUploadTimeout(60000);
    }
    void cleanup()
    {
        closeTips();
        dialog()->hide();
        // Removes the folder that the blocked-archive row leaves at this path, which QFile::remove
        // in init cannot delete. If the path is a plain file this does nothing, and init removes
        // it.
        QDir(archivePath()).removeRecursively();
    }

    void oneDialogSendOnlyWhileAgreed()
    {
        QCOMPARE(dialog().data(), KQ_Mainframe_WFeedback::getInstance().data());
        dialog()->show();
        QVERIFY(!button("m_sendBtn")->isEnabled());
        agreement()->setChecked(true);
        QVERIFY(button("m_sendBtn")->isEnabled());
        agreement()->setChecked(false);
        QVERIFY(!button("m_sendBtn")->isEnabled());
    }

    // Without a compositor the shadow margin is cut away: the title and the agreement keep their
    // 20 px inside what is drawn.
    void textsInsideTheDrawnPanel()
    {
        KQ_Platform_Compositor::setAnswer(0);
        dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog().data()));
        // An empty mask means the whole widget is drawn. Otherwise the margin counts from the
        // mask's left edge: with a mask starting at 10, a label at 30 just passes, as 30 - 10 =
        // 20.
        const QRect drawn = dialog()->mask().isEmpty() ? dialog()->rect() : dialog()->mask().boundingRect();
        for (const char* name : {"m_titleLabel", "m_contentLabel", "m_acceptCheckBox"}) {
            auto* shown = dialog()->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(shown, name);
            const int left = shown->mapTo(dialog().data(), QPoint(0, 0)).x();
            QVERIFY2(left - drawn.left() >= 20, qPrintable(QStringLiteral("%1 at %2, the drawn panel from %3").arg(QLatin1String(name)).arg(left).arg(drawn.left())));
        }
        KQ_Platform_Compositor::setAnswer(-1);
    }

    void closeAndCancelHideAndClearTheAgreement_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::newRow("cancel") << "m_cancelBtn";
        QTest::newRow("close") << "m_closeBtn";
    }
    void closeAndCancelHideAndClearTheAgreement()
    {
        QFETCH(QString, buttonName);
        dialog()->show();
        agreement()->setChecked(true);
        // The temporary byte array lives until the end of the full expression, so the name stays
        // valid during the lookup.
        QTest::mouseClick(button(buttonName.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(!dialog()->isVisible());
        QVERIFY(!agreement()->isChecked());
        dialog()->show();
        QVERIFY(!button("m_sendBtn")->isEnabled());
    }

    void archiveHoldsTheLogsAndSuccessWaitsForTheService()
    {
        // Set before sending, so that the upload is started but stays unanswered while the checks
        // below run.
        control()->withhold(QStringLiteral("XS_OmMaintain::uploadLogs"));
        send();
        QVERIFY(!dialog()->isVisible());
        QVERIFY(!agreement()->isChecked());
        const QStringList entries = zipEntries(archivePath());
        QVERIFY2(entries.contains(QStringLiteral("appui.log")), qPrintable(entries.join(',')));
        QVERIFY2(entries.contains(QStringLiteral("trelvane.log")), qPrintable(entries.join(',')));
        QStringList ops;
        for (const XS_LocalControl::LogEntry& e : control()->takeLog())
            if (e.op.startsWith(QLatin1String("XS_OmMaintain::")))
                ops.append(e.op + QLatin1Char(' ') + QDir::fromNativeSeparators(e.args.value(0).toString()));
        // Comparing the whole list fixes the order, packing before uploading, and that both calls
        // name the same archive.
        QCOMPARE(ops, QStringList({QStringLiteral("XS_OmMaintain::packLogs ") + archivePath(),
                                   QStringLiteral("XS_OmMaintain::uploadLogs ") + archivePath()}));
        // The old editions' log folder has nothing to copy here: that is said, but as no error.
        QFile log(m_dataDir + QStringLiteral("/trelvane.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        QVERIFY(logged.contains("copy webms log was failed"));
        QVERIFY2(!logged.contains("ERROR"), logged.constData());
        // Started is not done: nothing is said until the service answers.
        QTest::qWait(30);
        QCOMPARE(shownTips(), QString());
        control()->release(QStringLiteral("XS_OmMaintain::uploadLogs"));
        QTRY_VERIFY(shownTips().contains(QStringLiteral("上传成功！")));
    }

    void failuresSayUploadFailed_data()
    {
        QTest::addColumn<int>("uploadResult");
        QTest::addColumn<bool>("archiveBlocked");
        QTest::addColumn<bool>("uploadStarts");
        // Here the archive is fine and the service answers 7, so the upload must have been called.
        QTest::newRow("the service reports a failed upload") << 7 << false << true;
        QTest::newRow("the archive cannot be written") << 0 << true << false;
    }
    void failuresSayUploadFailed()
    {
        QFETCH(int, uploadResult);
        QFETCH(bool, archiveBlocked);
        QFETCH(bool, uploadStarts);
        // In the blocked row this is 0, so the failure shown there can come only from the archive.
        control()->setResult(QStringLiteral("XS_OmMaintain::uploadLogs"), uploadResult);
        if (archiveBlocked) {
            // A folder with content where the archive goes.
            QVERIFY(QDir().mkpath(archivePath() + QStringLiteral("/keep")));
        }
        send();
        QTRY_VERIFY(shownTips().contains(QStringLiteral("上传失败！")));
        bool uploaded = false;
        for (const XS_LocalControl::LogEntry& e : control()->takeLog())
            uploaded = uploaded || e.op == QLatin1String("XS_OmMaintain::uploadLogs");
        // Both rows show the same text; only the logged call tells whether the dialog got as far
        // as uploading.
        QCOMPARE(uploaded, uploadStarts);
    }

    // With an 80 ms limit, the check after 20 ms must find nothing and the later one the failure.
    void noAnswerTimesOutAsFailureAndALateAnswerSaysNothing()
    {
        dialog()->setUploadTimeout(80);
        control()->withhold(QStringLiteral("XS_OmMaintain::uploadLogs"));
        send();
        QTest::qWait(20);
        QCOMPARE(shownTips(), QString());
        QTRY_VERIFY(shownTips().contains(QStringLiteral("上传失败！")));
        // Closed before the late answer is released, because an open message would drop a second
        // one and hide the fault this case looks for.
        closeTips();
        control()->release(QStringLiteral("XS_OmMaintain::uploadLogs"));
        QTest::qWait(50);
        QVERIFY(!dialog()->tipsDialog());
    }

    void withoutMaintenanceObjectNothingIsSent()
    {
        // Makes the getter return null, so the dialog has to hide without packing an archive or
        // showing a message.
        control()->setGetterNull(QStringLiteral("XS_OmService::getMaintain"));
        send();
        QVERIFY(!dialog()->isVisible());
        QTest::qWait(30);
        QVERIFY(!dialog()->tipsDialog());
        QVERIFY(!QFile::exists(archivePath()));
    }

    void secondMessageDroppedWhileFirstIsOpen()
    {
        dialog()->showTips(QStringLiteral("first"));
        KQ_Common_TipsDialog* first = dialog()->tipsDialog();
        QVERIFY(first && first->isVisible());
        dialog()->showTips(QStringLiteral("second"));
        // The same pointer shows that the first window was kept rather than replaced.
        QCOMPARE(dialog()->tipsDialog(), first);
        QVERIFY(shownTips().contains(QStringLiteral("first")));
        closeTips();
        // An empty text opens no window at all, even when none is open.
        dialog()->showTips(QString());
        QVERIFY(!dialog()->tipsDialog());
        dialog()->showTips(QStringLiteral("second"));
        QVERIFY(shownTips().contains(QStringLiteral("second")));
    }

    void termsLinkAsksForTheTermsWindow()
    {
        const QSharedPointer<FakeMainFrame> controller = kqSharedObject(new FakeMainFrame);
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_MainFrame"), controller));
        QSignalSpy asked(controller.data(), &FakeMainFrame::sigShowCopyRightWidget);
        auto* link = dialog()->findChild<QLabel*>(QStringLiteral("m_urlLabel"));
        QVERIFY(link);
        // The link's text is arbitrary: the terms window is asked for whatever the target, and
        // within this same call.
        emit link->linkActivated(QStringLiteral("anything"));
        QCOMPARE(asked.size(), 1);
    }
};

KQ_TEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
