// Calls as a user meets them in the whole client on a real X server: the chat is opened from the
// recent list, the call from the chat's tool bar, the panels' buttons are clicked; the colleague on
// the other side is played through the backend's control object. The in-call dial pad in a voice
// and a video call at the chat window's smallest size, and Esc closing it before the window; the
// video window above its chat window, whole on the screen, and no window shown off the screen on
// the way, nor carried off it when the chat window is dragged past the screen's edge; the volume
// popup above its button near the screen's bottom; the network figures opened beside their
// indicator; a colleague's call read in its dialog and answered there into the IM chat; the
// recent row's last line and the call's row of an outside number after a call; the call record
// saying how a call that never connected ended, also in the history, and a call turned away during
// a video call shown as missed; during a consultative transfer the held caller not resumed beside
// the consultation, and a busy strip whose redial is refused closing as after any busy end; a
// colleague's call arriving while the user's own call still rings offered with ending that call. With
// KQ_SCREENSHOT_DIR set, the screen is saved at the steps that show something.

#include "imparam.h"
#include "kq_history_wbutton.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wtelleft.h"
#include "kq_history_wteltableview.h"
#include "kq_history_wtelwidget.h"
#include "kq_appclient.h"
#include "kq_common_lineedit.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wtransferview.h"
#include "kq_etpcontact_wtransferwidget.h"
#include "kq_im_attendeeitem.h"
#include "kq_im_attendeeview.h"
#include "kq_im_controlstate.h"
#include "kq_im_draplistitem.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wdialwidget.h"
#include "kq_im_wattendeepartspeak.h"
#include "kq_im_wattendeeview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wnetstatwidget.h"
#include "kq_im_wqosdetail.h"
#include "kq_im_wtitlebar.h"
#include "kq_im_wvideocontrolview.h"
#include "kq_mainframe.h"
#include "kq_model_imgroupchatmembermodel.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mapwatcher.h"
#include "kq_modalwatcher.h"
#include "kq_recent_wrecentview.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_localcallservice.h"
#include "xs_localimstore.h"
#include "xs_localmeetingstore.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QStackedWidget>
#include <QApplication>
#include <QCursor>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>
#include <memory>

using namespace KqUserRoad;

namespace {

const QString LiNa = QStringLiteral("李娜");
const QString WangQiang = QStringLiteral("+375291000003");

// The colour the screen shows at a point of the widget.
QColor shownColour(QWidget* w, QPoint at)
{
    const QPoint global = w->mapToGlobal(at);
    return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

// The rows of the widget's picture, as the screen shows it, that hold a pixel darker than the
// background (drawn text).
int inkedRows(QWidget* w)
{
    const QImage shot = w->screen()->grabWindow(0, w->mapToGlobal(QPoint(0, 0)).x(), w->mapToGlobal(QPoint(0, 0)).y(), w->width(),
                                                w->height())
                            .toImage();
    int rows = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y).lightness() < 160) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// Why a label does not show its whole text inside its window; empty when it does.
QString cutLabel(QLabel* label)
{
    if (!label || !label->isVisible())
        return QStringLiteral("not shown");
    const QRect drawn(label->mapTo(label->window(), QPoint(0, 0)), label->size());
    const QSize needed = label->sizeHint();
    if (!label->window()->rect().contains(drawn) || drawn.height() < label->fontMetrics().height() || drawn.width() < needed.width()
        || drawn.height() < needed.height())
        return QStringLiteral("%1 \"%2\" is %3x%4 at (%5,%6), needs %7x%8")
            .arg(label->objectName(), label->text())
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(drawn.x())
            .arg(drawn.y())
            .arg(needed.width())
            .arg(needed.height());
    // Drawn: its text's ink spans most of a line's height.
    if (inkedRows(label) < label->fontMetrics().ascent() / 2)
        return label->objectName() + QStringLiteral(" shows no text");
    return QString();
}

// The names the rows of the main window's recent list show, top to bottom.
QStringList recentNames()
{
    QStringList names;
    for (auto* list : KQ_MainFrame::mainFrame()->findChildren<KQ_Recent_WRecentView*>()) {
        for (int row = 0; list->isVisible() && row < list->model()->rowCount(); ++row) {
            QWidget* shown = list->indexWidget(list->model()->index(row, 0));
            auto* name = shown ? shown->findChild<QLabel*>(QStringLiteral("m_psonInfoLab")) : nullptr;
            names << (name ? name->text() : QStringLiteral("(no row widget)"));
        }
    }
    return names;
}

// The user's call in progress; none when there is none.
ZELQ_ULONG runningCall()
{
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    return calls && !calls->calls().isEmpty() ? calls->calls().first()->getCallId() : ZELQ_INVALID_ID;
}

// The entry of a merged window's chat list whose name reads name; null when none.
KQ_IM_DrapListItem* chatListEntry(const QString& name)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (auto* entry : top->findChildren<KQ_IM_DrapListItem*>()) {
            if (entry->isVisible() && entry->nameLabel()->text() == name)
                return entry;
        }
    }
    return nullptr;
}

// The newest call record shown in the chat window (the lowest of its rows); null when none.
QWidget* newestCallRow(QWidget* window)
{
    QWidget* newest = nullptr;
    for (QWidget* row : window->findChildren<QWidget*>(QStringLiteral("KQ_IM_CallMsg"))) {
        if (row->isVisible() && (!newest || row->mapTo(window, QPoint(0, 0)).y() > newest->mapTo(window, QPoint(0, 0)).y()))
            newest = row;
    }
    return newest;
}

// What the second line of a call record says on its right: the call's length, or how it ended.
QString callRowResult(QWidget* row)
{
    auto* label = row ? row->findChild<QLabel*>(QStringLiteral("m_timeLengthLab")) : nullptr;
    return label && label->isVisible() ? label->text() : QString();
}

// The calls the user's side hung up.
QList<ZELQ_ULONG> hungUp(const QList<XS_LocalControl::LogEntry>& log)
{
    QList<ZELQ_ULONG> calls;
    for (const XS_LocalControl::LogEntry& entry : log) {
        if (entry.op == QLatin1String("XS_CallCall::hangup"))
            calls << entry.args.value(0).toULongLong();
    }
    return calls;
}

// The targets the user's calls were transferred to.
QStringList transferTargets(const QList<XS_LocalControl::LogEntry>& log)
{
    QStringList targets;
    for (const XS_LocalControl::LogEntry& entry : log) {
        if (entry.op == QLatin1String("XS_CallCall::transferTo"))
            targets << entry.args.value(1).toString();
    }
    return targets;
}

// The tones the user's calls sent, in order.
QList<int> sentTones()
{
    QList<int> tones;
    for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog()) {
        if (entry.op == QLatin1String("XS_CallCall::sendDtmf"))
            tones << entry.args.value(1).toInt();
    }
    return tones;
}

// 转接 → 输入号码 in the call panel, the target typed into the dialog that asks for it and 确定
// clicked; false when a step found nothing to act on.
bool transferByTyping(KQ_IM_WIMWidget* window, const QString& target)
{
    if (!choose(control(window->audioControlView(), "m_transferBtnA"), QStringLiteral("输入号码")))
        return false;
    QWidget* dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = KqUserRoad::window("KQ_Common_WInputTextDlg")) != nullptr; }))
        return false;
    QWidget* field = control(dialog, "mainEdit");
    if (!click(field))
        return false;
    type(field, target);
    return click(dialog, "okButton");
}

// WHO calls from the peer console and the user takes the call with 接听 in the incoming-call
// dialog: the chat window of WHO (account) once it shows the call connected; null when a step
// failed.
KQ_IM_WIMWidget* answerConsoleCall(const QString& who, const QString& account)
{
    const QString called = peerConsole({QStringLiteral("call"), who});
    bool isId = false;
    const ZELQ_ULONG call = called.section(QLatin1Char(' '), 1).toULongLong(&isId);
    if (!isId) {
        qWarning() << "the console's call:" << called;
        return nullptr;
    }
    KQ_IM_WIncomeArrived* incoming = incomingDialog(call);
    if (!incoming || !click(incoming, QStringLiteral("接听")))
        return nullptr;
    KQ_IM_WIMWidget* window = nullptr;
    const bool talking = QTest::qWaitFor([&] {
        window = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, account);
        return window && window->isVisible() && window->getControlState()->callState == EN_CALL_STATE_CONNECTED;
    });
    return talking ? window : nullptr;
}

