// The sync progress dialog: the percent text, completion with its countdown, the failure text,
// and the service left unheard after completion.

#include "kq_common_syncprogress.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

// Opens the countdown step to the test (the timer is the dialog's single-shot one second).
class TestableSyncProgress : public KQ_Common_SyncProgress
{
public:
    using KQ_Common_SyncProgress::KQ_Common_SyncProgress;
    using KQ_Common_SyncProgress::slotAutoCloseTimeout;
};

// Every dialog test drives its dialog through signals of the contact service that
// XS_ContactFactory hands out, and the dialog must be constructed before a helper emits, as a
// signal sent earlier is lost.
class TestSyncProgress : public QObject
{
    Q_OBJECT

private:
    // The lookups go by object name and the result is used without a null check, so these names
    // have to match the dialog's children exactly.
    static QString content(QDialog& d) { return d.findChild<QLabel*>(QStringLiteral("m_contentLab"))->text(); }
    static QPushButton* ok(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("m_okBtn")); }
    static QPushButton* cancel(QDialog& d) { return d.findChild<QPushButton*>(QStringLiteral("m_cancelBtn")); }
    static QLabel* error(QDialog& d) { return d.findChild<QLabel*>(QStringLiteral("m_errInfoLab")); }
    // The checks come straight after the emit, with no event loop between, so they need the
    // dialog's slot to run before this returns, as a direct connection does.
    static void progress(ZELQ_ULONG percent) { emit XS_ContactFactory::getService()->sigSyncContactProgress(1, percent); }
    // Success travels as 1 and failure as 0; the leading 1 is the same first argument that
    // progress() sends.
    static void completed(bool success) { emit XS_ContactFactory::getService()->sigSyncContactCompleted(1, success ? 1 : 0, 0); }

private slots:
    void initTestCase()
    {
        // This has to succeed before any dialog test, because progress() and completed()
        // dereference the service unchecked.
        QCOMPARE(XS_ContactFactory::initial(QStringLiteral("新的分组")), 0);
    }

    void progressShowsPercent_data()
    {
        QTest::addColumn<uint>("percent");
        QTest::addColumn<QString>("text");
        // The start text "0%" has no space, an update writes "0 %", so even this row proves that
        // the signal replaced the text.
        QTest::newRow("0") << 0u << "0 %";
        QTest::newRow("37") << 37u << "37 %";
        QTest::newRow("100") << 100u << "100 %";
    }

    void progressShowsPercent()
    {
        QFETCH(uint, percent);
        QFETCH(QString, text);
        TestableSyncProgress dialog(20, QStringLiteral("恢复联系人"), QStringLiteral("0%"));
        QCOMPARE(content(dialog), QStringLiteral("0%"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_titleLab"))->text(), QStringLiteral("恢复联系人"));
        dialog.show();
        // A child counts as visible only once its window is shown, so both button checks have to
        // follow show().
        QVERIFY(cancel(dialog)->isVisible());
        QVERIFY(!ok(dialog)->isVisible());
        progress(percent);
        QCOMPARE(content(dialog), text);
        QCOMPARE(dialog.findChild<QProgressBar*>(QStringLiteral("m_slider"))->value(), int(percent));
    }

    void successCountsDownAndClosesWithOne()
    {
        TestableSyncProgress dialog(20, QStringLiteral("备份联系人"), QStringLiteral("0%"));
        dialog.show();
        progress(37);
        completed(true);
        // Progress stopped at 37, so the 100 can only come from the completion itself.
        QCOMPARE(content(dialog), QStringLiteral("100 %"));
        QVERIFY(ok(dialog)->isVisible());
        QVERIFY(!cancel(dialog)->isVisible());
        QVERIFY(!error(dialog)->isVisible());
        QCOMPARE(ok(dialog)->text(), QStringLiteral("确定( 5s )"));
        // A lookup without a name takes the first QTimer found, which holds as long as the
        // countdown timer is the dialog's only one.
        QTimer* timer = dialog.findChild<QTimer*>();
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 1000);

        // Later signals of the service no longer reach the dialog.
        progress(12);
        completed(false);
        QCOMPARE(content(dialog), QStringLiteral("100 %"));
        QVERIFY(!error(dialog)->isVisible());

        // Completion left the text at 5, and four direct steps show 4, 3, 2 and 1. No event loop
        // runs meanwhile, so the real timer cannot add a step of its own.
        for (int left = 4; left >= 1; --left) {
            dialog.slotAutoCloseTimeout();
            QCOMPARE(ok(dialog)->text(), QStringLiteral("确定( %1s )").arg(left));
            QVERIFY(dialog.isVisible());
        }
        // The fifth step closes the dialog instead of showing 0, and the result 1 tells the caller
        // of success.
        dialog.slotAutoCloseTimeout();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 1);
    }

    void failureSaysSoAndEndsWithZero()
    {
        TestableSyncProgress dialog(20, QStringLiteral("恢复联系人"), QStringLiteral("0%"));
        dialog.show();
        // The service reaches 100 before it fails, so a full percentage alone must not be taken
        // for success.
        progress(100);
        completed(false);
        QVERIFY(error(dialog)->isVisible());
        QCOMPARE(error(dialog)->text(), QStringLiteral("同步失败！"));
        // Neither the bar nor the percent the service reached stays beside the failure.
        QVERIFY(!dialog.findChild<QProgressBar*>(QStringLiteral("m_slider"))->isVisible());
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("m_contentLab"))->isVisible());
        QCOMPARE(ok(dialog)->text(), QStringLiteral("确定( 5s )"));
        // The countdown starts after a failure as well, but a click ends it at once, and the
        // result is 0 where success gives 1.
        ok(dialog)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
    }

    void cancelWhileRunningEndsWithZero()
    {
        TestableSyncProgress dialog(20, QStringLiteral("恢复联系人"), QStringLiteral("0%"));
        dialog.show();
        progress(50);
        cancel(dialog)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
    }

    void runsModallyToTheEnd()
    {
        // As the menus run it: exec() until the countdown after a successful sync closes it.
        auto* dialog = new TestableSyncProgress(20, QStringLiteral("恢复联系人"), QStringLiteral("0%"));
        // The dialog lives on the heap because this attribute deletes it on close; a stack object
        // would be destroyed twice.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QDialog> guard(dialog);
        // The zero timer fires only once exec() runs its loop. Five steps then go from 5 to the
        // close, without five real seconds passing.
        QTimer::singleShot(0, dialog, [dialog] {
            completed(true);
            for (int i = 0; i < 5; ++i)
                dialog->slotAutoCloseTimeout();
        });
        // exec() still returns the result although the dialog goes away with the close; the raw
        // pointer must not be used after this line.
        QCOMPARE(dialog->exec(), 1);
        // Waiting with a retry accepts a deletion that is deferred to the event loop as well as an
        // immediate one.
        QTRY_VERIFY(!guard);
    }
};

KQ_TEST_MAIN(TestSyncProgress)

#include "tst_syncprogress.moc"
