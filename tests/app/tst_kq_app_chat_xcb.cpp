// A user's road through the chat module of the whole client on a real X server: signed in on the
// demo world, a colleague's message raises a toast and blinks the tray, and the tray's click opens
// that chat; a chat asked for from the main window opens centred at 439 x 590, comes forward when
// asked again, and a second one cascades by (20, 50); an accepted incoming call opens the caller's
// chat in the call layout. Written in a chat: typed text, a pasted picture and a dropped file go
// out, and one dropped while the disk is full is told as not sent; a number's chat is in SMS mode
// and signs the SMS; a stranger's chat shows its tip until it is
// closed. With KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "imparam.h"
#include "kq_app.h"
#include "kq_appclient.h"
#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_fulldisk.h"
#include "kq_im.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_im_wtipview.h"
#include "kq_mainframe.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_modalwatcher.h"
#include "kq_mainframe_wtranicon.h"
#include "kq_model_uisetting.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");
const QString Second = QStringLiteral("+375291000004");
const QString Caller = QStringLiteral("+375291000005");
const QString Stranger = QStringLiteral("+375291000006");
const QString Landline = QStringLiteral("+375447770001");

// The newest notice slides in within 1000 ms.
constexpr int SettleMs = 1200;

bool blinking(QObject* tray)
{
    for (const QTimer* timer : tray->findChildren<QTimer*>()) {
        if (timer->isActive() && timer->interval() == 500)
            return true;
    }
    return false;
}

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

// Asks for a chat as the main window does.
void askForChat(const QSharedPointer<IMParam>& param)
{
    QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
    QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
}

// The colleague's chat asked for as the main window does, once shown: null when it did not come up.
KQ_IM_WIMWidget* shownColleagueChat()
{
    QSharedPointer<IMParam> param(new IMParam);
    param->id = Colleague;
    askForChat(param);
    KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The newest stored message of a one-to-one chat: its type and its text (or file name).
QPair<int, QString> lastMessage(const QString& peer)
{
    const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(peer);
    const QStringList ids = chat ? chat->getMsgs(QString(), 1) : QStringList();
    const XS_ImMessageSP message = ids.isEmpty() ? XS_ImMessageSP() : chat->getMsg(ids.last());
    if (!message)
        return {};
    QString text;
    if (const auto plain = qSharedPointerObjectCast<XS_ImText>(message))
        text = plain->getTextInfo().text;
    else if (const auto sms = qSharedPointerObjectCast<XS_ImIpSMS>(message))
        text = sms->getSmsInfo().text;
    else if (const auto file = qSharedPointerObjectCast<XS_ImFile>(message))
        text = QFileInfo(file->getFileInfo().filePath).fileName();
    return {message->getMsgType(), text};
}

// A file dragged from the file manager and dropped on the chat's input.
void dropFile(KQW_IM_WINPUTEDITER* editor, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(40, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->viewport(), &drop);
}

} // namespace

