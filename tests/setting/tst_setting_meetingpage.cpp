// The meeting templates page on the local backend's templates: each showing asks for a refresh,
// the rows and their columns, the refusal to delete "default" in one tips dialog, the removal of
// another template, the edit icon and the create button raising the controller's signals, the
// icons' tool tips and the pressed delete icon.

#include "kq_common_tipsdialog.h"
#include "kq_localsession.h"
#include "kq_model_settingmeetingmodel.h"
#include "kq_setting.h"
#include "kq_setting_meetingdelegate.h"
#include "kq_setting_wmeeting.h"
#include "kq_setting_wmeetingtableview.h"
#include "kq_settingworld.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_meeting.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>

namespace {

// The meeting controller's answer to the page's refresh request (the composition root's row).
void refreshTemplates()
{
    // Filled through the reference parameter; it stays null when there is no meeting service, and
    // the request then does nothing.
    XS_MeetingTemplateManagerSP manager;
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        service->getTemplateManager(manager);
    if (manager) {
        manager->setMaxCount(60);
        manager->refresh();
    }
}

// Reads column 0 in the order of the rows. It takes a fresh look at the model at each call, so
// QTRY_COMPARE can repeat it until the backend's answer has arrived.
QStringList names(KQ_Setting_WMeetingTableView* view)
{
    QStringList out;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        out << view->model()->index(row, 0).data().toString();
    return out;
}

// The middle of the row's delete (edit) icon, in viewport coordinates.
QPoint iconPoint(KQ_Setting_WMeetingTableView* view, int row, bool deleteIcon)
{
    // The cell supplies only the top and bottom of the row. The horizontal place comes from the
    // view's width, the same inputs for both icons, so the tests follow the delegate's geometry
    // instead of fixed coordinates.
    const QRect cell = view->visualRect(view->model()->index(row, 2));
    KQ_Setting_MeetingDelegate* delegate = view->meetingDelegate();
    return (deleteIcon ? delegate->deleteIconRect(view->width(), cell.top(), cell.bottom())
                       : delegate->informationIconRect(view->width(), cell.top(), cell.bottom()))
        .center();
}

// Sent to the viewport, since that is the widget of an item view that receives the mouse; the
// points are in its coordinates.
void click(KQ_Setting_WMeetingTableView* view, QPoint at)
{
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// Each test gets a freshly started world and a page already showing two rows, "default" at row 0
// and "Weekly" at row 1; the row numbers in the tests rely on that.
class TestMeetingPage : public QObject
{
    Q_OBJECT

private:
    QSharedPointer<KQ_Setting> m_setting;
    std::unique_ptr<KQ_Setting_WMeeting> m_page;

    // Owned by the page, so the pointer is good only until cleanup() resets the page.
    KQ_Setting_WMeetingTableView* view() const { return m_page->tableView(); }

private slots:
    void init()
    {
        QVERIFY(!KqSettingWorld::start().isEmpty());
        m_setting = KQ_Setting::getInstance();
        // Connected before the page is shown, because showing it raises the request; without this
        // answer the list would stay empty and the wait below would time out. Having this object
        // as the context lets cleanup() cut the connection.
        connect(m_setting.data(), &KQ_Setting::sigRefreshTemplate, this, &refreshTemplates);
        m_page = std::make_unique<KQ_Setting_WMeeting>();
        m_page->resize(560, 400);
        m_page->show();
        // The templates arrive through the event loop, so the list is polled instead of compared
        // once.
        QTRY_COMPARE(names(view()), (QStringList{"default", "Weekly"}));
    }

    void cleanup()
    {
        // The page goes first, while the controller still exists. The connection is cut explicitly
        // because the shared controller may live on, and the next init() would then have each
        // request answered twice.
        m_page.reset();
        disconnect(m_setting.data(), nullptr, this, nullptr);
        m_setting.reset();
    }

    void cleanupTestCase() { KqLocalSession::stop(); }

    void showingRefreshesTheListedTemplates()
    {
        // Created after init() has shown the page, so the single signal counted below belongs to
        // the second showing alone.
        QSignalSpy refresh(m_setting.data(), &KQ_Setting::sigRefreshTemplate);
        QCOMPARE(view()->model()->index(1, 1).data().toString(), QStringLiteral("Team weekly"));
        QCOMPARE(view()->model()->index(1, 2).data().toString(), QStringLiteral("视频会议"));
        QCOMPARE(view()->horizontalHeader()->sectionsMovable(), false);
        QCOMPARE(view()->horizontalHeader()->sectionsClickable(), false);
        QCOMPARE(view()->columnWidth(0), 123);
        QCOMPARE(view()->columnWidth(1), 132);
        QCOMPARE(view()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("   模板名称"));

        // A template made elsewhere shows only when the page is shown again.
        m_page->hide();
        XS_MeetingTemplateManagerSP manager;
        XS_MeetingFactory::getService()->getTemplateManager(manager);
        XS_MeetingTemplateInfo info;
        info.name = QStringLiteral("Daily");
        info.subject = QStringLiteral("Stand-up");
        manager->create(info, {}, 0);
        KqLocalSession::drain();
        // The backend's list is refreshed behind the hidden page's back, and the drain delivers
        // the result. The count staying at 2 shows that the page does not follow such changes
        // while hidden.
        refreshTemplates();
        KqLocalSession::drain();
        QCOMPARE(names(view()).size(), 2);
        m_page->show();
        // Read right after show() without waiting, so the request must be raised while the page is
        // being shown.
        QCOMPARE(refresh.size(), 1);
        QTRY_COMPARE(names(view()), (QStringList{"default", "Weekly", "Daily"}));
    }

    void defaultIsRefusedInOneTipsDialog()
    {
        click(view(), iconPoint(view(), 0, true));
        // The second click comes before the test has waited for a dialog, so it checks that two
        // quick refusals do not stack up two dialogs.
        click(view(), iconPoint(view(), 0, true));
        QTRY_VERIFY(view()->tipsDialog());
        // Gives a second dialog that might still be queued the chance to open before they are
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(view()->findChildren<KQ_Common_TipsDialog*>().size(), 1);
        QStringList texts;
        for (QLabel* label : view()->tipsDialog()->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.join(QLatin1Char('\n')).contains(QStringLiteral("默认模板无法删除！")), qPrintable(texts.join('\n')));
        // Pending work is run first; otherwise a removal still on its way would be missed and the
        // zero below would prove nothing.
        KqLocalSession::drain();
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_MeetingTemplateManager::remove")).size(), 0);
        QCOMPARE(names(view()), (QStringList{"default", "Weekly"}));

        // OK closes it.
        view()->tipsDialog()->accept();
        // The view lets go of the dialog only some time after it is accepted, hence the wait.
        QTRY_VERIFY(!view()->tipsDialog());

        // Another template goes when the backend has removed it.
        click(view(), iconPoint(view(), 1, true));
        QTRY_COMPARE(names(view()), QStringList{"default"});
        QCOMPARE(view()->findChildren<KQ_Common_TipsDialog*>().size(), 0);
    }

    void editIconAndCreateButtonAskTheController()
    {
        QSignalSpy info(m_setting.data(), &KQ_Setting::sigTemplateInfo);
        QSignalSpy create(m_setting.data(), &KQ_Setting::sigCreateTemplate);
        click(view(), iconPoint(view(), 1, false));
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.first().at(0).toBool(), false);
        const auto record = info.first().at(1).value<XS_MeetingTemplateInfo>();
        // The record carries the template's own id, which is not its row: "Weekly" is at row 1 and
        // has id 2.
        QCOMPARE(record.id, 2);
        QCOMPARE(record.name, QStringLiteral("Weekly"));

        // A click beside the icons only selects the row.
        click(view(), view()->visualRect(view()->model()->index(1, 0)).center());
        QCOMPARE(info.size(), 1);
        QCOMPARE(view()->selectionModel()->selectedRows().value(0).row(), 1);

        m_page->findChild<QPushButton*>(QStringLiteral("m_btnCreate"))->click();
        QCOMPARE(create.size(), 1);
    }

    void iconsShowTipsAndTheirPressedImage()
    {
        const QPoint onDelete = iconPoint(view(), 1, true);
        // Both steps are made: setPos() moves the real cursor, for code that asks where it is, and
        // mouseMove() delivers the event to the viewport.
        QCursor::setPos(view()->viewport()->mapToGlobal(onDelete));
        QTest::mouseMove(view()->viewport(), onDelete);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("删除"));
        const QPoint onEdit = iconPoint(view(), 1, false);
        QCursor::setPos(view()->viewport()->mapToGlobal(onEdit));
        QTest::mouseMove(view()->viewport(), onEdit);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("编辑"));

