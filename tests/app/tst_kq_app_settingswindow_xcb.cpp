// The settings window through the whole client under X: the main menu's settings entry opens it
// on page 0; each visible page is reached by its button and writes its setting; the media page
// says each test failed on a machine without devices; the hidden template page lists the user's templates and opens
// the meeting controller's template window for editing and for a new template; each folder of
// the files page opens with its 打开. With KQ_SCREENSHOT_DIR set, the window is saved on each page.

#include "kq_app_startup.h"
#include "kq_appclient.h"
#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_common_wcombobox.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_meeting.h"
#include "kq_meeting_wmeetingtemplate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_compositor.h"
#include "kq_setting.h"
#include "kq_setting_meetingdelegate.h"
#include "kq_setting_wmainwidget.h"
#include "kq_setting_wmedia.h"
#include "kq_setting_wmeeting.h"
#include "kq_setting_wmeetingtableview.h"
#include "kq_testenv.h"
#include "kq_titlebutton.h"
#include "kq_userroad.h"
#include "xs_presence.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <QScreen>

#include <algorithm>

namespace {

QSharedPointer<KQ_Model_UISetting> model()
{
    return KQ_Model_UISetting::getInstance();
}

void showPage(KQ_Setting_WMainWidget* window, const char* button, int page)
{
    QTest::mouseClick(window->findChild<KQ_TitleButton*>(QLatin1String(button)), Qt::LeftButton);
    QCOMPARE(window->currentPage(), page);
}

// A click on the row's delete (edit) icon.
void clickIcon(KQ_Setting_WMeetingTableView* view, int row, bool deleteIcon)
{
    const QRect cell = view->visualRect(view->model()->index(row, 2));
    KQ_Setting_MeetingDelegate* delegate = view->meetingDelegate();
    const QPoint at = (deleteIcon ? delegate->deleteIconRect(view->width(), cell.top(), cell.bottom())
                                  : delegate->informationIconRect(view->width(), cell.top(), cell.bottom()))
                          .center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The widget as drawn in the window: its left and right ends of ink (what differs from the colour
// of its top left corner), in window coordinates; (-1, -1) when nothing is drawn.
QPair<int, int> inkSpan(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    if (left < 0)
        return {-1, -1};
    // Grabs are in device pixels; the window's coordinates are not.
    const qreal ratio = image.devicePixelRatio();
    const int origin = widget->mapTo(widget->window(), QPoint()).x();
    return {origin + int(left / ratio), origin + int(right / ratio)};
}

// The desktop's part: the folders handed to it, each marked when it was not there to be shown.
class FolderOpener : public QObject
{
    Q_OBJECT

public:
    QStringList opened;

public slots:
    void open(const QUrl& url)
    {
        const QString path = url.toLocalFile();
        opened << (QFileInfo(path).isDir() ? path : path + QStringLiteral(" (missing)"));
    }
};

} // namespace

class TestAppSettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        // The application-wide sheet that start-up applies.
        qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
    }

    void everyPageFromTheMainMenu()
    {
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        QVERIFY(QMetaObject::invokeMethod(KQ_MainFrame::mainFrame().data(), "slotMainMenuTrigger", Qt::DirectConnection, Q_ARG(int, 502)));
        QPointer<KQ_Setting_WMainWidget> window = KQ_Setting::getInstance()->settingWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->currentPage(), 0);
        QVERIFY(window->findChild<KQ_TitleButton*>(QStringLiteral("m_btnPersonal"))->isChecked());

        // Personal information: the signature is written when its field loses the focus.
        auto* signature = window->page(0)->findChild<QTextEdit*>(QStringLiteral("m_signatureEdit"));
        signature->setPlainText(QStringLiteral("在公司，随时联系"));
        QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(signature, &focusOut);
        QCOMPARE(model()->getSignature(), QStringLiteral("在公司，随时联系"));
        KqUserRoad::screenshot(window, QStringLiteral("settings-personal"));
        // A paste longer than a signature holds is kept, shown and sent as far as the box under
        // the name takes one, not a megabyte to every colleague's list.
        signature->setPlainText(QString(2000, QChar(u'签')));
        QCoreApplication::sendEvent(signature, &focusOut);
        QCOMPARE(model()->getSignature(), QString(512, QChar(u'签')));
        QCOMPARE(signature->toPlainText(), QString(512, QChar(u'签')));
        const auto* box = KQ_MainFrame::mainFrame()->findChild<QLineEdit*>(QStringLiteral("m_personWrite"));
        QVERIFY(box);
        QCOMPARE(box->maxLength(), 512);
        QTRY_COMPARE(XS_PresenceFactory::getService()->getMyPresence()->getMyData().signature, QString(512, QChar(u'签')));

