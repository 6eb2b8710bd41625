// The user's own presence state on a real X server: the server's idle time read again and again
// with no input turns the user away once, and nothing changes after that.

#include "kq_fakemypresence.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_xsslastinput.h"
#include "kq_testenv.h"

#include <QGuiApplication>

// The X server's last input, with a clock running ahead: the model sees a user idle for as long
// as the clock is ahead, while every reading still comes from the server.
class AheadClock : public KQ_Platform_XssLastInput
{
public:
    quint32 tickCount() override { return systemTickCount() + ahead; }
    quint32 ahead = 0;
};

class TestUIGlobalStateX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        QVERIFY(KQ_Platform_XssLastInput::isAvailable());
        QVERIFY(startPresenceServices());
    }

    void idleUserGoesAwayOnceAndStays()
    {
        AheadClock source;
        KQ_Platform_LastInput::setInstance(&source);
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->slotsetNoActionChangeStatus(true);
        setting->slotsetNoActionTime(QStringLiteral("1"));
        KQ_Model_UIGlobalState model;
        const auto presence = QSharedPointer<FakeMyPresence>::create();
        presence->data.status = KQ_STATUS_ONLINE;
        model.initConnections();
        model.attachMyPresence(presence);
        presence->uploads.clear();

        // A minute and a second without input as the model sees it; 2,000 polls of the server.
        source.ahead = 61000;
        for (int i = 0; i < 2000; ++i)
            model.slotCheckLastInputInfo();
        KQ_Platform_LastInput::setInstance(nullptr);
        qInfo("status uploads in 2000 polls without input: %lld (%s)", static_cast<long long>(presence->uploads.size()),
              qPrintable(presence->uploads.join(QLatin1Char(' '))));
        QCOMPARE(presence->uploads, QStringList{QStringLiteral("%1=%2").arg(int(EN_PRES_FIELD_STATUS)).arg(int(KQ_STATUS_AWAY))});
    }
};

KQ_TEST_MAIN(TestUIGlobalStateX11)
#include "tst_kq_model_uiglobalstate_xcb.moc"