class TestAppChat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The look the client starts with; the demo world's peers answer by themselves: this road
        // plays them.
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // A message raises a toast and blinks the tray; the tray's click opens that chat.
    void arrivalToastAndTrayClick()
    {
        QObject* tray = KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("tranIconLogo")).data();
        QVERIFY(tray);
        XS_LocalControl::instance()->injectMessage(0, Colleague, Colleague, 0, {{"text", QStringLiteral("午饭一起吗？")}});
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(QStringLiteral("TextArrivedNotify-") + Colleague), 3000);
        auto* toast = qobject_cast<KQ_IM_WTextArrivedNotify*>(registry()->getWidget(QStringLiteral("TextArrivedNotify-") + Colleague).data());
        QTRY_VERIFY(toast->isVisible());
        QCOMPARE(toast->bodyText(), QStringLiteral("午饭一起吗？"));
        QVERIFY(blinking(tray));
        KqUserRoad::screenshot(QStringLiteral("chat-toast"), SettleMs);

        qobject_cast<KQ_MainFrame_wTranIcon*>(tray)->tranIconClicked(QSystemTrayIcon::Trigger);
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(!blinking(tray));
        QVERIFY(KQ_IM::getInstance()->unreadEntries().isEmpty());
        KqUserRoad::screenshot(QStringLiteral("chat-window-from-tray"), SettleMs);
        window->close();
        toast->close();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // Asked for from the main window: centred at 439 x 590, brought forward when asked again; a
    // second chat cascades by (20, 50).
    void chatsFromTheMainWindow()
    {
        QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
        const auto ask = [mainFrame](const QString& id) {
            QSharedPointer<IMParam> param(new IMParam);
            param->id = id;
            return QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
        };
        // Merging off: chats open as their own windows (merged chats have their own road).
        KQ_Model_UISetting::getInstance()->setMergeImWidget(false);
        QVERIFY(ask(Colleague));
        KQ_IM_WIMWidget* first = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(first->geometry(), QRect((screen.width() - 439) / 2, (screen.height() - 590) / 2, 439, 590));

        KQ_MainFrame::mainFrame()->activateWindow();
        QTRY_VERIFY(KQ_MainFrame::mainFrame()->isActiveWindow());
        QVERIFY(ask(Colleague));
        QCOMPARE(registry()->imWidgets().size(), 1);
        QTRY_VERIFY(first->isActiveWindow());

        QVERIFY(ask(Second));
        KQ_IM_WIMWidget* second = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Second);
        QVERIFY(second);
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(second->pos(), first->pos() + QPoint(20, 50));
        KqUserRoad::screenshot(QStringLiteral("chat-windows-cascaded"), SettleMs);
        KQ_Model_UISetting::getInstance()->setMergeImWidget(true);
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // An accepted incoming call opens the caller's chat in the call layout.
    void acceptedCall()
    {
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(Caller);
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(QStringLiteral("CallArrive-") + QString::number(call)), 3000);
        auto* dialog = qobject_cast<KQ_IM_WIncomeArrived*>(registry()->getWidget(QStringLiteral("CallArrive-") + QString::number(call)).data());
        QTRY_VERIFY(dialog->isVisible());
        KqUserRoad::screenshot(QStringLiteral("chat-incoming-call"), SettleMs);
        QPushButton* answer = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("接听"))
                answer = button;
        }
        QVERIFY(answer);
        QTest::mouseClick(answer, Qt::LeftButton);
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Caller);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->getControlState()->mediaMode, 1);
        QVERIFY(window->audioControlView()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED), 3000);
        KqUserRoad::screenshot(QStringLiteral("chat-call-answered"), SettleMs);
        XS_LocalControl::instance()->peerHangup(call, 0);
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
        registry()->slotCloseAll();
    }

    // Typed text, a pasted picture and a dropped file go out from an open chat.
    void writingAndSending()
    {
        KQ_IM_WIMWidget* window = shownColleagueChat();
        QVERIFY(window);
        KQW_IM_WINPUTEDITER* editor = window->inputWidget()->editor();
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClicks(editor, QStringLiteral("See you at six"));
        KqUserRoad::screenshot(QStringLiteral("chat-typing"), SettleMs);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(lastMessage(Colleague), qMakePair(int(EN_IM_MSG_TEXT), QStringLiteral("See you at six")));

        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(QColor(0x2F, 0x7B, 0xD9));
        QApplication::clipboard()->setImage(picture);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(!window->inputWidget()->pendingPicture().isEmpty());
        KqUserRoad::screenshot(QStringLiteral("chat-pasted-picture"), SettleMs);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(lastMessage(Colleague).first, int(EN_IM_MSG_IMAGE));

        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("agenda.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("1. lunch\n") > 0);
        file.close();
        dropFile(editor, file.fileName());
        QTRY_COMPARE(lastMessage(Colleague), qMakePair(int(EN_IM_MSG_FILE), QStringLiteral("agenda.txt")));
        KqUserRoad::screenshot(QStringLiteral("chat-sent"), SettleMs);
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // The disk full as the user sends: the message cannot be stored, so it is not shown as sent;
    // the user is told, and finds the text still in the input, to send once there is room again.
    void fullDiskKeepsTheTypedMessage()
    {
        KQ_IM_WIMWidget* window = shownColleagueChat();
        QVERIFY(window);
        KQW_IM_WINPUTEDITER* editor = window->inputWidget()->editor();
        QTRY_VERIFY(editor->hasFocus());
        const auto before = lastMessage(Colleague);
        const QString typed = QStringLiteral("Written while the disk is full");
        QTest::keyClicks(editor, typed);
        KqModalWatcher watcher;
        watcher.acceptDialogs = true;
        {
            KqFullDisk full;
            QVERIFY(full.isSet());
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY2(watcher.texts.at(0).contains(QStringLiteral("消息未能保存")), qPrintable(watcher.texts.at(0)));
        QCOMPARE(editor->toPlainText(), typed);
        QCOMPARE(lastMessage(Colleague), before);
        KqUserRoad::screenshot(QStringLiteral("chat-full-disk"), SettleMs);

        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(lastMessage(Colleague), qMakePair(int(EN_IM_MSG_TEXT), typed));
        QVERIFY(editor->toPlainText().isEmpty());
        QCOMPARE(watcher.texts.size(), 1);
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // A picture pasted while the disk is full cannot be written: Enter tells the user and leaves
    // the picture in the input; once there is room, Enter sends it.
    void fullDiskKeepsThePastedPicture()
    {
        KQ_IM_WIMWidget* window = shownColleagueChat();
        QVERIFY(window);
        KQW_IM_WINPUTEDITER* editor = window->inputWidget()->editor();
        QTRY_VERIFY(editor->hasFocus());
        const auto before = lastMessage(Colleague);
        QImage picture(90, 60, QImage::Format_RGB32);
        picture.fill(QColor(0xD9, 0x7B, 0x2F));
        QApplication::clipboard()->setImage(picture);
        KqModalWatcher watcher;
        watcher.acceptDialogs = true;
        {
            KqFullDisk full;
            QVERIFY(full.isSet());
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            QTRY_VERIFY(!window->inputWidget()->pendingPicture().isEmpty());
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY2(watcher.texts.at(0).contains(QStringLiteral("消息未能保存")), qPrintable(watcher.texts.at(0)));
        QVERIFY(!window->inputWidget()->pendingPicture().isEmpty());
        QVERIFY(!editor->toPlainText().isEmpty());
        QCOMPARE(lastMessage(Colleague), before);

        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(lastMessage(Colleague).first, int(EN_IM_MSG_IMAGE));
        QVERIFY(window->inputWidget()->pendingPicture().isEmpty());
        QCOMPARE(watcher.texts.size(), 1);
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // A file dropped while the disk is full cannot be stored: no row shows it, so the user is told
    // that it did not go; once there is room, the same drop sends it.
    void fullDiskTellsTheFileNotSent()
    {
        KQ_IM_WIMWidget* window = shownColleagueChat();
        QVERIFY(window);
        KQW_IM_WINPUTEDITER* editor = window->inputWidget()->editor();
        QTRY_VERIFY(editor->hasFocus());
        const auto before = lastMessage(Colleague);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("minutes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("1. budget\n") > 0);
        file.close();
        KqModalWatcher watcher;
        watcher.acceptDialogs = true;
        {
            KqFullDisk full;
            QVERIFY(full.isSet());
            dropFile(editor, file.fileName());
        }
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY2(watcher.texts.at(0).contains(QStringLiteral("文件未能保存")), qPrintable(watcher.texts.at(0)));
        QCOMPARE(lastMessage(Colleague), before);

        dropFile(editor, file.fileName());
        QTRY_COMPARE(lastMessage(Colleague), qMakePair(int(EN_IM_MSG_FILE), QStringLiteral("minutes.txt")));
        QCOMPARE(watcher.texts.size(), 1);
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // A number's chat opens in SMS mode with the display name as signature; "hi" signed "abc" goes
    // out as "hi[abc]".
    void smsWithSignature()
    {
        QSharedPointer<IMParam> param(new IMParam);
        param->number = Landline;
        param->windowMode = EN_WINDOW_MODE_SMS;
        askForChat(param);
        QTRY_COMPARE(registry()->imWidgets().size(), 1);
        KQ_IM_WIMWidget* window = registry()->imWidgets().first().data();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->getControlState()->windowMode, int(EN_WINDOW_MODE_SMS));
        QLineEdit* signature = window->inputToolBar()->signatureEdit();
        QVERIFY(signature->isVisible());
        QVERIFY(!KQ_Model_UISetting::getInstance()->getMyDisplayName().isEmpty());
        QCOMPARE(signature->text(), KQ_Model_UISetting::getInstance()->getMyDisplayName());
        KqUserRoad::screenshot(QStringLiteral("chat-sms-mode"), SettleMs);
        signature->selectAll();
        QTest::keyClicks(signature, QStringLiteral("abc"));
        KQW_IM_WINPUTEDITER* editor = window->inputWidget()->editor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("hi"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(lastMessage(Landline), qMakePair(int(EN_IM_MSG_IPSMS), QStringLiteral("hi[abc]")));
        QTRY_COMPARE(KQ_Model_UISetting::getInstance()->getSignaTureList().value(0), QStringLiteral("abc"));
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // A stranger's chat shows the strangers tip until its close button.
    void strangersTip()
    {
        QSharedPointer<IMParam> param(new IMParam);
        param->id = Stranger;
        param->showStrangerTip = true;
        askForChat(param);
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Stranger);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_WTipView* tip = window->strangerTipView();
        QVERIFY(tip->isVisible());
        KqUserRoad::screenshot(QStringLiteral("chat-strangers-tip"), SettleMs);
        QTest::mouseClick(tip->closeButton(), Qt::LeftButton);
        QVERIFY(!tip->isVisible());
        QVERIFY(!window->getControlState()->strangerTipShown);
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppChat)

#include "tst_kq_app_chat_xcb.moc"