        // Pressed on the delete icon, the hovered row paints it with its "-d" image.
        QCursor::setPos(view()->viewport()->mapToGlobal(onDelete));
        QTest::mouseMove(view()->viewport(), onDelete);
        // The button is held down during the grab, since the pressed image is to be seen only
        // between press and release.
        QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::NoModifier, onDelete);
        const QImage shown = view()->viewport()->grab().toImage();
        const QImage down(QStringLiteral(":/image/setting/r-setting-conference-delete-d.png"));
        const QImage hover(QStringLiteral(":/image/setting/r-setting-conference-delete-o.png"));
        const QRect cell = view()->visualRect(view()->model()->index(1, 2));
        const QRect icon = view()->meetingDelegate()->deleteIconRect(view()->width(), cell.top(), cell.bottom());
        // The grab is in device pixels while the icon's rectangle is in logical ones. At a ratio
        // of 2, an icon at left 500 has its image column 3 at (500 + 3) * 2 = 1006.
        const qreal ratio = shown.devicePixelRatio();
        int compared = 0;
        for (int y = 0; y < down.height(); ++y)
            for (int x = 0; x < down.width(); ++x) {
                const QColor d = down.pixelColor(x, y);
                // Pixels that are not fully opaque mix with the row's background, and those equal
                // in both images cannot tell pressed from hovered, so neither kind is compared.
                if (d.alpha() != 255 || d == hover.pixelColor(x, y))
                    continue;
                QCOMPARE(shown.pixelColor(int((icon.left() + x) * ratio), int((icon.top() + y) * ratio)), d);
                ++compared;
            }
        // Without this the test would pass even if the loop had skipped each pixel, for instance
        // with an image that failed to load.
        QVERIFY(compared > 0);
        // Completes a click on the delete icon, the same gesture that removes a template, so
        // nothing after it may count on row 1.
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, onDelete);
    }
};

KQ_TEST_MAIN(TestMeetingPage)

#include "tst_setting_meetingpage.moc"
