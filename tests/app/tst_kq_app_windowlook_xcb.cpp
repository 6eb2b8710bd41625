// Two small windows of the whole client on a real X server, as a user first sees them: the
// automatic-reply editor opened with "增加自动回复" on the general settings page has a background of
// its own (the page does not show through it), and a message toast is never seen partly below the
// screen where it was made before the notice stack slid it in. With KQ_SCREENSHOT_DIR set, the
// screen is saved at each step.

#include "kq_app_startup.h"
#include "kq_appclient.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_setting.h"
#include "kq_setting_wmainwidget.h"
#include "kq_testenv.h"
#include "kq_titlebutton.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <memory>

using namespace KqUserRoad;

namespace {

// Records where each message toast is at the moment it first shows.
class FirstShowing : public QObject
{
public:
    QList<QRect> places;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* toast = qobject_cast<KQ_IM_WTextArrivedNotify*>(watched))
                places << toast->geometry();
        }
        return false;
    }
};

} // namespace

class TestAppWindowLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The application-wide sheet that start-up applies.
        qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // The main menu's "设置", the general page, "增加自动回复": the editor is drawn opaque over
    // the whole of its face inside its frame.
    void replyEditorHasItsOwnBackground()
    {
        auto* menuButton = KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bMenuButton"));
        QVERIFY(menuButton && menuButton->isVisible());
        QTimer::singleShot(300, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->text() == QStringLiteral("设置"))
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            }
        });
        QTest::mouseClick(menuButton, Qt::LeftButton);
        KQ_Setting_WMainWidget* settings = nullptr;
        QTRY_VERIFY((settings = KQ_Setting::getInstance()->settingWindow()) && settings->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QTest::mouseClick(settings->findChild<KQ_TitleButton*>(QStringLiteral("m_btnBasic")), Qt::LeftButton);
        auto* add = settings->page(1)->findChild<QPushButton*>(QStringLiteral("m_addReply"));
        QTRY_VERIFY(add && add->isVisible());

        QImage face;
        QImage onScreen;
        QString title;
        whenModalShows([&](QWidget* editor) {
            if (editor->objectName() != QStringLiteral("reply") && editor->objectName() != QStringLiteral("KQ_WModifyReply"))
                return false;
            QTest::qWait(500);
            face = editor->grab().toImage();
            const QRect where = editor->geometry();
            onScreen = QGuiApplication::primaryScreen()->grabWindow(0, where.x(), where.y(), where.width(), where.height()).toImage();
            title = editor->windowTitle();
            screenshot(QStringLiteral("reply-editor"));
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("m_cancleBtn")), Qt::LeftButton);
            return true;
        });
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_VERIFY(!face.isNull());
        QCOMPARE(title, QStringLiteral("增加自动回复"));
        // Inside its frame the screen shows the editor as it draws itself, opaque: not the page
        // behind it.
        QStringList behind;
        for (int y = 30; y < face.height() - 30; y += 3) {
            for (int x = 30; x < face.width() - 30; x += 3) {
                const QColor own = face.pixelColor(x, y);
                if (own.alpha() < 255 || onScreen.pixelColor(x, y).rgb() != own.rgb())
                    behind << QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
        QVERIFY2(behind.isEmpty(), qPrintable(QStringLiteral("%1 points, first %2").arg(behind.size()).arg(behind.value(0))));
        settings->close();
    }

    // A message from 李娜 raises a toast: it first shows where the stack puts it (below the
    // screen's edge, to slide in), not half below the screen; it ends inside the screen.
    void toastIsPlacedBeforeItShows()
    {
        FirstShowing watcher;
        qApp->installEventFilter(&watcher);
        XS_LocalControl::instance()->injectMessage(0, QStringLiteral("+375291000002"), QStringLiteral("+375291000002"), 0,
                                                   {{"text", QStringLiteral("下午三点开会")}});
        QTRY_VERIFY_WITH_TIMEOUT(!watcher.places.isEmpty(), 5000);
        qApp->removeEventFilter(&watcher);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect first = watcher.places.first();
        const bool partlyBelow = first.top() < area.bottom() && first.bottom() > area.bottom();
        QVERIFY2(!partlyBelow, qPrintable(QStringLiteral("first shown at %1,%2 %3x%4").arg(first.x()).arg(first.y()).arg(first.width()).arg(first.height())));
        auto* toast = qobject_cast<KQ_IM_WTextArrivedNotify*>(
            KQ_IM_IMWidgetMgr::getInstance()->getWidget(QStringLiteral("TextArrivedNotify-+375291000002")).data());
        QVERIFY(toast);
        QTRY_VERIFY_WITH_TIMEOUT(area.contains(toast->geometry()), 3000);
        screenshot(QStringLiteral("toast-in-place"));
        toast->close();
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppWindowLook)

#include "tst_kq_app_windowlook_xcb.moc"
