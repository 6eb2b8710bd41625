// The input tool bar, the SMS banner and the tip strips of real chat windows: the action codes
// and their anchors, the emoticon button that a click closing the picker does not reopen, the font
// button's resize, the signature field and its list, the drag of the strip, and the strips that
// give their 30 px back when closed.

#include "imparam.h"
#include "kq_chatworld.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_smssignlistwidget.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wsmsmodewidget.h"
#include "kq_im_wtipview.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QCheckBox>
#include <QCursor>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace KqChatWorld;

namespace {

const QString plumber = QString::fromLatin1(Plumber);

KQ_IM_WIMWidget* open(const QString& id, const QString& number = QString(), int mode = EN_WINDOW_MODE_IM, bool strangerTip = false)
{
    KQ_IM_WIMWidget* window = openChat(id, EN_CHAT_KIND_SINGLE, number, mode, strangerTip);
    drain();
    return window;
}

KQ_IM_WIMWidget* openSms()
{
    return open(QString(), plumber, EN_WINDOW_MODE_SMS);
}

QPoint topCentre(const QWidget* w)
{
    return w->mapToGlobal(QPoint(0, 0)) + QPoint(w->width() / 2, 0);
}

} // namespace

class TestInputToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(!start(world()).isEmpty());
        KQ_Model_UISetting::getInstance()->slotSaveMyDisplayname(QStringLiteral("Me Myself"));
    }

    void init()
    {
        closeWindows();
        KQ_Model_UISetting::getInstance()->setSignaTureList({});
    }

    void cleanup()
    {
        XS_LocalControl::instance()->reset();
        closeWindows();
    }

    // Codes 12 to 14 carry the top centre of their button; the emoticon button opens the picker
    // only from unchecked, and a click that closed the picker on it does not reopen it.
    void actionCodes()
    {
        KQ_IM_WIMWidget* window = open(QString::fromLatin1(Bob));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_WInputToolBar* bar = window->inputToolBar();
        QSignalSpy actions(bar, &KQ_IM_WInputToolBar::sigDoAction);
        for (QPushButton* button : {bar->expressionButton(), bar->quickReplyButton(), bar->historyButton()})
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(actions.size(), 3);
        const QList<QPushButton*> buttons{bar->expressionButton(), bar->quickReplyButton(), bar->historyButton()};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(actions.at(i).at(0).toInt(), 12 + i);
            QCOMPARE(actions.at(i).at(1).toPoint(), topCentre(buttons.at(i)));
        }
        QVERIFY(!bar->expressionButton()->isChecked());

        // The picker hides under a press on the button: that press's click must not reopen it.
        QCursor::setPos(topCentre(bar->expressionButton()) + QPoint(0, 2));
        if (QCursor::pos() == topCentre(bar->expressionButton()) + QPoint(0, 2)) {
            bar->updateExpressionButton();
            QVERIFY(bar->ExpressionButtonStatus(0, false));
            QTest::mouseClick(bar->expressionButton(), Qt::LeftButton);
            QCOMPARE(actions.size(), 3);
            QVERIFY(!bar->expressionButton()->isChecked());
        }
        QCursor::setPos(0, 0);
        bar->updateExpressionButton();
        QVERIFY(!bar->ExpressionButtonStatus(0, false));
        QVERIFY(!bar->ExpressionButtonStatus(1, true));
        QVERIFY(bar->expressionButton()->isChecked());
    }

    void fontButtonAsksForTheSpace()
    {
        KQ_IM_WIMWidget* window = open(QString::fromLatin1(Bob));
        KQ_IM_WInputToolBar* bar = window->inputToolBar();
        QSignalSpy resize(window->getControlState().data(), &KQ_IM_ControlState::sigResizeView);
        QSignalSpy actions(bar, &KQ_IM_WInputToolBar::sigDoAction);
        QSignalSpy opened(bar, &KQ_IM_WInputToolBar::sigOpenFontWidget);
        const int h = bar->sizeHint().height();
        bar->fontButton()->click();
        bar->closeFontPanel();
        QCOMPARE(resize.size(), 2);
        QCOMPARE(resize.at(0).at(0).toInt(), -h);
        QCOMPARE(resize.at(1).at(0).toInt(), h);
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0).at(0).toInt(), 11);
        QCOMPARE(actions.at(1).at(1).toPoint(), QPoint(0, 0));
        QCOMPARE(opened.size(), 1);
        QVERIFY(!bar->fontButton()->isChecked());
    }

    // Entering SMS mode ticks the box and fills in the display name; a signature typed afterwards
    // survives the window's refreshes; without saved signatures typing shows the clear button.
    void signatureField()
    {
        KQ_IM_WIMWidget* window = openSms();
        KQ_IM_WInputToolBar* bar = window->inputToolBar();
        QVERIFY(bar->signatureEditMode());
        QVERIFY(bar->signatureCheck()->isChecked());
        QCOMPARE(bar->signatureEdit()->text(), QStringLiteral("Me Myself"));
        QCOMPARE(window->signatureText(), QStringLiteral("Me Myself"));
        QVERIFY(bar->signatureDownButton()->isHidden());
        QVERIFY(bar->expressionButton()->isHidden());
        QVERIFY(bar->quickReplyButton()->isHidden());

        bar->signatureEdit()->setText(QStringLiteral("abc"));
        QVERIFY(!bar->signatureClearButton()->isHidden());
        window->refreshLayout();
        QCOMPARE(bar->signatureEdit()->text(), QStringLiteral("abc"));
        bar->signatureClearButton()->click();
        QVERIFY(bar->signatureEdit()->text().isEmpty());
        QVERIFY(bar->signatureClearButton()->isHidden());
        bar->signatureCheck()->setChecked(false);
        bar->signatureEdit()->setText(QStringLiteral("abc"));
        QCOMPARE(window->signatureText(), QString());

        // Out of SMS mode and back: the name again.
        window->setWindowMode(EN_WINDOW_MODE_IM);
        QVERIFY(!bar->signatureEditMode());
        QVERIFY(bar->signatureEdit()->isHidden());
        QVERIFY(!bar->expressionButton()->isHidden());
        window->setWindowMode(EN_WINDOW_MODE_SMS);
        QCOMPARE(bar->signatureEdit()->text(), QStringLiteral("Me Myself"));
        QVERIFY(bar->signatureCheck()->isChecked());
    }

    void savedSignatureList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("five") << 5 << 90;
        QTest::newRow("three") << 3 << 70;
    }

    void savedSignatureList()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        QStringList saved;
        for (int i = 0; i < count; ++i)
            saved << QStringLiteral("sig %1").arg(i);
        KQ_Model_UISetting::getInstance()->setSignaTureList(saved);
        KQ_IM_WIMWidget* window = openSms();
        window->show();
        KQ_IM_WInputToolBar* bar = window->inputToolBar();
        QVERIFY(!bar->signatureDownButton()->isHidden());
        bar->signatureEdit()->setText(QStringLiteral("typed"));
        QVERIFY(bar->signatureClearButton()->isHidden());

        bar->signatureDownButton()->click();
        KQ_IM_SmsSignListWidget* list = bar->signatureList();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->height(), height);
        QCOMPARE(list->width(), 178);
        QCOMPARE(list->count(), count);
        list->setCurrentRow(1);
        QCOMPARE(bar->signatureEdit()->text(), QStringLiteral("sig 1"));
        QVERIFY(!list->isVisible());

        // The arrow toggles a new list.
        bar->signatureDownButton()->click();
        QVERIFY(bar->signatureList() && bar->signatureList()->isVisible());
        bar->signatureDownButton()->click();
        QVERIFY(!bar->signatureList());
    }

    // The strip between the messages and the input, dragged by its borders with the mouse: the
    // resize cursor over a border, the messages give the input the height the strip moves, and
    // the drag stops where the message view reaches its least height.
    void dragTheStripByItsBorders()
    {
        KQ_IM_WIMWidget* window = open(QString::fromLatin1(Bob));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_WInputToolBar* strip = window->inputToolBar();
        QWidget* messages = window->messageView();
        QWidget* input = window->inputWidget();
        const int x = strip->x() + strip->width() / 2;
        const int messagesBefore = messages->height();
        const int inputBefore = input->height();
        const int stripBefore = strip->y();
        // The pointer at a point of the window; the strip holds the mouse from the press to the
        // release, so it gets every event, in its own coordinates wherever it has moved to.
        const auto at = [&](int y) { return strip->mapFrom(window, QPoint(x, y)); };
        const auto drag = [&](int from, int to, int step) {
            QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, at(from));
            for (int y = from + step; step < 0 ? y > to : y < to; y += step)
                QTest::mouseMove(strip, at(y));
            QTest::mouseMove(strip, at(to));
            QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, at(to));
        };

        QTest::mouseMove(strip, at(stripBefore + 1));
        QCOMPARE(strip->cursor().shape(), Qt::SizeVerCursor);
        QTest::mouseMove(strip, at(stripBefore + strip->height() / 2));
        QCOMPARE(strip->cursor().shape(), Qt::ArrowCursor);

        // Up by the top border, 40 px in steps: the border follows the pointer, the messages
        // give the input what the strip moved.
        const int up = stripBefore - 40;
        drag(stripBefore + 1, up, -10);
        QTRY_COMPARE(strip->y(), up);
        QCOMPARE(messages->height(), messagesBefore - 40);
        QCOMPARE(input->height(), inputBefore + 40);
        QVERIFY(window->rect().contains(strip->geometry()));

        // Down again by the bottom border.
        const int bottom = up + strip->height() - 2;
        drag(bottom, bottom + 20, 10);
        QTRY_COMPARE(strip->y() + strip->height(), bottom + 20);
        const int moved = strip->y() - stripBefore;
        QCOMPARE(messages->height(), messagesBefore + moved);
        QCOMPARE(input->height(), inputBefore - moved);

        // Far up: the messages keep their least height, the strip stays below them.
        drag(strip->y() + 1, 0, -20);
        QTest::qWait(50);
        QVERIFY(messages->height() >= messages->minimumHeight());
        QVERIFY(strip->y() > messages->geometry().bottom());
        QVERIFY(window->rect().contains(strip->geometry()));
    }

    // The banner and both tips give their 30 px back and clear their flags, by button or timer.
    void closingStrips()
    {
        KQ_IM_WIMWidget* window = open(QString(), plumber, EN_WINDOW_MODE_SMS, true);
        window->show();
        const QSharedPointer<KQ_IM_ControlState> state = window->getControlState();
        QSignalSpy resize(state.data(), &KQ_IM_ControlState::sigResizeView);
        state->smsPanelShown = true;
        window->refreshLayout();
        QVERIFY(window->strangerTipView()->isVisible());
        QCOMPARE(window->strangerTipView()->tipText(), QStringLiteral("陌生人和自定义联系人无法加入多人会话。"));
        QCOMPARE(window->strangerTipView()->messageLabel()->toolTip(), window->strangerTipView()->tipText());

        window->smsModeWidget()->closeButton()->click();
        QVERIFY(!window->smsModeWidget()->isVisible());
        QVERIFY(!state->smsPanelShown);
        window->strangerTipView()->closeButton()->click();
        QVERIFY(!window->strangerTipView()->isVisible());
        QVERIFY(!state->strangerTipShown);

        KQ_IM_WTipView* net = window->netTipView();
        QCOMPARE(net->messageLabel()->toolTip(), QStringLiteral("网络异常，请稍后再试！"));
        net->showTip();
        QVERIFY(net->isVisible());
        state->strangerTipShown = true;
        QMetaObject::invokeMethod(net->hideTimer(), "timeout");
        QVERIFY(!net->isVisible());
        QVERIFY(!state->strangerTipShown);
        QCOMPARE(resize.size(), 3);
        for (const QList<QVariant>& args : resize)
            QCOMPARE(args.at(0).toInt(), 30);
    }

    // Shown twice within 5 s, the tip hides 5 s after the second showing.
    void tipShownTwice()
    {
        KQ_IM_WIMWidget* window = open(QString::fromLatin1(Bob));
        window->show();
        KQ_IM_WTipView* net = window->netTipView();
        // A coarse 5 s timer may be moved by up to 250 ms: the comparison below needs exact times.
        net->hideTimer()->setTimerType(Qt::PreciseTimer);
        net->showTip();
        QCOMPARE(net->hideTimer()->interval(), 5000);
        QVERIFY(net->hideTimer()->isSingleShot());
        QTest::qWait(400);
        const int before = net->hideTimer()->remainingTime();
        net->showTip();
        QVERIFY(net->hideTimer()->remainingTime() > before);
        QVERIFY(net->isVisible());
    }
};

KQ_TEST_MAIN(TestInputToolBar)

#include "tst_inputtoolbar.moc"
