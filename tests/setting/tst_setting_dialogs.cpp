// The upgrade dialogs on their own: the version cut, "不再提醒" written at each click with the
// short version, the ways out of the optional and mandatory dialogs, the download dialog's sizes,
// its acceptance at the total, forced mode, and its cancel confirmation.

#include "kq_common_instancemgr.h"
#include "kq_dialogdriver.h"
#include "kq_model_uisetting.h"
#include "kq_setting_functions.h"
#include "kq_setting_wdownloadcancel.h"
#include "kq_setting_wdownloadprogress.h"
#include "kq_setting_wforceversionupdate.h"
#include "kq_setting_wversionupdate.h"
#include "kq_setting_wversionupdateabout.h"
#include "kq_testenv.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Ends the program when the widget is missing, so the result is used without a null check.
template <class T>
T* part(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

class TestUpgradeDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KQ_Model_UISetting::getInstance();
    }

    void versionCut_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("cut");
        QTest::newRow("build part") << "V1.7.13.33-01010000" << "1.7.13";
        QTest::newRow("no dash") << "V1.7.14" << "1.7.14";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("dash too early keeps all") << "V1-2" << "1-2";
        QTest::newRow("lower-case v stays") << "v2.0.0.1-0" << "v2.0.";
    }

    // Checks the function alone and then through both dialogs, whose tip texts must carry the same
    // short form.
    void versionCut()
    {
        QFETCH(QString, version);
        QFETCH(QString, cut);
        QCOMPARE(cutVersionText(version), cut);
        KQ_Setting_WVersionUpdate optional;
        optional.setVersion(version);
        QCOMPARE(part<QLabel>(&optional, "m_tips")->text(), QStringLiteral("发现最新版本：%1版本").arg(cut));
        KQ_Setting_WForceVersionUpdate mandatory;
        mandatory.setVersion(version);
        QCOMPARE(part<QLabel>(&mandatory, "m_tips")->text(), QStringLiteral("发现最新版本：%1版本,您需要更新才能登录系统").arg(cut));
    }

    void remindBoxWritesAtEachClick()
    {
        QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();
        model->setUpgrageIsRemindVersion(QString());
        KQ_Setting_WVersionUpdate dialog;
        // Needed before the clicks, since this is where the dialog gets the version that the box
        // writes.
        dialog.setVersion(QStringLiteral("V1.7.13.33-01010000"));
        dialog.show();
        auto* box = part<QCheckBox>(&dialog, "m_ignorBtn");
        QTest::mouseClick(box, Qt::LeftButton);
        // The flag turns true on the first click of "不再提醒" and false on the second, so despite its
        // name true means that no reminder is wanted.
        QVERIFY(model->getUpgrageIsRemind());
        QCOMPARE(model->getUpgrageIsRemindVersion(), QStringLiteral("1.7.13"));
        // Cleared between the clicks, so that the second one has to write the version again;
        // otherwise the value left by the first would satisfy the check.
        model->setUpgrageIsRemindVersion(QString());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!model->getUpgrageIsRemind());
        QCOMPARE(model->getUpgrageIsRemindVersion(), QStringLiteral("1.7.13"));
        QVERIFY(dialog.isVisible());
    }

    // "exits" counts sigExit. Both ways of refusing the mandatory update send it once, while
    // refusing the optional one merely rejects the dialog.
    void waysOutOfTheOffers_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("exits");
        QTest::newRow("optional: update") << false << "m_updateBtn" << int(QDialog::Accepted) << 0;
        QTest::newRow("optional: next time") << false << "m_nextTimeBtn" << int(QDialog::Rejected) << 0;
        QTest::newRow("optional: close") << false << "m_closeBtn" << int(QDialog::Rejected) << 0;
        QTest::newRow("mandatory: update") << true << "m_updateBtn" << int(QDialog::Accepted) << 0;
        QTest::newRow("mandatory: exit") << true << "m_exitBtn" << int(QDialog::Rejected) << 1;
        QTest::newRow("mandatory: close quits too") << true << "m_closeBtn" << int(QDialog::Rejected) << 1;
    }

    void waysOutOfTheOffers()
    {
        QFETCH(bool, mandatory);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(int, exits);
        // The casts give both branches the common type QDialog*, which the conditional operator
        // needs.
        QScopedPointer<QDialog> dialog(mandatory ? static_cast<QDialog*>(new KQ_Setting_WForceVersionUpdate)
                                                 : static_cast<QDialog*>(new KQ_Setting_WVersionUpdate));
        // The spy finds the signal by name because the pointer is a plain QDialog, which has no
        // sigExit member to name in the typed form.
        QSignalSpy exitSpy(dialog.data(), SIGNAL(sigExit()));
        KqDialogDriver driver;
        // The answer is registered under the object's real class, read from its meta-object, and
        // before exec(), which blocks until the dialog closes.
        driver.answer(QString::fromLatin1(dialog->metaObject()->className()),
                      [&button](QDialog* d) { KqDialogDriver::click(d, button.toLatin1().constData()); });
        QCOMPARE(dialog->exec(), result);
        QCOMPARE(exitSpy.size(), exits);
        // The release-notes link stays hidden.
        QVERIFY(part<QLabel>(dialog.data(), "m_aboutLabel")->isHidden());
    }

    // Units change at multiples of 1024 and one decimal is kept: 1536 / 1024 = 1.5, so "1.5kB". A
    // negative size is below the first limit and stays in bytes.
    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("512") << qint64(512) << "512.0bytes";
        QTest::newRow("1024") << qint64(1024) << "1.0kB";
        QTest::newRow("1536") << qint64(1536) << "1.5kB";
        QTest::newRow("1 MiB") << qint64(1048576) << "1.0MB";
        QTest::newRow("3 MiB") << qint64(3 * 1048576) << "3.0MB";
        QTest::newRow("negative") << qint64(-1) << "-1.0bytes";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(KQ_Setting_WDownloadProgress::formatSize(bytes), text);
    }

    void progressAcceptsAtTheTotal()
    {
        KQ_Setting_WDownloadProgress progress;
        progress.setFileName(QStringLiteral("Calvrenna-1.7.14.run"));
        QCOMPARE(part<QLabel>(&progress, "m_versionTips")->toolTip(), QStringLiteral("Calvrenna :Calvrenna-1.7.14.run"));
        QCOMPARE(part<QLabel>(&progress, "m_sizeLb")->text(), QStringLiteral("0M/0M"));
        progress.show();
        progress.slotdownloadProgress(512, 1536);
        QCOMPARE(part<QLabel>(&progress, "m_sizeLb")->text(), QStringLiteral("512.0bytes/1.5kB"));
        // The bar counts in bytes, so its maximum must be raised to the total first: with the
        // default range of 0 to 100, QProgressBar ignores a value of 512.
        QCOMPARE(part<QProgressBar>(&progress, "m_loadprogressbar")->value(), 512);
        QVERIFY(progress.isVisible());
        progress.slotdownloadProgress(1536, 1536);
        QVERIFY(!progress.isVisible());
        QCOMPARE(progress.result(), int(QDialog::Accepted));

        // With 0 of 0 the received size already equals the total, so an empty download finishes at
        // once. A fresh dialog is used because the first one already holds Accepted.
        KQ_Setting_WDownloadProgress empty;
        empty.show();
        empty.slotdownloadProgress(0, 0);
        QCOMPARE(empty.result(), int(QDialog::Accepted));
    }

    void forcedModeHasNoCancel()
    {
        KQ_Setting_WDownloadProgress progress;
        progress.setForcedMode();
        progress.show();
        QVERIFY(part<QLabel>(&progress, "m_split")->isHidden());
        QVERIFY(part<QPushButton>(&progress, "m_ignorBtn")->isHidden());
        QSignalSpy exits(&progress, &KQ_Setting_WDownloadProgress::sigExit);
        // In this mode closing sends sigExit and hides the window directly, with no confirmation
        // in between.
        QTest::mouseClick(part<QPushButton>(&progress, "m_closeBtn"), Qt::LeftButton);
        QCOMPARE(exits.size(), 1);
        QVERIFY(!progress.isVisible());
    }

    // Only the confirming button cancels the download; closing the question counts as declining
    // it.
    void cancelNeedsConfirmation_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("cancels");
        QTest::newRow("confirmed") << "m_sureBtn" << 1;
        QTest::newRow("declined") << "m_ignorBtn" << 0;
        QTest::newRow("closed") << "m_closeBtn" << 0;
    }

    void cancelNeedsConfirmation()
    {
        QFETCH(QString, answer);
        QFETCH(int, cancels);
        KQ_Setting_WDownloadProgress progress;
        progress.show();
        QSignalSpy cancel(&progress, &KQ_Setting_WDownloadProgress::sigDownloadCancel);
        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Setting_WDownloadCancel"),
                      [&answer](QDialog* d) { KqDialogDriver::click(d, answer.toLatin1().constData()); });
        // The click returns only after the nested confirmation has been answered, so the checks
        // below see the final state.
        QTest::mouseClick(part<QPushButton>(&progress, "m_ignorBtn"), Qt::LeftButton);
        QCOMPARE(cancel.size(), cancels);
        QCOMPARE(progress.isVisible(), cancels == 0);
        // Whatever the answer was, no confirmation may remain registered in the progress dialog
        // afterwards.
        QVERIFY(!progress.cancelDialog());
    }

    // The download can finish while the user is still being asked about cancelling. Completion
    // then wins: the question closes, no cancel is sent and the dialog is accepted.
    void completionClosesAnOpenConfirmation()
    {
        KQ_Setting_WDownloadProgress progress;
        progress.show();
        QSignalSpy cancel(&progress, &KQ_Setting_WDownloadProgress::sigDownloadCancel);
        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Setting_WDownloadCancel"), [&progress](QDialog*) {
            // The answer clicks nothing. The zero timer reports completion from the confirmation's
            // own event loop, after this callback has returned, as a real progress signal would
            // arrive.
            QTimer::singleShot(0, &progress, [&progress] { progress.slotdownloadProgress(100, 100); });
        });
        // Blocks until the confirmation closes. If completion did not close it, this call would
        // not return by itself.
        progress.slotIgnor();
        QCOMPARE(cancel.size(), 0);
        QCOMPARE(progress.result(), int(QDialog::Accepted));
    }

    void releaseNotes()
    {
        KQ_Setting_WVersionUpdateAbout about;
        about.setNotes(QString());
        QCOMPARE(part<QTextBrowser>(&about, "m_tips")->toPlainText(), QStringLiteral("无更新说明"));
        about.setNotes(QStringLiteral("<b>faster</b> sign-in"));
        // The tags are gone from the plain text, which shows that the notes were read as HTML and
        // not displayed literally.
        QCOMPARE(part<QTextBrowser>(&about, "m_tips")->toPlainText(), QStringLiteral("faster sign-in"));
    }
};

KQ_TEST_MAIN(TestUpgradeDialogs)

#include "tst_setting_dialogs.moc"
