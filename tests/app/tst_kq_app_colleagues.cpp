// The demo's colleagues come alive on their own: the whole client starts on the shipped demo world
// (which turns them on) and the administrator signs in through the login window; nothing of the
// backend is touched before. Then, at a test's pace, a contact says hello (its toast shows), a
// contact's presence changes, and a contact calls (the incoming-call dialog shows) and gives up.

#include "kq_appclient.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_localpeers.h"
#include "xs_presence.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSignalSpy>

namespace {

// The visible top-level widget of that class, or null.
template <class T>
T* shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace

class TestAppColleagues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void colleaguesLiveAfterSignIn()
    {
        // The world's switch, not the environment's (the tests' default keeps them quiet).
        qputenv("KQ_SCRIPTED_PEERS", "");
        XS_LocalPeers::Pace pace;
        pace.helloMs = 300;
        pace.callMs = 1500;
        pace.presenceMs = 800;
        pace.ringMs = 2500;
        XS_LocalPeers::setPace(pace);
        KqAppClient client;
        QSignalSpy presence(XS_PresenceFactory::getService().data(), &XS_PresenceService::sigPresInfoChanged);
        QVERIFY(KqUserRoad::signIn());

        // The hello of an online contact, with its toast.
        QTRY_VERIFY_WITH_TIMEOUT(shown<KQ_IM_WTextArrivedNotify>(), 5000);
        QCOMPARE(shown<KQ_IM_WTextArrivedNotify>()->bodyText(), QStringLiteral("你好！下午有空一起过一下项目进度吗？"));
        QTRY_VERIFY_WITH_TIMEOUT(!presence.isEmpty(), 5000);

        // A contact calls; nobody answers, the caller gives up and the dialog goes.
        QTRY_VERIFY_WITH_TIMEOUT(shown<KQ_IM_WIncomeArrived>(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!shown<KQ_IM_WIncomeArrived>(), 8000);

        XS_LocalPeers::setPace(XS_LocalPeers::Pace());
        qputenv("KQ_SCRIPTED_PEERS", "0");
    }
};

KQ_TEST_MAIN(TestAppColleagues)
#include "tst_kq_app_colleagues.moc"
