// The directory controller: the one browse picker, new select pickers, the transfer dialog, the
// list of open dialogs (freed from inside their own accepted(), deleted with the controller) and
// the meeting widgets' entry.
#include "directoryworld.h"
#include "kq_conf.h"
#include "kq_etpcontact.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wtransferwidget.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QDialog>
#include <QPointer>
#include <QSignalSpy>

namespace {

// Lets a test raise the request for a picker itself, by emitting the container's signal.
class FakeContainer : public XSW_MeetingWidgetContainer
{
public:
    void ask(bool browse) { emit sigEtpContact(ZELQ_BOOL(browse)); }
};

// Gives -1 for null and for a dialog of another class, so a wrong dialog fails the comparison
// instead of crashing the test.
int modeOf(QDialog* dialog)
{
    auto* picker = qobject_cast<KQ_EtpContact_WEtpContact*>(dialog);
    return picker ? picker->mode() : -1;
}

// deleteLater() posts an event that waits for the event loop, which a running test function does
// not return to. This delivers the pending deletions of all objects at once.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestEtpContactController : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test runs none of the test functions, so they can rely on the directory
    // being there.
    void initTestCase() { QVERIFY(DirWorld::start()); }

    void browseDialogIsSharedUntilFreed()
    {
        KQ_EtpContact controller;
        QDialog* first = controller.slotEtpContactList();
        QVERIFY(first);
        QCOMPARE(modeOf(first), 1);
        QCOMPARE(controller.slotEtpContactList(), first);
        // Asking with true leads to the same shared dialog as slotEtpContactList(), so the list
        // still holds one.
        QCOMPARE(controller.slotEtpContact(ZELQ_BOOL(true)), first);
        QCOMPARE(controller.openDialogs().size(), 1);

        QPointer<QDialog> freed(first);
        QMetaObject::invokeMethod(first, "slotFreeEtpContact");
        flushDeletes();
        QVERIFY(freed.isNull());
        QVERIFY(controller.openDialogs().isEmpty());
        QDialog* second = controller.slotEtpContactList();
        QVERIFY(second);
        // Comparing the new pointer with the old one would prove nothing, as the allocator may
        // reuse the address; the mode and the list are checked instead.
        QCOMPARE(modeOf(second), 1);
        QCOMPARE(controller.openDialogs(), QList<QObject*>{second});
    }

    void eachSelectRequestMakesANewDialog()
    {
        KQ_EtpContact controller;
        QDialog* a = controller.slotEtpContact(ZELQ_BOOL(false));
        QDialog* b = controller.slotEtpContact();
        QDialog* c = controller.slotSelectEtpContact();
        QDialog* d = controller.slotGroupEtpContact();
        QVERIFY(a && b && a != b);
        QCOMPARE(modeOf(a), 10);
        // No argument means the same as false: a select picker of mode 10.
        QCOMPARE(modeOf(b), 10);
        QCOMPARE(modeOf(c), 2);
        QCOMPARE(modeOf(d), 6);
        QDialog* transfer = controller.slotTransferEtpContact(2);
        QVERIFY(qobject_cast<KQ_EtpContact_WTransferWidget*>(transfer));
        QCOMPARE(controller.openDialogs(), (QList<QObject*>{a, b, c, d, transfer}));

        // A dialog the controller did not make is not freed by it.
        KQ_EtpContact_WEtpContact stranger(2);
        // This picker lives on the stack, so a deletion by the controller would be fatal.
        controller.slotFreeEtpDialog(&stranger);
        flushDeletes();
        QCOMPARE(controller.openDialogs().size(), 5);

        // Deleted by its holder: it leaves the list.
        delete transfer;
        // No flush is needed here: the entry is gone as soon as the delete returns.
        QCOMPARE(controller.openDialogs(), (QList<QObject*>{a, b, c, d}));
    }

    void freedFromInsideAcceptedLeavesTheListOnce()
    {
        KQ_EtpContact controller;
        auto* dialog = qobject_cast<KQ_EtpContact_WEtpContact*>(controller.slotEtpContactList());
        QVERIFY(dialog);
        QPointer<QDialog> guard(dialog);
        // As the main window's button does: free the dialog when it is accepted.
        connect(dialog, &QDialog::accepted, dialog, [dialog] {
            QObject* self = dialog;
            // The direct call runs the freeing inside accepted(), while accept() is still on the
            // stack. An immediate delete there would destroy the dialog under its own running
            // method.
            QMetaObject::invokeMethod(dialog, "sigFreeObject", Qt::DirectConnection, Q_ARG(QObject*, self));
        });
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->show();
        dialog->accept();
        // finished() came after accepted(), on a dialog that still exists.
        QCOMPARE(finished.size(), 1);
        QVERIFY(!guard.isNull());
        QVERIFY(controller.openDialogs().isEmpty());
        // The old dialog still exists here, so the addresses can be compared: a dialog waiting for
        // its deletion must not be handed out again.
        QVERIFY(controller.slotEtpContactList() != dialog);
        flushDeletes();
        QVERIFY(guard.isNull());
        // Destroying the old dialog must not take its successor off the list.
        QCOMPARE(controller.openDialogs().size(), 1);
    }

    void controllerDeletesTheDialogsStillOpen()
    {
        auto* controller = new KQ_EtpContact;
        QList<QPointer<QDialog>> dialogs{controller->slotEtpContactList(), controller->slotSelectEtpContact(),
                                         controller->slotGroupEtpContact()};
        delete controller;
        // Nothing is flushed first, so the dialogs must be gone by the time the controller's
        // destructor returns.
        for (const QPointer<QDialog>& dialog : dialogs)
            QVERIFY(dialog.isNull());
    }

    void meetingWidgetsAskForPickers()
    {
        const QSharedPointer<FakeContainer> container(new FakeContainer);
        XS_LocalControl::instance()->setMeetingWidgetContainer(container);
        KQ_EtpContact controller;
        // The container is taken away right after the controller is built, so the requests below
        // arrive only if the constructor itself connected to it.
        XS_LocalControl::instance()->setMeetingWidgetContainer(XSW_MeetingWidgetContainerSP());
        container->ask(true);
        container->ask(true);
        container->ask(false);
        const QList<QObject*> open = controller.openDialogs();
        // Three requests leave two dialogs: both browse requests share one, and the select request
        // adds its own after it.
        QCOMPARE(open.size(), 2);
        QCOMPARE(modeOf(qobject_cast<QDialog*>(open.at(0))), 1);
        QCOMPARE(modeOf(qobject_cast<QDialog*>(open.at(1))), 10);
    }
};

KQ_TEST_MAIN(TestEtpContactController)
#include "tst_etpcontact_controller.moc"
