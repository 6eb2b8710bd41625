// A new user's road through a chat window's tools in the whole client on a real X server: the tool
// bars of a one-to-one chat and the phone arrow's number menu, the SMS button with its banner, the
// emoticon picker above the input tool bar with a pick landing in the editor, the font panel, a
// fast reply sent from its list, and the prompt that Esc raises over unsent text. With
// KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_button.h"
#include "kq_common_instancemgr.h"
#include "kq_common_menu.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_modalseam.h"
#include "kq_im_picturemsg.h"
#include "kq_im_wcustomaction.h"
#include "kq_im_wfaceexpress.h"
#include "kq_im_wfastreplylist.h"
#include "kq_im_wfontwidget.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wsmsmodewidget.h"
#include "kq_im_wtoolbar.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");

// What was just shown settles first.
constexpr int SettleMs = 600;

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

KQ_IM_WIMWidget* openColleague()
{
    QSharedPointer<IMParam> param(new IMParam);
    param->id = Colleague;
    QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
    QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
    return registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
}

// The newest stored text of the colleague's chat.
QString lastText()
{
    const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(Colleague);
    const QStringList ids = chat ? chat->getMsgs(QString(), 1) : QStringList();
    const XS_ImMessageSP message = ids.isEmpty() ? XS_ImMessageSP() : chat->getMsg(ids.last());
    const auto text = qSharedPointerObjectCast<XS_ImText>(message);
    return text ? text->getTextInfo().text : QString();
}

} // namespace

class TestAppChatTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        KQ_IM_ModalSeam::setMenuRunner({});
        registry()->slotCloseAll();
        m_client.reset();
    }

    // The tool bars of a one-to-one chat, then the phone arrow's menu of the colleague's numbers.
    void toolBarsAndNumberMenu()
    {
        KQ_IM_WIMWidget* window = openColleague();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_WToolBar* bar = window->toolBar();
        for (QPushButton* b : {bar->talkButton(), bar->phoneButton(), bar->videoButton(), bar->fileButton(), bar->addButton()})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        QVERIFY(!bar->messageButton()->isVisible());
        KqUserRoad::screenshot(QStringLiteral("chat-toolbars"), SettleMs);

        XS_ContactData colleague;
        XS_ContactFactory::getService()->getContactInfo(Colleague, colleague);
        QStringList numbers;
        for (const QString& n : {colleague.mobileNumber, colleague.homeNumber, colleague.otherNumber})
            if (!n.isEmpty())
                numbers << n;
        QCOMPARE(bar->phoneTypeMenu()->actions().size(), numbers.size());
        QVERIFY(!numbers.isEmpty());
        // The menu as the user sees it, then closed without a choice.
        KQ_IM_ModalSeam::setMenuRunner([](QMenu* menu, QPoint at) {
            menu->popup(at);
            if (!QTest::qWaitForWindowExposed(menu))
                qWarning("the number menu was not shown");
            KqUserRoad::screenshot(QStringLiteral("chat-phone-number-menu"), SettleMs);
            menu->close();
            return static_cast<QAction*>(nullptr);
        });
        QTest::mouseClick(bar->phoneTypeButton(), Qt::LeftButton);
        QCOMPARE(bar->phoneButton()->property("ImToolBarPhoneButton").toString(), QStringLiteral("normal"));
        QCOMPARE(window->getControlState()->mediaMode, 0);
        KQ_IM_ModalSeam::setMenuRunner({});
    }

    // The SMS button puts the chat into SMS mode under its banner; pressed again, back to IM.
    void smsButton()
    {
        KQ_IM_WIMWidget* window = openColleague();
        KQ_IM_WToolBar* bar = window->toolBar();
        bar->messageButton()->show();
        QTest::mouseClick(bar->messageButton(), Qt::LeftButton);
        QCOMPARE(window->getControlState()->windowMode, int(EN_WINDOW_MODE_SMS));
        QTRY_VERIFY(window->smsModeWidget()->isVisible());
        QVERIFY(bar->messageButton()->isChecked());
        KqUserRoad::screenshot(QStringLiteral("chat-sms-banner"), SettleMs);
        QTest::mouseClick(bar->talkButton(), Qt::LeftButton);
        QCOMPARE(window->getControlState()->windowMode, int(EN_WINDOW_MODE_IM));
        QVERIFY(!window->smsModeWidget()->isVisible());
        bar->messageButton()->hide();
    }

    // The emoticon button opens the picker above the input tool bar; a face lands in the editor.
    void emoticonPicker()
    {
        KQ_IM_WIMWidget* window = openColleague();
        QTest::mouseClick(window->inputToolBar()->expressionButton(), Qt::LeftButton);
        KQ_IM_WFaceExpress* picker = window->faceExpress();
        QTRY_VERIFY(picker->isVisible());
        QCOMPARE(picker->y() + picker->height(), window->inputToolBar()->mapToGlobal(QPoint(0, 0)).y());
        KqUserRoad::screenshot(QStringLiteral("chat-emoticon-picker"), SettleMs);
        emit picker->pageTable(0)->cellPressed(0, 3);
        QTRY_VERIFY(!picker->isVisible());
        QVERIFY(window->inputWidget()->editor()->toHtml().contains(picker->facePath(3)));
        KqUserRoad::screenshot(QStringLiteral("chat-emoticon-in-editor"), SettleMs);
        window->inputWidget()->clearText();
    }

    // The font panel opens over the input tool bar with the stored choice.
    void fontPanel()
    {
        KQ_IM_WIMWidget* window = openColleague();
        window->inputToolBar()->fontButton()->show();
        QTest::mouseClick(window->inputToolBar()->fontButton(), Qt::LeftButton);
        QTRY_VERIFY(window->fontWidget()->isVisible());
        QTest::mouseClick(window->fontWidget()->boldButton(), Qt::LeftButton);
        QTest::keyClicks(window->inputWidget()->editor(), QStringLiteral("bold words"));
        KqUserRoad::screenshot(QStringLiteral("chat-font-panel"), SettleMs);
        QTest::mouseClick(window->fontWidget()->boldButton(), Qt::LeftButton);
        QTest::mouseClick(window->inputToolBar()->fontButton(), Qt::LeftButton);
        QTRY_VERIFY(!window->fontWidget()->isVisible());
        window->inputToolBar()->fontButton()->hide();
        window->inputWidget()->clearText();
    }

    // A fast reply pressed in its list goes out at once.
    void fastReply()
    {
        KQ_IM_WIMWidget* window = openColleague();
        QTest::mouseClick(window->inputToolBar()->quickReplyButton(), Qt::LeftButton);
        KQ_IM_WFastReplyList* list = window->fastReplyList();
        QTRY_VERIFY(list && list->isVisible());
        KqUserRoad::screenshot(QStringLiteral("chat-fast-replies"), SettleMs);
        QTest::mouseClick(list->presetRows().at(1)->textLabel(), Qt::LeftButton);
        QTRY_COMPARE(lastText(), QStringLiteral("我现在很忙，等下再回复您"));
        QVERIFY(!list->isVisible());
        KqUserRoad::screenshot(QStringLiteral("chat-fast-reply-sent"), SettleMs);
    }

    // Esc over unsent text asks first; "cancel" keeps the window and the text.
    void escWithUnsentText()
    {
        KQ_IM_WIMWidget* window = openColleague();
        // Esc is the window's shortcut, which only the active window hears: the key is pressed
        // once the window has the keyboard, as a user presses it in the window in front.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClicks(window->inputWidget()->editor(), QStringLiteral("draft not sent"));
        const auto prompted = std::make_shared<bool>(false);
        KqUserRoad::whenModalShows([prompted](QWidget* modal) {
            if (!qobject_cast<QDialog*>(modal))
                return false;
            *prompted = true;
            KqUserRoad::screenshot(QStringLiteral("chat-esc-prompt"), SettleMs);
            return KqUserRoad::click(modal, QStringLiteral("m_cancelBtn"));
        });
        QTest::keyClick(window->inputWidget()->editor(), Qt::Key_Escape);
        QTRY_VERIFY(*prompted);
        QVERIFY(window->isVisible());
        QVERIFY(window->inputWidget()->hasText());
        registry()->slotCloseAll();
    }

    // Esc closes what lies on top of the chat and nothing more: the fast replies over unsent
    // text go without the close prompt; a picture opened by a double click goes and the chat
    // stays. Each key goes where the keyboard focus is, as a key pressed does.
    void escClosesOnlyWhatIsOnTop()
    {
        KQ_IM_WIMWidget* window = openColleague();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClicks(window->inputWidget()->editor(), QStringLiteral("draft not sent"));
        int prompts = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&prompts] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++prompts;
                dialog->reject();
            }
        });
        answer.start(100);
        const auto pressEscape = [window] {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : window, Qt::Key_Escape);
        };

        QVERIFY(KqUserRoad::click(window->inputToolBar()->quickReplyButton()));
        KQ_IM_WFastReplyList* list = window->fastReplyList();
        QTRY_VERIFY(list && list->isVisible());
        pressEscape();
        QTRY_VERIFY(!window->fastReplyList() || !window->fastReplyList()->isVisible());
        QCOMPARE(prompts, 0);
        QVERIFY(window->isVisible());
        QVERIFY(window->inputWidget()->hasText());
        window->inputWidget()->clearText();

        QImage image(240, 160, QImage::Format_RGB32);
        image.fill(QColor(0x3B, 0x7D, 0xD8));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        XS_LocalControl::instance()->injectMessage(0, Colleague, Colleague, EN_IM_MSG_IMAGE,
                                                   {{"fileName", QStringLiteral("board.png")}, {"data", png}});
        KQ_IM_PictureMsg* picture = nullptr;
        QTRY_VERIFY((picture = window->findChild<KQ_IM_PictureMsg*>()) && picture->isPictureReady() && picture->isVisible());
        const QPointer<KQ_IM_PictureMsg> row(picture);
        QVERIFY(KqUserRoad::doubleClick(picture->pictureButton()));
        QTRY_VERIFY(row && row->pictureView() && row->pictureView()->isVisible());
        pressEscape();
        QTRY_VERIFY(!row || !row->pictureView());
        QVERIFY(window->isVisible());
        QVERIFY(registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague));
        QCOMPARE(prompts, 0);
        registry()->slotCloseAll();
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppChatTools)
#include "tst_kq_app_chattools_xcb.moc"