// 转接 → 咨询转接 in the call panel; in the picker that opens, the name typed into its search
// field with Return, the person's row clicked once the search lists it, and 转接; false when a
// step found nothing to act on.
bool consultTransferTo(KQ_IM_WIMWidget* window, const QString& name)
{
    if (!choose(control(window->audioControlView(), "m_transferBtnA"), QStringLiteral("咨询转接")))
        return false;
    KQ_EtpContact_WTransferWidget* picker = nullptr;
    if (!QTest::qWaitFor([&] {
            return (picker = qobject_cast<KQ_EtpContact_WTransferWidget*>(KqUserRoad::window("KQ_EtpContact_WTransferWidget")));
        }))
        return false;
    QWidget* field = picker->searchBar()->lineEdit();
    if (!click(field))
        return false;
    type(field, name);
    QTest::keyClick(field, Qt::Key_Return);
    KQ_Etpcontact_WTransferView* table = picker->contactView();
    QModelIndex row;
    const bool listed = QTest::qWaitFor([&] {
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            const QModelIndex at = table->model()->index(r, 0);
            if (at.data().toHash().value(QStringLiteral("account")).toString().startsWith(name)) {
                row = at;
                return true;
            }
        }
        return false;
    });
    if (!listed)
        return false;
    table->scrollTo(row);
    if (!click(table->viewport(), table->visualRect(row).center()))
        return false;
    return click(picker, "m_transferBtn");
}

// The text of the shown notice of the call-state model; empty when none shows.
QString noticeText()
{
    QWidget* tip = KqUserRoad::window("KQ_Common_TipsDialog");
    auto* said = tip ? tip->findChild<QLabel*>(QStringLiteral("m_contentLab")) : nullptr;
    return said ? said->text() : QString();
}

// The shown notice reads text, drawn where the user sees it, and its 确定 closes it; false (with
// the reason in a warning) otherwise.
bool noticeReadAndClosed(const QString& text, const QString& picture)
{
    QWidget* tip = nullptr;
    if (!QTest::qWaitFor([&] { return (tip = KqUserRoad::window("KQ_Common_TipsDialog")) && noticeText() == text; })) {
        qWarning() << "the notice reads" << noticeText();
        return false;
    }
    QLabel* said = tip->findChild<QLabel*>(QStringLiteral("m_contentLab"));
    if (!QTest::qWaitFor([&] { return unreachable(said).isEmpty(); })) {
        qWarning() << "the notice's text:" << unreachable(said);
        return false;
    }
    screenshot(picture);
    return click(tip, "m_certainBtn") && QTest::qWaitFor([] { return !KqUserRoad::window("KQ_Common_TipsDialog"); });
}

