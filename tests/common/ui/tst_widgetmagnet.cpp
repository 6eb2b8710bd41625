// Window magnet: the slave follows the master's moves, hides and minimises with it, comes back
// with it only when it was showing, and the magnet goes when either window does.

#include <QHideEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QShowEvent>
#include <QTest>

#include "kq_common_widgetmagnet.h"
#include "kq_testenv.h"

namespace {

// Sends a bare event that carries only its type. That is enough for WindowActivate; move and hide
// events have classes of their own, which receivers may cast to, so the tests build those
// themselves.
void send(QWidget* w, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

// QtTest runs init before and cleanup after each test function, so every test gets a fresh pair of
// windows and a new magnet.
class TestWidgetMagnet : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_master;
    std::unique_ptr<QWidget> m_slave;
    // The master owns the magnet as its parent, so this only watches it and turns null once it is
    // deleted.
    QPointer<KQ_Common_WidgetMagnet> m_magnet;

private slots:
    void init()
    {
        m_master = std::make_unique<QWidget>();
        m_slave = std::make_unique<QWidget>();
        m_master->setGeometry(100, 100, 300, 200);
        m_slave->setGeometry(420, 100, 100, 100);
        m_master->show();
        m_slave->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_slave.get()));
        // Attached after both windows are shown, so the magnet starts with a slave that is already
        // showing.
        m_magnet = new KQ_Common_WidgetMagnet(m_master.get(), m_slave.get());
        QCOMPARE(m_magnet->parent(), m_master.get());
    }

    void cleanup()
    {
        // Resetting an empty pointer does nothing, so a test may already have destroyed either
        // window.
        m_slave.reset();
        m_master.reset();
    }

    void slaveFollowsMoves()
    {
        // Read back rather than assumed to be (420, 100), since the platform may place the window
        // elsewhere.
        const QPoint before = m_slave->pos();
        // The master itself is not moved; the shift comes from the event's two positions, (130,
        // 90) - (100, 100) = (30, -10).
        QMoveEvent move(QPoint(130, 90), QPoint(100, 100));
        QCoreApplication::sendEvent(m_master.get(), &move);
        QCOMPARE(m_slave->pos(), before + QPoint(30, -10));

        m_slave->hide();
        QCoreApplication::sendEvent(m_master.get(), &move);
        // A hidden slave ignores the repeated event; following it would have doubled the shift to
        // (60, -20).
        QCOMPARE(m_slave->pos(), before + QPoint(30, -10));
    }

    void hidesAndReturnsWithTheMaster()
    {
        m_master->hide();
        QVERIFY(m_slave->isHidden());
        m_master->show();
        QVERIFY(m_slave->isVisible());
    }

    void slaveClosedByTheUserStaysClosed()
    {
        m_slave->hide();
        m_master->hide();
        m_master->show();
        QVERIFY(m_slave->isHidden());
        // Activation is another way for the slave to come back, so it too must leave a slave alone
        // that was hidden before its master.
        send(m_master.get(), QEvent::WindowActivate);
        QVERIFY(m_slave->isHidden());
    }

    void minimisesAndRestoresWithTheMaster()
    {
        m_master->setWindowState(Qt::WindowMinimized);
        QHideEvent hide;
        // The state is set first, so the magnet finds the master minimised when this hide event
        // arrives.
        QCoreApplication::sendEvent(m_master.get(), &hide);
        QVERIFY(m_slave->isMinimized());
        m_master->setWindowState(Qt::WindowNoState);
        send(m_master.get(), QEvent::WindowActivate);
        QVERIFY(!m_slave->isMinimized());
        QVERIFY(m_slave->isVisible());
    }

    void goesWithTheSlave()
    {
        m_slave.reset();
        // The magnet is gone although its parent, the master, still lives.
        QVERIFY(!m_magnet);
        // These events reach a master whose magnet and slave no longer exist, and must pass
        // without touching either.
        m_master->hide();
        m_master->show();
        QMoveEvent move(QPoint(1, 1), QPoint(0, 0));
        QCoreApplication::sendEvent(m_master.get(), &move);
    }

    void goesWithTheMaster()
    {
        m_master.reset();
        QVERIFY(!m_magnet);
        m_slave->hide();
        m_slave->show();
    }
};

KQ_TEST_MAIN(TestWidgetMagnet)
#include "tst_widgetmagnet.moc"