        // General.
        showPage(window, "m_btnBasic", 1);
        const bool onTop = model()->getAwaysOnTopStatus();
        window->page(1)->findChild<QCheckBox*>(QStringLiteral("m_awaysOnTop"))->click();
        QCOMPARE(model()->getAwaysOnTopStatus(), !onTop);
        KqUserRoad::screenshot(window, QStringLiteral("settings-basic"));

        // Notices.
        showPage(window, "m_btnMsgNotify", 2);
        const bool voice = model()->getNewMsgVoice();
        window->page(2)->findChild<QCheckBox*>(QStringLiteral("m_msgRingCkBox"))->click();
        QCOMPARE(model()->getNewMsgVoice(), !voice);
        KqUserRoad::screenshot(window, QStringLiteral("settings-notices"));

        // Media, on a machine without devices (the media plug-in is not looked for here): every
        // test says it failed, and nothing is stored.
        showPage(window, "m_btnMedia", 3);
        auto* media = qobject_cast<KQ_Setting_WMedia*>(window->page(3));
        const QString failed = QStringLiteral("检测失败，请检测设备是否运行正常");
        QCOMPARE(media->findChild<QComboBox*>(QStringLiteral("m_micDeviceCmbox"))->count(), 0);
        QCOMPARE(media->findChild<QLabel*>(QStringLiteral("m_micTips"))->text(), failed);
        QCOMPARE(media->findChild<QLabel*>(QStringLiteral("m_speakerTips"))->text(), failed);
        KqUserRoad::screenshot(window, QStringLiteral("settings-media"));
        media->findChild<QPushButton*>(QStringLiteral("m_btnVideo"))->click();
        QCOMPARE(media->findChild<QLabel*>(QStringLiteral("m_cameraTips"))->text(), failed);
        QVERIFY(!media->isCameraPreviewing());
        QCOMPARE(model()->getMic(), QString());
        QCOMPARE(model()->getCamera(), QString());
        KqUserRoad::screenshot(window, QStringLiteral("settings-media-video"));

        showPage(window, "m_btnFileManage", 5);
        KqUserRoad::screenshot(window, QStringLiteral("settings-files"));

        // The hidden template page, asked for by number.
        KQ_Setting::getInstance()->slotShowSetting(4);
        QCOMPARE(window->currentPage(), 4);
        auto* view = window->page(4)->findChild<KQ_Setting_WMeetingTableView*>();
        QTRY_COMPARE(view->model()->rowCount(), 2);
        QCOMPARE(view->model()->index(1, 0).data().toString(), QStringLiteral("周例会模板"));
        KqUserRoad::screenshot(window, QStringLiteral("settings-templates"));
        QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
        clickIcon(view, 1, false);
        auto* edited = qobject_cast<KQ_Meeting_WMeetingTemplate*>(meeting->openWindow(QStringLiteral("周例会模板")));
        QVERIFY(edited && edited->isVisible());
        QCOMPARE(edited->windowTitle(), QStringLiteral("编辑模版"));
        QCOMPARE(edited->templateInfo().name, QStringLiteral("周例会模板"));
        window->page(4)->findChild<QPushButton*>(QStringLiteral("m_btnCreate"))->click();
        auto* created = qobject_cast<KQ_Meeting_WMeetingTemplate*>(meeting->openWindow(QStringLiteral("createtemplate")));
        QVERIFY(created && created->isVisible() && created->isCreateMode());
        edited->close();
        created->close();