// A drag with the real mouse through the X server, as a hand drags: pressed at from, moved in
// steps, let go at to.
void realDrag(QPoint from, QPoint to)
{
    const auto xdotool = [](const QStringList& args) { QProcess::execute(QStringLiteral("xdotool"), args); };
    xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    QTest::qWait(100);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(100);
    constexpr int Steps = 8;
    for (int step = 1; step <= Steps; ++step) {
        const QPoint at = from + (to - from) * step / Steps;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(60);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(150);
}

// The widget's place on the screen.
QRect onScreen(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

class TestAppCallRoads : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

    static void voiceAndVideo()
    {
        QTest::addColumn<bool>("video");
        QTest::newRow("voice") << false;
        QTest::newRow("video") << true;
    }

    // 李娜's chat opened from the recent list, a call placed there and taken by her, and the
    // window made as small as it goes; null when a step fails.
    static KQ_IM_WIMWidget* smallestWindowInCall(bool video)
    {
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        if (!window || !placeAnsweredCall(window, video))
            return nullptr;
        window->resize(1, 1);
        QTest::qWait(100);
        return window;
    }

    // Colleagues with a service account, as their calls show them (王强 under the user's own name
    // for him).
    static void callers()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("video");
        QTest::newRow("李娜 voice") << QStringLiteral("+375291000002") << LiNa << QStringLiteral("客户端组") << false;
        QTest::newRow("黄磊 voice") << QStringLiteral("+375291000008") << QStringLiteral("黄磊") << QStringLiteral("客户端组") << false;
        QTest::newRow("王强 video") << WangQiang << QStringLiteral("小王") << QStringLiteral("服务端组") << true;
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanup()
    {
        endCallsAndChats();
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // The dial pad opened from the call panel, with the chat window at its smallest: every key is
    // drawn on the pad's own background inside the window, not covered, and a click on each sends
    // its tone to the call and shows it in the number field.
    void dialPadInCall_data()
    {
        voiceAndVideo();
    }

    void dialPadInCall()
    {
        QFETCH(bool, video);
        KQ_IM_WIMWidget* window = smallestWindowInCall(video);
        QVERIFY(window);

        QVERIFY(click(window, "dialButton"));
        auto* pad = window->findChild<KQ_IM_WDialWidget*>();
        QVERIFY(pad);
        QTRY_VERIFY(pad->isVisible());
        QTest::qWait(300);
        screenshot(video ? QStringLiteral("calls-dialpad-video") : QStringLiteral("calls-dialpad-voice"));

        // The pad's own background, not the messages behind it.
        QCOMPARE(shownColour(pad, QPoint(6, pad->height() / 2)), QColor(QStringLiteral("#FFFFFF")));
        sentTones();
        const QList<QPair<QString, int>> keys{{QStringLiteral("ButtonData1"), 1}, {QStringLiteral("ButtonData2"), 2},
                                              {QStringLiteral("ButtonData3"), 3}, {QStringLiteral("ButtonData4"), 4},
                                              {QStringLiteral("ButtonData5"), 5}, {QStringLiteral("ButtonData6"), 6},
                                              {QStringLiteral("ButtonData7"), 7}, {QStringLiteral("ButtonData8"), 8},
                                              {QStringLiteral("ButtonData9"), 9}, {QStringLiteral("m_asteriskButton"), 10},
                                              {QStringLiteral("ButtonData0"), 0}, {QStringLiteral("m_poundButton"), 11}};
        QList<int> expected;
        for (const auto& [name, tone] : keys) {
            auto* key = pad->findChild<QPushButton*>(name);
            QVERIFY2(key, qPrintable(name));
            const QString why = unreachable(key);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            // Styled as a key of the pad, not a bare system button.
            QCOMPARE(shownColour(key, QPoint(4, key->height() / 2)), QColor(QStringLiteral("#F5F7FA")));
            QTest::mouseClick(key, Qt::LeftButton);
            expected << tone;
        }
        QCOMPARE(pad->findChild<QLineEdit*>(QStringLiteral("m_NumEdit"))->text(), QStringLiteral("123456789*0#"));
        QList<int> sent;
        QTRY_COMPARE((sent += sentTones(), sent), expected);

        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // Esc with the in-call dial pad open closes the pad, not the window, and the call goes on; the
    // next Esc asks, as before, whether to close the window.
    void escapeClosesTheDialPadFirst()
    {
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        QVERIFY(placeAnsweredCall(window, false));
        QVERIFY(click(window, "dialButton"));
        auto* pad = window->findChild<KQ_IM_WDialWidget*>();
        QVERIFY(pad);
        QTRY_VERIFY(pad->isVisible());
        QVERIFY(click(control(pad, "ButtonData5")));

        KqModalWatcher answers;
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_Escape);
        QTRY_VERIFY(!pad->isVisible());
        QTest::qWait(300);
        QCOMPARE(answers.classes, QStringList());
        QVERIFY(window->isVisible());
        QCOMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));

        // The pad closed: Esc is the window's again (the prompt is refused).
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
        QTRY_VERIFY(!answers.classes.isEmpty());
        QVERIFY(window->isVisible());
        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // A click on the network-quality indicator, in a voice and a video call, opens the figures
    // beside it: their frame is drawn next to the indicator, not over it, whole on the screen.
    void qualityFiguresBesideTheirIndicator_data()
    {
        voiceAndVideo();
    }

    void qualityFiguresBesideTheirIndicator()
    {
        QFETCH(bool, video);
        KQ_IM_WIMWidget* window = smallestWindowInCall(video);
        QVERIFY(window);
        QWidget* panel = video ? static_cast<QWidget*>(window->videoControlView()) : static_cast<QWidget*>(window->audioControlView());
        auto* indicator = qobject_cast<KQ_IM_WNetstatWidget*>(control(panel, "netStatWidget"));
        QVERIFY(indicator);
        QVERIFY(click(indicator));
        KQ_IM_WQosDetail* figures = nullptr;
        QTRY_VERIFY((figures = indicator->detail()) && figures->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(figures));
        QTest::qWait(200);
        screenshot(video ? QStringLiteral("calls-quality-beside-video") : QStringLiteral("calls-quality-beside-voice"));

        const QRect icon(indicator->mapToGlobal(QPoint(0, 0)), indicator->size());
        QWidget* title = figures->findChild<QWidget*>(QStringLiteral("m_titleWidget"));
        QWidget* table = figures->findChild<QWidget*>(QStringLiteral("m_qosInfoWidget"));
        const QRect frame = QRect(title->mapToGlobal(QPoint(0, 0)), title->size()) | QRect(table->mapToGlobal(QPoint(0, 0)), table->size());
        const QString where = QStringLiteral("figures at %1,%2 %3x%4, indicator at %5,%6 %7x%8")
                                  .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                  .arg(icon.x()).arg(icon.y()).arg(icon.width()).arg(icon.height());
        QVERIFY2(!frame.intersects(icon), qPrintable(where));
        // Next to it: at most a few pixels apart, up or down, and overlapping it across.
        const int apart = frame.top() > icon.bottom() ? frame.top() - icon.bottom() : icon.top() - frame.bottom();
        QVERIFY2(apart >= 0 && apart <= 8, qPrintable(where));
        QVERIFY2(frame.left() <= icon.right() && frame.right() >= icon.left(), qPrintable(where));
        QVERIFY2(figures->screen()->availableGeometry().contains(frame), qPrintable(where));
        // And drawn there: the frame's white, not what lies behind it.
        QCOMPARE(shownColour(table, QPoint(4, table->height() - 4)), QColor(QStringLiteral("#FFFFFF")));
        figures->close();

        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // While the call rings nothing is known of the network: the indicator shows no red "poor"
    // bar (nor a green one) until the call's first report, and then that report's bars.
    void qualityUnknownWhileRinging_data()
    {
        voiceAndVideo();
    }

    void qualityUnknownWhileRinging()
    {
        QFETCH(bool, video);
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        QVERIFY(click(window, video ? "m_videoButton" : "m_phoneButton"));
        KQ_IM_ControlState* state = window->getControlState().data();
        QTRY_COMPARE(state->callState, EN_CALL_STATE_CALLING);
        QWidget* panel = video ? static_cast<QWidget*>(window->videoControlView()) : static_cast<QWidget*>(window->audioControlView());
        auto* indicator = qobject_cast<KQ_IM_WNetstatWidget*>(control(panel, "netStatWidget"));
        QVERIFY(indicator);
        QTRY_VERIFY(indicator->isVisible());
        QTest::qWait(200);
        // Red and green as the indicator draws its bar pictures (the video window may lie over
        // the strip once connected); grey is neither.
        const auto colours = [indicator] {
            const QImage shot = indicator->grab().toImage();
            bool red = false, green = false;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    red = red || (c.red() > 180 && c.green() < 120 && c.blue() < 120);
                    green = green || (c.green() > 140 && c.red() < 100 && c.blue() < 150);
                }
            }
            return std::pair{red, green};
        };
        QCOMPARE(colours(), std::pair(false, false));
        QVERIFY(indicator->toolTip().isEmpty());

        XS_LocalControl::instance()->peerAnswer(state->callId, video ? 1 : 0);
        QTRY_COMPARE(state->callState, EN_CALL_STATE_CONNECTED);
        XS_LocalControl::instance()->qos(state->callId, 0, XS_QosInfoData());
        QTRY_COMPARE(colours(), std::pair(false, true));
        XS_LocalControl::instance()->qos(state->callId, 2, XS_QosInfoData());
        QTRY_COMPARE(colours(), std::pair(true, false));

        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // 李娜 calls the user into the multi-party chat's conference she starts: once answered, the
    // member list shows who is in the call, 李娜 who started it and 小王 who came in before the
    // user answered, as well as the user; nobody is left ringing.
    void calledIntoChatConferenceListShowsWhoIsIn()
    {
        const QString chat = QStringLiteral("T5001");
        const QString liNa = QStringLiteral("+375291000002");
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(liNa, false, false, false, QString(), QString(), chat);
        QVERIFY(call != ZELQ_INVALID_ID);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(call);
        QVERIFY(dialog);
        // 小王, called by 李娜 as well, comes in while the user's call still rings.
        const XS_LocalCallCallSP offered = XS_LocalCallService::active()->call(call);
        QVERIFY(offered);
        XS_LocalControl::instance()->meetingEvent(QStringLiteral("sigPartStateChanged"), {offered->setup().confId, WangQiang, 1});
        QTest::qWait(200);
        QVERIFY(click(control(dialog, "m_btnAccept")));
        KQ_IM_WIMWidget* window = nullptr;
        QTRY_VERIFY((window = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_MULTI, chat)) && window->isVisible());
        QTRY_COMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        KQ_IM_AttendeeView* list = window->attendeeView()->listView();
        QVERIFY(list && list->isVisible());
        const auto shown = [list](const QString& account) {
            const int r = list->memberModel()->rowOfAccount(account);
            auto* row = qobject_cast<KQ_IM_AttendeeItem*>(list->indexWidget(list->model()->index(r, 0)));
            return row && row->speakIndicator()->isVisible() ? row->speakIndicator()->shownChild() : QString();
        };
        const QString inCall = QStringLiteral("m_unSpeakBtn");
        for (const QString& account : {QStringLiteral("+375291000001"), liNa, WangQiang})
            QTRY_VERIFY2(shown(account) == inCall, qPrintable(account + QStringLiteral(": ") + shown(account)));
        // And it stays so: no late report puts anybody back to ringing.
        QTest::qWait(500);
        for (const QString& account : {QStringLiteral("+375291000001"), liNa, WangQiang})
            QVERIFY2(shown(account) == inCall, qPrintable(account + QStringLiteral(": ") + shown(account)));
        screenshot(QStringLiteral("calls-chat-conference-members"));

        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // In a voice call with 黄磊 he turns it into a conference with 陈静 and 周婷: the call moves to
    // the new multi-party chat, whose member list shows every member's part in it, the user and
    // 黄磊 in the call and the two he called as the service has them.
    void escalatedCallListShowsEveryMembersPart()
    {
        const QString huangLei = QStringLiteral("+375291000008");
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(huangLei);
        QVERIFY(call != ZELQ_INVALID_ID);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(call);
        QVERIFY(dialog);
        QVERIFY(click(control(dialog, "m_btnAccept")));
        KQ_IM_WIMWidget* single = nullptr;
        QTRY_VERIFY((single = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, huangLei)) && single->isVisible());
        QTRY_COMPARE(single->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));

        const QStringList called{QStringLiteral("+375291000005"), QStringLiteral("+375291000009")};
        const QString confId = XS_LocalControl::instance()->twoToThreeArrived(XS_LocalImStore::instance()->newTempGroupId(), call, called);
        QVERIFY(!confId.isEmpty());
        KQ_IM_WIMWidget* window = nullptr;
        QTRY_VERIFY((window = shownMultiPartyWindow()) && window->getControlState()->callId == call);
        KQ_IM_AttendeeView* list = window->attendeeView()->listView();
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        QTRY_COMPARE(list->model()->rowCount(), 4);
        const auto shown = [list](const QString& account) {
            const int r = list->memberModel()->rowOfAccount(account);
            auto* row = qobject_cast<KQ_IM_AttendeeItem*>(list->indexWidget(list->model()->index(r, 0)));
            return row && row->speakIndicator()->isVisible() ? row->speakIndicator()->shownChild() : QString();
        };
        const QMap<int, QString> looks{{0, QStringLiteral("m_callBtn")}, {1, QStringLiteral("m_unSpeakBtn")}, {2, QStringLiteral("m_calling")}};
        const QString inCall = looks.value(1);
        for (const QString& account : {QStringLiteral("+375291000001"), huangLei})
            QTRY_VERIFY2(shown(account) == inCall, qPrintable(account + QStringLiteral(": ") + shown(account)));
        for (const QString& account : called) {
            const QString look = looks.value(qMax(0, XS_LocalMeetingStore::instance()->participantState(confId, account)));
            QTRY_VERIFY2(shown(account) == look, qPrintable(account + QStringLiteral(": ") + shown(account) + QStringLiteral(", not ") + look));
        }
        screenshot(QStringLiteral("calls-escalated-members"));

        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // A colleague calls, by voice and by video: the dialog shows who calls, name and department
    // whole, and the presence mark on the round avatar, drawn in its colour there.
    void incomingCallDialogShowsTheCaller_data()
    {
        callers();
    }

    void incomingCallDialogShowsTheCaller()
    {
        QFETCH(QString, caller);
        QFETCH(QString, name);
        QFETCH(QString, department);
        QFETCH(bool, video);
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(caller, video);
        QVERIFY(call != ZELQ_INVALID_ID);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(call);
        QVERIFY(dialog);
        screenshot(video ? QStringLiteral("incoming-video-call") : QStringLiteral("incoming-voice-call"));

        auto* shownName = dialog->findChild<QLabel*>(QStringLiteral("m_labelUserName"));
        auto* shownDepartment = dialog->findChild<QLabel*>(QStringLiteral("m_labelDepartMent"));
        QCOMPARE(shownName->text(), name);
        QCOMPARE(shownDepartment->text(), department);
        for (QLabel* label : {shownName, shownDepartment}) {
            const QString why = cutLabel(label);
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
        auto* avatar = dialog->findChild<QLabel*>(QStringLiteral("m_labelIcon"));
        auto* mark = dialog->findChild<QLabel*>(QStringLiteral("m_labelUserStatus"));
        QVERIFY(avatar->isVisible() && mark->isVisible());
        const QPoint markCentre = mark->geometry().center();
        const QPoint fromCentre = markCentre - avatar->geometry().center();
        QVERIFY2(std::hypot(fromCentre.x(), fromCentre.y()) <= avatar->width() / 2.0,
                 qPrintable(QStringLiteral("mark at %1,%2, avatar at %3,%4 %5x%6")
                                .arg(markCentre.x()).arg(markCentre.y())
                                .arg(avatar->x()).arg(avatar->y()).arg(avatar->width()).arg(avatar->height())));
        const QMap<QString, QColor> looks{{QStringLiteral("online"), QColor(QStringLiteral("#2FB56A"))},
                                          {QStringLiteral("busy"), QColor(QStringLiteral("#E5484D"))},
                                          {QStringLiteral("away"), QColor(QStringLiteral("#F2A93B"))},
                                          {QStringLiteral("offline"), QColor(QStringLiteral("#A0A8B3"))}};
        QTRY_COMPARE(shownColour(mark, mark->rect().center()), looks.value(mark->property("STATUS").toString()));

        QVERIFY(click(control(dialog, "m_btnRefuse")));
        QTRY_VERIFY(!XS_CallFactory::getService()->getCall(call));
    }

    // Answered with the dialog's button, a colleague's call (voice or video) opens the caller's
    // chat as an IM chat, as every other road opens it: emoticons and fast replies, no SMS
    // signature, and a text typed there goes as an instant message, not as an SMS.
    void answeredCallOpensTheImChat_data()
    {
        callers();
    }

    void answeredCallOpensTheImChat()
    {
        QFETCH(QString, caller);
        QFETCH(bool, video);
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(caller, video);
        QVERIFY(call != ZELQ_INVALID_ID);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(call);
        QVERIFY(dialog);
        QVERIFY(click(control(dialog, "m_btnAccept")));
        KQ_IM_WIMWidget* window = nullptr;
        QTRY_VERIFY((window = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, caller)) && window->isVisible());
        QTRY_COMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        QTest::qWait(300);
        if (!video)
            screenshot(QStringLiteral("call-answered-chat"));
        QCOMPARE(window->getControlState()->windowMode, int(EN_WINDOW_MODE_IM));
        QVERIFY(control(window, "m_expressionButton"));
        QVERIFY(control(window, "m_quickReplyButton"));
        QVERIFY(!control(window, "m_ckSignature"));

        XS_LocalControl::instance()->takeLog();
        QWidget* editor = control(window, "m_editArea");
        QVERIFY(editor);
        QVERIFY(click(editor));
        QTest::keyClicks(editor, QStringLiteral("hello"));
        QTest::keyClick(editor, Qt::Key_Return);
        QStringList sent;
        QTRY_VERIFY([&] {
            for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
                if (entry.op.startsWith(QLatin1String("XS_ImUnifiedChat::send")) && entry.op != QLatin1String("XS_ImUnifiedChat::sendTyping"))
                    sent << entry.op;
            return !sent.isEmpty();
        }());
        QCOMPARE(sent, QStringList{QStringLiteral("XS_ImUnifiedChat::sendText")});

        XS_LocalControl::instance()->peerHangup(call, 0);
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // A call dialled on the main window's dial pad to an outside number (nobody's account): once
    // it is over, the recent list has the number's row reading the number, and no row without a
    // name.
    void outsideCallLeavesANamedRecentRow()
    {
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), "dialButton"));
        QWidget* pad = nullptr;
        QTRY_VERIFY((pad = KqUserRoad::window("KQ_Mainframe_WDialWidget")));
        for (const char* key : {"ButtonData8", "ButtonData8", "ButtonData0", "ButtonData1", "ButtonData2", "ButtonData3", "ButtonData4",
                                "ButtonData5"})
            QVERIFY2(click(control(pad, key)), key);
        QVERIFY(click(pad, "m_callButton"));
        ZELQ_ULONG call = ZELQ_INVALID_ID;
        QTRY_VERIFY((call = runningCall()) != ZELQ_INVALID_ID);
        XS_LocalControl::instance()->peerAnswer(call, 0);
        QTest::qWait(500);
        XS_LocalControl::instance()->peerHangup(call, 0);
        QTRY_COMPARE(runningCall(), ZELQ_INVALID_ID);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        QTRY_VERIFY(recentNames().contains(QStringLiteral("+37588012345")));
        QTest::qWait(300);
        screenshot(QStringLiteral("calls-recent-after-outside-call"));
        const QStringList names = recentNames();
        QVERIFY2(!names.contains(QString()), qPrintable(names.join(QLatin1Char('|'))));
    }

    // After a call with 李娜 her recent row's second line still says something: the call, where it
    // read her last message before; never an empty line.
    void callLeavesTheRowsLastLineShown_data()
    {
        voiceAndVideo();
    }

    void callLeavesTheRowsLastLineShown()
    {
        QFETCH(bool, video);
        QTRY_VERIFY(recentRow(LiNa));
        QVERIFY(!rowMessage(recentRow(LiNa)).isEmpty());
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        QVERIFY(placeAnsweredCall(window, video));
        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
        window->window()->close();
        QTRY_COMPARE(rowMessage(recentRow(LiNa)), QStringLiteral("[通话]"));
        QWidget* line = control(recentRow(LiNa), "m_sigInfoLab");
        QVERIFY(line);
        QVERIFY2(unreachable(line).isEmpty(), qPrintable(unreachable(line)));
        screenshot(QStringLiteral("recent-after-call"));
    }

    // An SMS from a number nobody has, then a call to it from its chat: the call's row in the chat
    // names the number, never an empty name line, and the number's recent row shows the call.
    void callRowNamesAnOutsideNumber()
    {
        const QString number = QStringLiteral("+375447009999");
        XS_LocalControl::instance()->injectMessage(0, number, number, EN_IM_MSG_IPSMS, {{"text", QStringLiteral("您的快递已到前台")}});
        // The new row in its place at the top of the list, as the user sees it come.
        QTRY_VERIFY(recentRow(number) && unreachable(recentRow(number)).isEmpty());
        KQ_IM_WIMWidget* window = openRecent(number);
        QVERIFY(window);
        QVERIFY(click(window, "m_phoneButton"));
        QTRY_COMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CALLING));
        QVERIFY(click(window, "hangupButton"));
        QLabel* name = nullptr;
        QTRY_VERIFY((name = qobject_cast<QLabel*>(control(window, "m_usrNameLab"))));
        QCOMPARE(name->text(), number);
        QVERIFY2(unreachable(name).isEmpty(), qPrintable(unreachable(name)));
        screenshot(QStringLiteral("calls-outside-number-call-row"));
        // The number's row in the recent list (a stranger's) says there was a call, too.
        QTRY_COMPARE(rowMessage(recentRow(number)), QStringLiteral("[通话]"));
    }

    // 前台's number typed on the main window's dial pad as the directory writes it (0172900000)
    // reaches 前台 at the number of her earlier call, and the call tab shows the new call and the
    // earlier one alike: one number, named 前台. A short number typed there is dialled as it is.
    void dialledNationalNumberReachesTheSamePerson_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("dialled");
        QTest::addColumn<QString>("name");
        QTest::newRow("national number of 前台") << QStringLiteral("0172900000") << QStringLiteral("+375172900000") << QStringLiteral("前台");
        QTest::newRow("short number") << QStringLiteral("9999") << QStringLiteral("9999") << QString();
    }

    void dialledNationalNumberReachesTheSamePerson()
    {
        QFETCH(QString, typed);
        QFETCH(QString, dialled);
        QFETCH(QString, name);
        QVERIFY(KqUserRoad::click(KQ_MainFrame::mainFrame().data(), "dialButton"));
        QWidget* pad = nullptr;
        QTRY_VERIFY((pad = KqUserRoad::window("KQ_Mainframe_WDialWidget")));
        for (const QChar digit : typed) {
            const QByteArray key = "ButtonData" + QByteArray(1, char(digit.toLatin1()));
            QVERIFY2(KqUserRoad::click(KqUserRoad::control(pad, key.constData())), key.constData());
        }
        QVERIFY(KqUserRoad::click(pad, "m_callButton"));
        XS_CallCallSP call;
        QTRY_VERIFY(XS_LocalCallService::active() && !XS_LocalCallService::active()->calls().isEmpty()
                    && (call = XS_LocalCallService::active()->calls().first()));
        QCOMPARE(call->getPeerNumber(), dialled);
        XS_LocalControl::instance()->peerAnswer(call->getCallId(), 0);
        QTest::qWait(300);
        XS_LocalControl::instance()->peerHangup(call->getCallId(), 0);
        QTRY_VERIFY(XS_LocalCallService::active()->calls().isEmpty());
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();

        QVERIFY(chooseMainMenu(QStringLiteral("历史记录管理器")));
        KQ_History_Wmainwindow* window = nullptr;
        QTRY_VERIFY((window = qobject_cast<KQ_History_Wmainwindow*>(KqUserRoad::window("KQ_History_Wmainwindow"))));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(window->m_telBtn, Qt::LeftButton);
        QTRY_COMPARE(window->m_stackwidget->currentWidget(), window->telWidget);
        auto* all = window->telWidget->findChild<KQ_History_WTelLeft*>()->m_allCall;
        QTest::mouseClick(all, Qt::LeftButton);
        KQ_History_WTelTableView* table = window->telWidget->findChild<KQ_History_WTelTableView*>();
        // Every row of that number or that name: the same number, the same name.
        const auto rows = [&] {
            QStringList found;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QString number = table->model()->data(table->model()->index(row, 0)).toHash().value(QStringLiteral("TelNumber")).toString();
                const QString shownName = table->model()->data(table->model()->index(row, 1)).toString();
                if (number == dialled || (!name.isEmpty() && shownName == name))
                    found << number + QLatin1Char(' ') + shownName;
            }
            return found;
        };
        QTRY_VERIFY(!rows().isEmpty());
        const QStringList found = rows();
        const QString expected = dialled + QLatin1Char(' ') + (name.isEmpty() ? dialled : name);
        QVERIFY2(found.size() == (name.isEmpty() ? 1 : 2) && found.count(found.first()) == found.size(), qPrintable(found.join(QLatin1Char('|'))));
        QVERIFY2(found.first() == expected || (name.isEmpty() && found.first().startsWith(dialled)), qPrintable(found.join(QLatin1Char('|'))));
        window->close();
    }

    // The main window's dial pad opened again while a chat window lies where it opens: it comes up
    // in front, every key and its call button in reach, also where no window manager stacks the
    // windows (Xvfb here).
    void mainDialPadOpensInFrontOfAChat()
    {
        QWidget* main = KQ_MainFrame::mainFrame().data();
        QVERIFY(KqUserRoad::click(main, "dialButton"));
        QWidget* pad = nullptr;
        QTRY_VERIFY((pad = KqUserRoad::window("KQ_Mainframe_WDialWidget")));
        const QPoint padPlace = pad->pos();
        QVERIFY(KqUserRoad::click(main, "dialButton"));
        QTRY_VERIFY(!pad->isVisible());
        KQ_IM_WIMWidget* chat = openRecent(LiNa);
        QVERIFY(chat);
        chat->move(padPlace - QPoint(20, 20));
        QVERIFY(click(chat, "m_editArea"));
        QVERIFY(KqUserRoad::click(main, "dialButton"));
        QTRY_VERIFY(pad->isVisible());
        QVERIFY(chat->frameGeometry().intersects(pad->frameGeometry()));
        QStringList keys{QStringLiteral("m_callButton"), QStringLiteral("m_NumEdit")};
        for (int digit = 0; digit <= 9; ++digit)
            keys << QStringLiteral("ButtonData%1").arg(digit);
        for (const QString& key : std::as_const(keys))
            QTRY_VERIFY2(unreachable(control(pad, key)).isEmpty(), qPrintable(key + QStringLiteral(": ") + unreachable(control(pad, key))));
        screenshot(QStringLiteral("main-dialpad-over-chat"));
        QVERIFY(KqUserRoad::click(main, "dialButton"));
        QTRY_VERIFY(!pad->isVisible());
    }

    // 前台 called from the dial pad by each form of her number, one after the other, then ringing
    // herself: the calls all reach her one telephone, so the user has one chat with her, not one
    // per typed form.
    void everyTypedFormOfANumberOpensOneChat()
    {
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        const QStringList forms{QStringLiteral("0172900000"), QStringLiteral("+375172900000"), QStringLiteral("0172900000")};
        for (const QString& typed : forms) {
            QVERIFY(KqUserRoad::click(KQ_MainFrame::mainFrame().data(), "dialButton"));
            QWidget* pad = nullptr;
            QTRY_VERIFY((pad = KqUserRoad::window("KQ_Mainframe_WDialWidget")));
            KqUserRoad::type(KqUserRoad::control(pad, QStringLiteral("m_NumEdit")), typed, KqUserRoad::Typing::Replacing);
            QVERIFY(KqUserRoad::click(pad, "m_callButton"));
            XS_CallCallSP call;
            QTRY_VERIFY(XS_LocalCallService::active() && !XS_LocalCallService::active()->calls().isEmpty()
                        && (call = XS_LocalCallService::active()->calls().first()));
            QCOMPARE(call->getPeerNumber(), QStringLiteral("+375172900000"));
            XS_LocalControl::instance()->peerHangup(call->getCallId(), 0);
            QTRY_VERIFY(XS_LocalCallService::active()->calls().isEmpty());
        }
        // Then she rings, and the call is answered where she was called.
        const ZELQ_ULONG incoming = XS_LocalControl::instance()->incomingCall(QStringLiteral("017-2900000"));
        QVERIFY(incoming != ZELQ_INVALID_ID);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(incoming);
        QVERIFY(dialog);
        QVERIFY(click(dialog, "m_btnAccept"));
        QTRY_VERIFY(!XS_LocalCallService::active()->calls().isEmpty());
        XS_LocalControl::instance()->peerHangup(XS_LocalCallService::active()->calls().first()->getCallId(), 0);
        QTRY_VERIFY(XS_LocalCallService::active()->calls().isEmpty());
        // The chats shown: free chat windows and the tabs of the merged window.
        const auto shownChats = [] {
            int n = KqUserRoad::windows("KQ_IM_WIMWidget").size();
            if (KQ_IM_WIMContainer* container = KQ_IM_IMWidgetMgr::getInstance()->imContainer(); container && container->isVisible())
                n += container->chatCount();
            return n;
        };
        QTRY_VERIFY(shownChats() > 0);
        QTest::qWait(300);
        QCOMPARE(shownChats(), 1);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    // A video call: its window comes up above the chat window (no window manager stacks it here)
    // and whole on the screen; no window is mapped off the screen, not even for a moment.
    void videoWindowAboveItsChat()
    {
        KqMapWatcher maps;
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        QVERIFY(placeAnsweredCall(window, true));
        QWidget* video = nullptr;
        QTRY_VERIFY((video = KqUserRoad::window("KQ_IM_WVideoView")));
        QVERIFY(QTest::qWaitForWindowExposed(video));
        QTest::qWait(300);
        screenshot(QStringLiteral("calls-video-above-chat"));
        const auto noneOffScreen = [&maps] {
            const auto outside = maps.offScreen();
            for (const auto& [id, place] : outside)
                qWarning() << "a window was shown off the screen:" << Qt::hex << id << Qt::dec << place;
            return outside.isEmpty();
        };
        QVERIFY(noneOffScreen());
        // Where the two windows overlap, the video window is the one drawn.
        const QRect overlap = video->frameGeometry() & window->frameGeometry();
        QVERIFY(!overlap.isEmpty());
        QWidget* shown = QApplication::widgetAt(overlap.center());
        QVERIFY2(shown && shown->window() == video,
                 qPrintable(QStringLiteral("found %1").arg(shown ? QString::fromLatin1(shown->window()->metaObject()->className()) : QString())));
        // The whole video window is on the screen.
        QVERIFY(video->screen()->geometry().contains(video->frameGeometry()));

        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
        QTRY_VERIFY(!video->isVisible());
        QVERIFY(noneOffScreen());
    }

    // During a video call the user drags the chat window by its title bar towards the bottom right
    // corner, past the screen's edge: the video window beside it comes along only as far as the
    // screen goes, whole on it with both its pictures (the small own picture included).
    void videoWindowStaysOnTheScreenWhenItsChatMoves()
    {
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        const QRect screen = window->screen()->availableGeometry();
        QWidget* title = window->titleBar();
        const QPoint grip(title->width() / 3, title->height() / 2);
        QWidget* gripped = QApplication::widgetAt(title->mapToGlobal(grip));
        QVERIFY2(gripped && (gripped == title || title->isAncestorOf(gripped)) && !qobject_cast<QAbstractButton*>(gripped),
                 gripped ? gripped->metaObject()->className() : "nothing");
        // At the left of the screen first, so that the video window opens beside it, on its right.
        realDrag(title->mapToGlobal(grip), title->mapToGlobal(grip) - QPoint(window->frameGeometry().left() - screen.left() - 20, 0));
        QVERIFY(placeAnsweredCall(window, true));
        QWidget* video = nullptr;
        QTRY_VERIFY((video = KqUserRoad::window("KQ_IM_WVideoView")));
        QVERIFY(QTest::qWaitForWindowExposed(video));
        QVERIFY(video->frameGeometry().left() > window->frameGeometry().center().x());

        realDrag(title->mapToGlobal(grip), title->mapToGlobal(grip) + QPoint(screen.width() / 2, screen.height() / 2));
        QVERIFY(window->frameGeometry().bottom() > screen.bottom());
        screenshot(QStringLiteral("calls-video-chat-dragged"));
        QVERIFY2(screen.contains(video->frameGeometry()), qPrintable(QStringLiteral("video window at %1,%2")
                                                                     .arg(video->frameGeometry().x())
                                                                     .arg(video->frameGeometry().y())));
        for (const char* picture : {"KQ_IM_WLocalVideo", "KQ_IM_WRemoteVideo"}) {
            QWidget* shown = video->findChild<QWidget*>(QLatin1String(picture));
            QVERIFY2(shown && shown->isVisible() && screen.contains(onScreen(shown)), picture);
        }
        QVERIFY(click(window, "hangupButton"));
        QTRY_VERIFY(!video->isVisible());
    }

    // The user drags the chat window down until its call panel lies near the bottom of the screen
    // and rests the pointer on the speaker button: its volume popup opens just above the button,
    // whole on the screen, not below the screen's edge.
    void volumePopupStaysOnTheScreen()
    {
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        QVERIFY(placeAnsweredCall(window, false));
        QWidget* speaker = control(window, "soundButton");
        QVERIFY(speaker);
        const QRect screen = window->screen()->availableGeometry();
        QWidget* title = window->titleBar();
        const QPoint grip = title->mapToGlobal(QPoint(title->width() / 3, title->height() / 2));
        realDrag(grip, grip + QPoint(0, screen.bottom() - 50 - onScreen(speaker).bottom()));
        QVERIFY(onScreen(speaker).bottom() > screen.bottom() - 100);

        QCursor::setPos(onScreen(speaker).center());
        QWidget* popup = nullptr;
        QTRY_VERIFY((popup = KqUserRoad::window("soundWidget")));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        screenshot(QStringLiteral("calls-volume-popup-above"));
        const QRect place = popup->frameGeometry();
        QVERIFY2(screen.contains(place), qPrintable(QStringLiteral("popup at %1,%2 %3x%4").arg(place.x()).arg(place.y())
                                                        .arg(place.width()).arg(place.height())));
        const int gap = onScreen(speaker).top() - place.bottom();
        QVERIFY2(gap >= 1 && gap <= 2, qPrintable(QString::number(gap)));
        QCursor::setPos(screen.topLeft() + QPoint(5, 5));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // 李娜 makes the voice call a conference with 王强: the call goes to the new multi-party
    // chat's window, the one-to-one chat shows its messages again without a call, and closing it
    // leaves the conference running.
    void peerEscalationMovesTheCall()
    {
        KQ_IM_WIMWidget* single = openRecent(LiNa);
        QVERIFY(single);
        QVERIFY(placeAnsweredCall(single, false));
        const ZELQ_ULONG call = single->getControlState()->callId;
        QVERIFY(!XS_LocalControl::instance()->twoToThreeArrived(QStringLiteral("T5801"), call, {WangQiang}).isEmpty());

        KQ_IM_WIMWidget* multi = nullptr;
        QTRY_VERIFY((multi = shownMultiPartyWindow()));
        QTRY_COMPARE(multi->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        QTRY_VERIFY(unreachable(control(multi->audioControlView(), "hangupButton")).isEmpty());
        screenshot(QStringLiteral("calls-escalation-multiparty"));

        // Back in 李娜's chat (its entry in a merged window, or its own window brought forward by a
        // click where one types, as the messages may hold links that open something): her
        // messages, no call panel.
        KQ_IM_DrapListItem* entry = chatListEntry(LiNa);
        QVERIFY(click(entry ? static_cast<QWidget*>(entry->nameLabel()) : single->inputWidget()));
        QTRY_VERIFY(single->isVisible());
        QTRY_VERIFY(!single->audioControlView()->isVisible());
        QTRY_VERIFY2(unreachable(single->messageView()).isEmpty(), qPrintable(unreachable(single->messageView())));
        QCOMPARE(single->getControlState()->callId, ZELQ_INVALID_ID);

        // Closing her chat (confirming whatever it asks) leaves the conference running.
        XS_LocalControl::instance()->takeLog();
        KqModalWatcher answers;
        answers.acceptDialogs = true;
        // Held before the click: closing may end the window at once.
        const QPointer<KQ_IM_WIMWidget> closed = single;
        if (entry) {
            hover(entry);
            QTRY_VERIFY(control(entry, "m_btnClose"));
            QVERIFY(click(entry, "m_btnClose"));
        } else {
            QVERIFY(click(single->titleBar(), "m_closeButton"));
        }
        QTRY_VERIFY(!chatListEntry(LiNa) && (!closed || !closed->isVisible()));
        QTest::qWait(300);
        QCOMPARE(hungUp(XS_LocalControl::instance()->takeLog()), QList<ZELQ_ULONG>());
        QCOMPARE(multi->getControlState()->callId, call);
        QCOMPARE(multi->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        QVERIFY(multi->audioControlView()->isVisible());

        QVERIFY(click(multi->audioControlView(), "hangupButton"));
        QTRY_COMPARE(multi->getControlState()->mediaMode, 0);
    }

    // The transfer dialog opened from the call panel's transfer menu, in a colleague's call taken
    // in the incoming-call dialog: its title names the kind of transfer chosen; it lists the
    // user's contacts (王强 under the user's own name for him, 小王) but not the person in the
    // call, so that nobody is handed to the person already in it; 转接 pressed at once hands the
    // call to the first person listed, without a complaint.
    void transferDialogOffersOthers_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("李娜, quick") << QStringLiteral("+375291000002") << LiNa << QStringLiteral("快速转接") << QStringLiteral("快速呼叫转接");
        QTest::newRow("黄磊, consultative") << QStringLiteral("+375291000008") << QStringLiteral("黄磊") << QStringLiteral("咨询转接")
                                           << QStringLiteral("咨询呼叫转接");
    }

    void transferDialogOffersOthers()
    {
        QFETCH(QString, caller);
        QFETCH(QString, name);
        QFETCH(QString, entry);
        QFETCH(QString, title);
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(caller, false);
        KQ_IM_WIncomeArrived* incoming = incomingDialog(call);
        QVERIFY(incoming);
        QVERIFY(click(control(incoming, "m_btnAccept")));
        KQ_IM_WIMWidget* window = nullptr;
        QTRY_VERIFY((window = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, caller)) && window->isVisible());
        QTRY_COMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));

        QVERIFY(choose(control(window->audioControlView(), "m_transferBtnA"), entry));
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = KqUserRoad::window("KQ_EtpContact_WTransferWidget")));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* titleLabel = dialog->findChild<QLabel*>(QStringLiteral("m_titleLabel"));
        QVERIFY(titleLabel && titleLabel->isVisible());
        QCOMPARE(titleLabel->text(), title);
        auto* table = dialog->findChild<QAbstractItemView*>(QStringLiteral("m_contactView"));
        QVERIFY(table);
        QStringList listed;
        QTRY_VERIFY(table->model()->rowCount() > 0);
        for (int row = 0; row < table->model()->rowCount(); ++row)
            listed << table->model()->index(row, 0).data().toHash().value(QStringLiteral("account")).toString().section(QLatin1Char('('), 0, 0);
        QVERIFY2(!listed.contains(name), qPrintable(listed.join(QLatin1Char('|'))));
        QVERIFY2(listed.contains(QStringLiteral("小王")) && !listed.contains(QStringLiteral("王强")), qPrintable(listed.join(QLatin1Char('|'))));
        const QModelIndexList chosen = table->selectionModel()->selectedRows(0);
        QCOMPARE(chosen.size(), 1);
        const QString first = chosen.first().data().toHash().value(QStringLiteral("account")).toString().section(QLatin1Char('('), 0, 0);
        QCOMPARE(first, listed.first());

        if (entry == QLatin1String("快速转接")) {
            XS_LocalControl::instance()->takeLog();
            QVERIFY(click(dialog, "m_transferBtn"));
            QList<XS_LocalControl::LogEntry> log;
            QTRY_VERIFY((log += XS_LocalControl::instance()->takeLog(), transferTargets(log).size() == 1));
            QVERIFY2(transferTargets(log).first() != caller, qPrintable(transferTargets(log).first()));
            QTest::qWait(300);
            QWidget* tip = KqUserRoad::window("KQ_Common_TipsDialog");
            QVERIFY2(!tip, qPrintable(tip ? tip->findChild<QLabel*>(QStringLiteral("m_contentLab"))->text() : QString()));
        } else {
            QVERIFY(click(dialog, "m_cancelBtn"));
            QTRY_VERIFY(!dialog->isVisible());
        }
    }

    // The transfer menu of a voice call: an entry of the user's own other phone, and "输入号码"
    // with a typed number, each transfer the call there, without an error.
    void transferFromTheMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::newRow("own other phone") << QStringLiteral("+375447000001") << QString() << QStringLiteral("+375447000001");
        QTest::newRow("typed number") << QStringLiteral("输入号码") << QStringLiteral("+375291000005")
                                      << QStringLiteral("+375291000005");
    }

    void transferFromTheMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, target);
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        QVERIFY(placeAnsweredCall(window, false));
        XS_LocalControl::instance()->takeLog();
        QVERIFY(choose(control(window->audioControlView(), "m_transferBtnA"), entry));
        if (!typed.isEmpty()) {
            QWidget* dialog = nullptr;
            QTRY_VERIFY((dialog = KqUserRoad::window("KQ_Common_WInputTextDlg")));
            QWidget* field = control(dialog, "mainEdit");
            QVERIFY(click(field));
            QTest::keyClicks(field, typed);
            QVERIFY(click(dialog, "okButton"));
        }
        QList<XS_LocalControl::LogEntry> log;
        QTRY_COMPARE((log += XS_LocalControl::instance()->takeLog(), transferTargets(log)), QStringList{target});
        QTest::qWait(300);
        QWidget* tip = KqUserRoad::window("KQ_Common_TipsDialog");
        QVERIFY2(!tip, qPrintable(tip ? tip->findChild<QLabel*>(QStringLiteral("m_contentLab"))->text() : QString()));
    }

    // 陈静 calls from the peer console and the user answers; 转接 → 输入号码, "abc" typed: no number
    // the service can dial, so the transfer is refused. The user reads that the quick transfer
    // failed, and the call talks on for both, not held; 李娜's number typed next hands the call to
    // her, and it ends for both without a complaint.
    void transferToATextThatIsNoNumber()
    {
        KQ_IM_WIMWidget* window = answerConsoleCall(QStringLiteral("陈静"), QStringLiteral("+375291000005"));
        QVERIFY(window);
        const QString talking = QStringLiteral("+375291000005  陈静  incoming  connected");
        QCOMPARE(peerConsole({QStringLiteral("calls")}), talking);

        QVERIFY(transferByTyping(window, QStringLiteral("abc")));
        QWidget* tip = nullptr;
        QTRY_VERIFY((tip = KqUserRoad::window("KQ_Common_TipsDialog")));
        auto* said = tip->findChild<QLabel*>(QStringLiteral("m_contentLab"));
        QVERIFY(said);
        QTRY_COMPARE(said->text(), QStringLiteral("转接受限，快速呼叫转接失败，请联系管理员！"));
        QTRY_VERIFY2(unreachable(said).isEmpty(), qPrintable(unreachable(said)));
        screenshot(QStringLiteral("calls-transfer-refused"));
        QVERIFY(click(tip, "m_certainBtn"));
        QTRY_VERIFY(!KqUserRoad::window("KQ_Common_TipsDialog"));
        // Resumed on both sides: the peer's side talks, not held, and the panel offers the
        // transfer again (a held call's panel greys it out).
        QTRY_COMPARE(peerConsole({QStringLiteral("calls")}), talking);
        QCOMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        QWidget* transfer = control(window->audioControlView(), "m_transferBtnA");
        QTRY_VERIFY(transfer && transfer->isEnabled());
        QVERIFY2(unreachable(transfer).isEmpty(), qPrintable(unreachable(transfer)));

        XS_LocalControl::instance()->takeLog();
        QVERIFY(transferByTyping(window, QStringLiteral("291000002")));
        QList<XS_LocalControl::LogEntry> log;
        QTRY_COMPARE((log += XS_LocalControl::instance()->takeLog(), transferTargets(log)), QStringList{QStringLiteral("291000002")});
        QTRY_COMPARE(peerConsole({QStringLiteral("calls")}), QString());
        QTRY_COMPARE(window->getControlState()->callState, int(EN_CALL_STATE_IDLE));
        QTest::qWait(300);
        tip = KqUserRoad::window("KQ_Common_TipsDialog");
        QVERIFY2(!tip, qPrintable(tip ? tip->findChild<QLabel*>(QStringLiteral("m_contentLab"))->text() : QString()));
    }

    // 李娜 calls from the peer console and the user answers; 转接 → 咨询转接 → 陈静 → 转接 holds
    // 李娜 and calls 陈静. While that consultation call rings, and once 陈静 has answered, 恢复 in
    // 李娜's tab is refused with its notice, and the console still lists 李娜 held: she never
    // hears the consultation. Her tab still offers 恢复.
    void heldCallerStaysHeldBesideTheConsultation_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("consultation ringing") << false;
        QTest::newRow("consultation answered") << true;
    }

    void heldCallerStaysHeldBesideTheConsultation()
    {
        QFETCH(bool, answered);
        KQ_IM_WIMWidget* liNa = answerConsoleCall(LiNa, QStringLiteral("+375291000002"));
        QVERIFY(liNa);
        QVERIFY(consultTransferTo(liNa, QStringLiteral("陈静")));
        const QString held = QStringLiteral("+375291000002  李娜  incoming  connected  held\n");
        const QString consultation = QStringLiteral("+375291000005  陈静  outgoing  ");
        QTRY_COMPARE(peerConsole({QStringLiteral("calls")}), held + consultation + QStringLiteral("ringing"));
        if (answered) {
            const QString said = peerConsole({QStringLiteral("answer"), QStringLiteral("陈静")});
            QVERIFY2(!said.startsWith(QLatin1String("failed")), qPrintable(said));
            QTRY_COMPARE(peerConsole({QStringLiteral("calls")}), held + consultation + QStringLiteral("connected"));
        }
        const QString calls = peerConsole({QStringLiteral("calls")});

        // 李娜's tab (or her window) brought forward, where her panel offers 恢复.
        KQ_IM_DrapListItem* entry = chatListEntry(LiNa);
        QVERIFY(click(entry ? static_cast<QWidget*>(entry->nameLabel()) : liNa->inputWidget()));
        QWidget* keep = nullptr;
        QTRY_VERIFY((keep = control(liNa->audioControlView(), "m_keepBtn")) && keep->isEnabled() && unreachable(keep).isEmpty());
        QCOMPARE(keep->toolTip(), QStringLiteral("恢复"));
        QCOMPARE(noticeText(), QString());
        QVERIFY(click(keep));
        QVERIFY(noticeReadAndClosed(QStringLiteral("当前有通话未保持，不能解除保持本路通话！"),
                                    QStringLiteral("calls-resume-beside-consultation")));
        QCOMPARE(peerConsole({QStringLiteral("calls")}), calls);
        QTRY_VERIFY(keep->isEnabled());
        QCOMPARE(keep->toolTip(), QStringLiteral("恢复"));
    }

    // 黄磊 calls from the peer console and the user answers; 转接 → 咨询转接 → 杨帆, who is busy:
    // 杨帆's tab shows 对方正忙 with 重拨, and 黄磊 talks again. 重拨 there while 黄磊 talks is
    // refused with its notice; closed, the tab shows the busy look again with its 重拨, and then
    // the strip goes, as after any busy end, leaving her chat; 黄磊's call talks on.
    void refusedRedialLeavesTheBusyStripToClose()
    {
        KQ_IM_WIMWidget* huangLei = answerConsoleCall(QStringLiteral("黄磊"), QStringLiteral("+375291000008"));
        QVERIFY(huangLei);
        QVERIFY(consultTransferTo(huangLei, QStringLiteral("杨帆")));
        KQ_IM_WIMWidget* yangFan = nullptr;
        QTRY_VERIFY((yangFan = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, QStringLiteral("+375291000006")))
                    && yangFan->getControlState()->callState == EN_CALL_STATE_CALLING);
        const QString said = peerConsole({QStringLiteral("busy"), QStringLiteral("杨帆")});
        QVERIFY2(!said.startsWith(QLatin1String("failed")), qPrintable(said));
        KQ_IM_WAudioControlView* strip = yangFan->audioControlView();
        const auto busyLookShown = [strip] {
            auto* reason = qobject_cast<QLabel*>(control(strip, "callingLabel"));
            QWidget* redial = control(strip, "reCallButton");
            return reason && reason->text() == QStringLiteral("对方正忙") && unreachable(reason).isEmpty() && redial
                && unreachable(redial).isEmpty();
        };
        QTRY_VERIFY(busyLookShown());
        const QString talking = QStringLiteral("+375291000008  黄磊  incoming  connected");
        QTRY_COMPARE(peerConsole({QStringLiteral("calls")}), talking);

        QVERIFY(click(strip, "reCallButton"));
        QVERIFY(noticeReadAndClosed(QStringLiteral("当前有通话未保持，不能发起新的呼叫！"), QStringLiteral("calls-redial-refused")));
        QTRY_VERIFY(busyLookShown());
        screenshot(QStringLiteral("calls-busy-after-refused-redial"));
        // Closed 10 s after the busy end.
        QTRY_VERIFY_WITH_TIMEOUT(!strip->isVisible(), 15000);
        QVERIFY(yangFan->isVisible());
        QVERIFY2(unreachable(yangFan->inputWidget()).isEmpty(), qPrintable(unreachable(yangFan->inputWidget())));
        QCOMPARE(peerConsole({QStringLiteral("calls")}), talking);
    }

    // A call placed from 李娜's chat that never connects says in the chat how it ended, not a
    // length as a connected call does: the colleague refusing or busy, or the user hanging up
    // while it rings. A connected call keeps its length.
    void placedCallRecordSaysHowItEnded_data()
    {
        QTest::addColumn<int>("peerEnd");   // -1: the user hangs up while it rings; 9: answered first
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused by her") << 2 << QStringLiteral("对方未接听");
        QTest::newRow("she is busy") << 1 << QStringLiteral("对方未接听");
        QTest::newRow("she hangs up while it rings") << 0 << QStringLiteral("对方未接听");
        QTest::newRow("cancelled by the user") << -1 << QStringLiteral("已取消");
        QTest::newRow("answered") << 9 << QStringLiteral("00:00:0");
    }

    void placedCallRecordSaysHowItEnded()
    {
        QFETCH(int, peerEnd);
        QFETCH(QString, shown);
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        const auto callRows = [window] { return window->findChildren<QWidget*>(QStringLiteral("KQ_IM_CallMsg")).size(); };
        QTest::qWait(300);
        const qsizetype before = callRows();
        QVERIFY(click(window, "m_phoneButton"));
        KQ_IM_ControlState* state = window->getControlState().data();
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CALLING));
        const ZELQ_ULONG call = state->callId;
        if (peerEnd == 9) {
            XS_LocalControl::instance()->peerAnswer(call, 0);
            QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CONNECTED));
        }
        if (peerEnd < 0 || peerEnd == 9)
            QVERIFY(click(window, "hangupButton"));
        else
            XS_LocalControl::instance()->peerHangup(call, peerEnd);
        QTRY_COMPARE(callRows(), before + 1);
        QTRY_VERIFY2(callRowResult(newestCallRow(window)).startsWith(shown), qPrintable(callRowResult(newestCallRow(window))));
        QLabel* result = newestCallRow(window)->findChild<QLabel*>(QStringLiteral("m_timeLengthLab"));
        QTRY_VERIFY2(unreachable(result).isEmpty(), qPrintable(unreachable(result)));
        screenshot(QStringLiteral("calls-record-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    // 周婷 calls while the user is in a video call with 黄磊: the client turns her away unseen, so she is
    // a missed call everywhere: the missed mark on her recent row, and a missed record in her chat
    // (as the call history lists it), not one that reads like a call that took place.
    void callTurnedAwayDuringAVideoCallIsMissed()
    {
        const QString zhouTing = QStringLiteral("周婷");
        const QString huangLei = QStringLiteral("+375291000008");
        const ZELQ_ULONG video = XS_LocalControl::instance()->incomingCall(huangLei, true);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(video);
        QVERIFY(dialog);
        QVERIFY(click(control(dialog, "m_btnAccept")));
        KQ_IM_WIMWidget* window = nullptr;
        QTRY_VERIFY((window = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, huangLei)) && window->isVisible());
        QTRY_COMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        XS_LocalControl::instance()->takeLog();
        const ZELQ_ULONG waiting = XS_LocalControl::instance()->incomingCall(QStringLiteral("+375291000009"));
        QVERIFY(waiting != ZELQ_INVALID_ID);
        QList<XS_LocalControl::LogEntry> log;
        QTRY_VERIFY((log += XS_LocalControl::instance()->takeLog(), hungUp(log).contains(waiting)));
        QVERIFY(click(window, "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        QWidget* row = nullptr;
        QTRY_VERIFY((row = recentRow(zhouTing)));
        QTRY_VERIFY(control(row, "m_callInfoLab"));
        QWidget* mark = control(row, "m_callInfoLab");
        QVERIFY2(unreachable(mark).isEmpty(), qPrintable(unreachable(mark)));
        KQ_IM_WIMWidget* chat = openRecent(zhouTing);
        QVERIFY(chat);
        QTRY_COMPARE(callRowResult(newestCallRow(chat)), QStringLiteral("未接来电"));
        screenshot(QStringLiteral("calls-record-missed-while-busy"));
    }

    // The history opened from 李娜's chat lists her calls as the chat does: a missed call and one the
    // user gave up say so there too, in full at the window's smallest width, not a length of
    // "00:00:00" as though they had taken place; a connected call keeps its length.
    void historyCallRowsSayHowTheCallsEnded()
    {
        const QString liNa = QStringLiteral("+375291000002");
        KQ_IM_WIMWidget* chat = openRecent(LiNa);
        QVERIFY(chat);
        const auto callRows = [chat] { return chat->findChildren<QWidget*>(QStringLiteral("KQ_IM_CallMsg")).size(); };
        QTest::qWait(300);
        const qsizetype before = callRows();
        QVERIFY(placeAnsweredCall(chat, false));
        QTest::qWait(1100);
        QVERIFY(click(chat, "hangupButton"));
        QTRY_COMPARE(callRows(), before + 1);
        QVERIFY(click(chat, "m_phoneButton"));
        QTRY_COMPARE(chat->getControlState()->callState, int(EN_CALL_STATE_CALLING));
        QVERIFY(click(chat, "hangupButton"));
        QTRY_COMPARE(callRows(), before + 2);
        const ZELQ_ULONG missed = XS_LocalControl::instance()->incomingCall(liNa);
        QVERIFY(incomingDialog(missed));
        XS_LocalControl::instance()->peerHangup(missed, 0);
        QTRY_COMPARE(callRowResult(newestCallRow(chat)), QStringLiteral("未接来电"));

        // The three calls as the chat records them: when each started, and its length or how it ended.
        const auto recorded = [](const QList<QWidget*>& rows) {
            QStringList out;
            for (QWidget* row : rows) {
                auto* start = row->findChild<QLabel*>(QStringLiteral("m_timeStartLab"));
                if (row->isVisible() && start)
                    out << start->text() + QStringLiteral(" ") + callRowResult(row);
            }
            return out;
        };
        QList<QWidget*> chatRows = chat->findChildren<QWidget*>(QStringLiteral("KQ_IM_CallMsg"));
        std::sort(chatRows.begin(), chatRows.end(), [chat](QWidget* a, QWidget* b) { return a->mapTo(chat, QPoint()).y() < b->mapTo(chat, QPoint()).y(); });
        const QStringList made = recorded(chatRows.mid(chatRows.size() - 3));
        QCOMPARE(made.size(), 3);

        QPushButton* button = chat->inputToolBar()->historyButton();
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        KQ_History_Wmainwindow* history = nullptr;
        QTRY_VERIFY((history = qobject_cast<KQ_History_Wmainwindow*>(KqUserRoad::window("KQ_History_Wmainwindow"))));
        QVERIFY(QTest::qWaitForWindowExposed(history));
        history->resize(1, 1);
        const auto listed = [&] { return recorded(history->findChildren<QWidget*>(QStringLiteral("KQ_History_CallMsg"))); };
        QTRY_VERIFY(listed().size() >= 3);
        QTest::qWait(200);
        const QStringList shown = listed();
        for (const QString& call : made)
            QVERIFY2(shown.contains(call), qPrintable(call + QStringLiteral(" not in: ") + shown.join(QStringLiteral(" | "))));
        static const QRegularExpression length(QStringLiteral("\\d\\d:\\d\\d:0[1-9]$"));
        QVERIFY2(made.at(0).contains(length) && made.at(1).endsWith(QStringLiteral("已取消")) && made.at(2).endsWith(QStringLiteral("未接来电")),
                 qPrintable(made.join(QStringLiteral(" | "))));
        for (QWidget* row : history->findChildren<QWidget*>(QStringLiteral("KQ_History_CallMsg"))) {
            auto* label = row->findChild<QLabel*>(QStringLiteral("m_timeLengthLab"));
            if (row->isVisible())
                QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
                         qPrintable(QStringLiteral("\"%1\" in %2 px").arg(label->text()).arg(label->contentsRect().width())));
        }
        screenshot(QStringLiteral("history-call-rows"));
        history->close();
    }

    // 黄磊 calls while the user's own call to 李娜 still rings: his dialog offers to end the ringing
    // call, the one choice (a call that rings cannot be held), and 接听 ends it and takes his
    // call, instead of leaving both going on.
    void callArrivingWhileTheUsersCallRingsEndsIt()
    {
        KQ_IM_WIMWidget* lina = openRecent(LiNa);
        QVERIFY(lina);
        QVERIFY(click(lina, "m_phoneButton"));
        KQ_IM_ControlState* state = lina->getControlState().data();
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CALLING));
        const ZELQ_ULONG ringing = state->callId;
        XS_LocalControl::instance()->takeLog();
        const QString called = peerConsole({QStringLiteral("call"), QStringLiteral("黄磊")});
        bool isId = false;
        const ZELQ_ULONG call = called.section(QLatin1Char(' '), 1).toULongLong(&isId);
        QVERIFY2(isId, qPrintable(called));
        KQ_IM_WIncomeArrived* dialog = incomingDialog(call);
        QVERIFY(dialog);
        auto* endRinging = qobject_cast<QRadioButton*>(control(dialog, "m_radioHangUp"));
        QVERIFY2(endRinging, "no choice to end the ringing call");
        QVERIFY2(unreachable(endRinging).isEmpty(), qPrintable(unreachable(endRinging)));
        QVERIFY(endRinging->isChecked());
        QVERIFY(!control(dialog, "m_radioKeeping"));
        screenshot(QStringLiteral("calls-arriving-beside-ringing"));
        QVERIFY(click(control(dialog, "m_btnAccept")));
        QTRY_COMPARE(peerConsole({QStringLiteral("calls")}), QStringLiteral("+375291000008  黄磊  incoming  connected"));
        QVERIFY(hungUp(XS_LocalControl::instance()->takeLog()).contains(ringing));
        QTRY_VERIFY(state->callState != EN_CALL_STATE_CALLING);
    }
};

KQ_TEST_MAIN(TestAppCallRoads)
#include "tst_kq_app_callroads_xcb.moc"
