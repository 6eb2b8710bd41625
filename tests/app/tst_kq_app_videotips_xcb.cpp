// The tool tips of the video window show a colleague's name as it stands, markup and all, in the
// whole client on a real X server: the demo world with 李娜 named "<b>Li</b> & Na" by the
// directory; the user opens her chat from the recent list, starts a video call from the tool bar
// and hovers over the video window's title and, in full screen, over the bar's text.

#include "kq_appclient.h"
#include "kq_im_controlstate.h"
#include "kq_im_wimwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString Account = QStringLiteral("+375291000002");
const QString Name = QStringLiteral("<b>Li</b> & Na");

// The shipped world with the colleague's name changed wherever the client reads it.
QString worldWithName()
{
    QFile shipped(KqTest::appDir() + QStringLiteral("/world/world.json"));
    if (!shipped.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject world = QJsonDocument::fromJson(shipped.readAll()).object();
    for (const char* list : {"people", "presence"}) {
        QJsonArray entries = world.value(QLatin1String(list)).toArray();
        for (QJsonValueRef entry : entries) {
            QJsonObject person = entry.toObject();
            if (person.value(QStringLiteral("account")).toString() != Account)
                continue;
            person.insert(QLatin1String(qstrcmp(list, "people") == 0 ? "name" : "nickname"), Name);
            entry = person;
        }
        world.insert(QLatin1String(list), entries);
    }
    const QString path = KqTest::tempRoot() + QStringLiteral("/world.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QJsonDocument(world).toJson());
    return path;
}

// Hovers over the label until its tool tip shows; the text the tip then draws.
QString shownToolTip(QWidget* label)
{
    QToolTip::hideText();
    QTest::mouseMove(label, label->rect().center() - QPoint(3, 0));
    QTest::mouseMove(label, label->rect().center());
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000))
        return QStringLiteral("<no tool tip>");
    QTextDocument drawn;
    const QString tip = QToolTip::text();
    if (Qt::mightBeRichText(tip))
        drawn.setHtml(tip);
    else
        drawn.setPlainText(tip);
    return drawn.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
}

} // namespace

class TestAppVideoTips : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        const QString world = worldWithName();
        QVERIFY(!world.isEmpty());
        XS_LocalControl::instance()->setWorldFile(world);
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    void nameShownAsItStands()
    {
        KQ_IM_WIMWidget* window = openRecent(Name);
        QVERIFY(window);
        QVERIFY(click(window, "m_videoButton"));
        KQ_IM_ControlState* state = window->getControlState().data();
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CALLING));
        XS_LocalControl::instance()->peerAnswer(state->callId, 1);
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CONNECTED));
        QWidget* video = nullptr;
        QTRY_VERIFY((video = KqUserRoad::window("KQ_IM_WVideoView")));
        QVERIFY(QTest::qWaitForWindowExposed(video));

        const QString expected = QStringLiteral("你正在和%1视频通话").arg(Name);
        QWidget* title = video->findChild<QLabel*>(QStringLiteral("m_titleLabel"));
        QVERIFY(title && title->isVisible());
        QCOMPARE(shownToolTip(title), expected);

        QVERIFY(click(video, "m_maxWin"));
        // Xvfb runs no window manager: the window is made to cover the screen as one would.
        QTRY_VERIFY(video->isFullScreen());
        video->setGeometry(video->screen()->geometry());
        // The pointer at the top brings the bar down.
        QWidget* remote = video->findChild<QWidget*>(QStringLiteral("KQ_IM_WRemoteVideo"));
        QVERIFY(remote);
        QTest::mouseMove(remote, QPoint(remote->width() / 2, 30));
        QTest::mouseMove(remote, QPoint(remote->width() / 2, 2));
        QWidget* bar = video->findChild<QWidget*>(QStringLiteral("KQ_IM_WFullVideoControl"));
        QTRY_VERIFY(bar && bar->isVisible());
        QWidget* barText = bar->findChild<QLabel*>(QStringLiteral("callingLabel"));
        QVERIFY(barText && barText->isVisible());
        QCOMPARE(shownToolTip(barText), expected);

        QVERIFY(click(bar, "hangupButton"));
        QTRY_COMPARE(state->mediaMode, 0);
    }
};

KQ_TEST_MAIN(TestAppVideoTips)
#include "tst_kq_app_videotips_xcb.moc"