        window->close();
        QTRY_VERIFY(!window);
        QVERIFY(!KQ_Setting::getInstance()->settingWindow());
    }

    // 基本设置, the idle-time drop-down opened by a click on its field: directly under the field and
    // as wide as it, the nine entries in rows as tall as the field and all in sight, drawn on the
    // sheet's white inside its border with the current entry marked; a click on an entry takes it.
    void idleTimeListIsStyled()
    {
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        QPointer<KQ_Setting_WMainWidget> window = KqUserRoad::openSettings("m_btnBasic");
        QVERIFY(window);
        auto* box = window->page(1)->findChild<KQ_Common_WComboBox*>(QStringLiteral("m_statusChangeTimebox"));
        QWidget* field = box->findChild<QLineEdit*>(QStringLiteral("m_lineEdit"));
        // The pointer where the click goes, so that it hovers over no entry when the list opens.
        QCursor::setPos(field->mapToGlobal(field->rect().center()));
        QVERIFY(KqUserRoad::click(field));
        auto* view = box->findChild<QListView*>();
        QTRY_VERIFY(view->isVisible());
        QTest::qWait(100);
        KqUserRoad::screenshot(QStringLiteral("settings-idle-time-list"));

        const QRect under = QRect(field->mapToGlobal(QPoint()), field->size());
        const QRect popup = view->geometry();
        QVERIFY2(popup.top() == under.bottom() + 1 && popup.left() == under.left() && popup.width() == under.width(),
                 qPrintable(QStringLiteral("field %1,%2 %3x%4, list %5,%6 %7x%8").arg(under.x()).arg(under.y()).arg(under.width())
                                .arg(under.height()).arg(popup.x()).arg(popup.y()).arg(popup.width()).arg(popup.height())));
        const QImage drawn = view->grab().toImage();
        const qreal ratio = drawn.devicePixelRatio();
        auto colourAt = [&](QPoint at) { return QColor(drawn.pixel(int(at.x() * ratio), int(at.y() * ratio))).name(); };
        QCOMPARE(view->model()->rowCount(), 9);
        const QPoint inViewport = view->viewport()->mapTo(view, QPoint());
        for (int row = 0; row < 9; ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            const QRect rect = view->visualRect(index);
            const QString text = index.data().toString();
            QVERIFY2(rect.height() >= field->height() - 2 && view->viewport()->rect().contains(rect),
                     qPrintable(QStringLiteral("%1: %2 px high at %3").arg(text).arg(rect.height()).arg(rect.y())));
            QVERIFY2(view->fontMetrics().horizontalAdvance(text) + 8 < rect.width(), qPrintable(text));
            // The row's ground, right of its text: the current entry's mark, the sheet's white else.
            const QPoint ground = inViewport + QPoint(rect.right() - 3, rect.center().y());
            QCOMPARE(colourAt(ground), QString(row == box->currentIndex() ? "#e8f1fc" : "#ffffff"));
        }
        QCOMPARE(colourAt(QPoint(0, popup.height() / 2)), QStringLiteral("#d5dae1"));

        const QRect thirty = view->visualRect(view->model()->index(5, 0));
        KqUserRoad::hover(view->viewport(), thirty.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, thirty.center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(box->text(), QStringLiteral("30分钟"));
        QCOMPARE(model()->getNoActionTime(), QStringLiteral("30"));
        window->close();
        QTRY_VERIFY(!window);
    }

    void personalTitlesLineUp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh_CN") << "zh_CN";
        QTest::newRow("en_US") << "en_US";
    }

    // 个人设置 as drawn, in each language: the basic block's titles, 部门 and 签名 among them, end
    // where the one above ends, and the values, the department and the signature field among them,
    // begin where the one above begins.
    void personalTitlesLineUp()
    {
        QFETCH(QString, language);
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        // The settings window is made in the language of the moment when it opens.
        QTranslator translator;
        if (language != QLatin1String("zh_CN")) {
            QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
            QCoreApplication::installTranslator(&translator);
        }
        qApp->setStyleSheet(assembleStyleSheet(language));
        QPointer<KQ_Setting_WMainWidget> window = KqUserRoad::openSettings("m_btnPersonal");
        QCoreApplication::removeTranslator(&translator);
        qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
        QVERIFY(window);
        QWidget* page = window->page(0);
        QTest::qWait(100);
        KqUserRoad::screenshot(window, QStringLiteral("settings-personal-") + language);

        // The basic block: what lies down to the signature field (the contact block follows).
        auto* signature = page->findChild<QTextEdit*>(QStringLiteral("m_signatureEdit"));
        const int basicEnd = signature->mapTo(page, QPoint(0, signature->height())).y();
        QStringList titleEnds;
        QList<int> valueStarts;
        QStringList values;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            const QString type = label->property("type").toString();
            if (!label->isVisible() || label->text().isEmpty() || label->mapTo(page, QPoint()).y() > basicEnd)
                continue;
            if (type == QLatin1String("title")) {
                titleEnds << label->text() + QLatin1Char(' ') + QString::number(inkSpan(label).second);
            } else if (type == QLatin1String("basictext") || label->objectName() == QLatin1String("m_labeldepartmenttext")) {
                // The account number shown whole (its column has the room), not elided.
                if (!label->toolTip().isEmpty())
                    QCOMPARE(label->text(), label->toolTip());
                valueStarts << inkSpan(label).first;
                values << label->text() + QLatin1Char(' ') + QString::number(valueStarts.last());
            }
        }
        QCOMPARE(titleEnds.size(), 7);
        QCOMPARE(valueStarts.size(), 6);
        auto spread = [](const QList<int>& at) { return *std::max_element(at.begin(), at.end()) - *std::min_element(at.begin(), at.end()); };
        QList<int> ends;
        for (const QString& end : std::as_const(titleEnds))
            ends << end.section(QLatin1Char(' '), -1).toInt();
        QVERIFY2(spread(ends) <= 1, qPrintable(titleEnds.join(QStringLiteral(", "))));
        QVERIFY2(spread(valueStarts) <= 1, qPrintable(values.join(QStringLiteral(", "))));
        // The signature field's frame begins with the values, right of the titles' column.
        const int field = signature->mapTo(window, QPoint()).x();
        QVERIFY2(qAbs(field - valueStarts.first()) <= 2 && field > ends.first(),
                 qPrintable(QStringLiteral("field at %1, values at %2").arg(field).arg(valueStarts.first())));
        window->close();
        QTRY_VERIFY(!window);
    }

    // 文件管理, each row's 打开 in turn: the desktop gets the folder the row shows, and the folder
    // is there; the data files' row opens the data directory that holds them.
    void filesPageOpensEachFolder()
    {
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        FolderOpener desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        QPointer<KQ_Setting_WMainWidget> window = KqUserRoad::openSettings("m_btnFileManage");
        QVERIFY(window);
        QList<QPushButton*> open = window->page(5)->findChildren<QPushButton*>(QStringLiteral("m_fileOpen"));
        std::sort(open.begin(), open.end(), [&](QPushButton* a, QPushButton* b) {
            return a->mapTo(window, QPoint()).y() < b->mapTo(window, QPoint()).y();
        });
        QCOMPARE(open.size(), 3);
        for (QPushButton* button : std::as_const(open))
            QVERIFY(KqUserRoad::click(button));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QString data = getAppDataDirPath();
        QCOMPARE(desktop.opened, (QStringList{QDir::fromNativeSeparators(model()->getFileSavePath()),
                                              data + QStringLiteral("/ring"), data}));
        QVERIFY(QFileInfo(data + QStringLiteral("/Userconf")).isDir());
        window->close();
        QTRY_VERIFY(!window);
    }
    void ringOnlyWithACompositor_data()
    {
        QTest::addColumn<int>("compositor");
        QTest::newRow("no compositor") << 0;
        QTest::newRow("a compositor") << 1;
    }

    // The grey ring 20 px around the settings window is its shadow: shown with a compositor, and
    // without one nothing of it is drawn beside the window.
    void ringOnlyWithACompositor()
    {
        QFETCH(int, compositor);
        KQ_Platform_Compositor::setAnswer(compositor);
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        QPointer<KQ_Setting_WMainWidget> window = KqUserRoad::openSettings("m_btnBasic");
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(300);
        auto* ring = window->findChild<QWidget*>(QStringLiteral("m_wsettingFrame"));
        QVERIFY(ring);
        QCOMPARE(ring->isVisible(), compositor == 1);
        if (compositor == 0) {
            // The column 10 px left of the window, along its height.
            const QRect at = window->frameGeometry();
            const QImage beside = window->screen()->grabWindow(0, at.left() - 10, at.top(), 1, at.height()).toImage();
            int grey = 0;
            for (int y = 0; y < beside.height(); ++y)
                grey += QColor(beside.pixel(0, y)).name() == QLatin1String("#e4e7eb");
            QVERIFY2(grey < beside.height() / 2, qPrintable(QStringLiteral("%1 of %2 px of the ring's grey beside the window").arg(grey).arg(beside.height())));
        }
        window->close();
        QTRY_VERIFY(!window);
        KQ_Platform_Compositor::setAnswer(-1);
    }
};

KQ_TEST_MAIN(TestAppSettingsWindow)

#include "tst_kq_app_settingswindow_xcb.moc"
