/*
 * Builds the row of buttons and the signature field that a chat window places beside its input,
 * and turns clicks and border drags into signals. Button clicks end in sigDoAction, mostly with
 * the code kept in the button's actionId property and the point to open something at.
 * setSignatureEditMode swaps the emoticon and quick reply buttons for the signature parts and
 * loads the saved signatures on the way into SMS mode. A drag runs from press through hover to
 * release by way of m_dragEdge, and moves the strip as far as setFlags permits.
 */
#include "kq_im_winputtoolbar.h"

#include "kq_common_wspacer.h"
#include "kq_im_controlstate.h"
#include "kq_im_smssignlistwidget.h"
#include "kq_model_uisetting.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVariant>

namespace {

// The actionId set here is what the click slots read back from sender() and pass on in
// sigDoAction, so one slot can serve several buttons.
QPushButton* toolButton(const char* name, int actionId, bool checkable, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("actionId", actionId);
    button->setCheckable(checkable);
    return button;
}

} // namespace

KQ_IM_WInputToolBar::KQ_IM_WInputToolBar(QWidget* chatWindow)
    : KQ_Common_QssWidget(chatWindow)
    , m_chatWindow(chatWindow)
{
    initUi();
    // Qt calls slots in the order they were connected: sigOpenFontWidget goes out before
    // slotFontButtonClicked resizes the view and emits sigDoAction.
    connect(m_fontButton, &QPushButton::clicked, this, &KQ_IM_WInputToolBar::sigOpenFontWidget);
    connect(m_fontButton, &QPushButton::clicked, this, &KQ_IM_WInputToolBar::slotFontButtonClicked);
    connect(m_expressionButton, &QPushButton::clicked, this, &KQ_IM_WInputToolBar::slotExpressionButtonClicked);
    connect(m_quickReplyButton, &QPushButton::clicked, this, &KQ_IM_WInputToolBar::slotButtonClickedWithPos);
    connect(m_historyButton, &QPushButton::clicked, this, &KQ_IM_WInputToolBar::slotButtonClickedWithPos);
    connect(m_edtSignature, &QLineEdit::textChanged, this, &KQ_IM_WInputToolBar::slotEditSigTextChanged);
    connect(m_edtSignature, &QLineEdit::editingFinished, this, &KQ_IM_WInputToolBar::slotEditingFinished);
    connect(m_btnDown, &QPushButton::clicked, this, &KQ_IM_WInputToolBar::slotShowEditSigList);
    connect(m_btnDelText, &QPushButton::clicked, this, &KQ_IM_WInputToolBar::slotDelEditSigText);
    retranslateUi();
}

// If the window deleted the list first, the QPointer is already null and the delete does nothing.
KQ_IM_WInputToolBar::~KQ_IM_WInputToolBar()
{
    // The list lives beside the strip in the window.
    delete m_signListWidget;
}

// Null until the arrow is first pressed and again once the arrow has closed the list. A list
// hidden by slotEditingFinished is still returned, so check its visibility too.
KQ_IM_SmsSignListWidget* KQ_IM_WInputToolBar::signatureList() const
{
    return m_signListWidget;
}

void KQ_IM_WInputToolBar::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_WInputToolBar"));
    setAttribute(Qt::WA_Hover);
    m_fontButton = toolButton("m_fontButton", 11, true, this);
    m_fontButton->hide();
    m_expressionButton = toolButton("m_expressionButton", 12, true, this);
    m_quickReplyButton = toolButton("m_quickReplyButton", 13, false, this);
    m_historyButton = toolButton("m_historyButton", 14, false, this);
    m_ckSignature = new QCheckBox(this);
    m_ckSignature->setObjectName(QStringLiteral("m_ckSignature"));
    m_edtSignature = new QLineEdit(this);
    m_edtSignature->setObjectName(QStringLiteral("m_edtSignature"));
    // The 20 px on the right keep the text from running under the buttons that lie inside the
    // field.
    m_edtSignature->setTextMargins(2, 1, 20, 1);
    m_hCkSpacer = new KQ_Common_WSpacer(this);
    m_hCkSpacer->setObjectName(QStringLiteral("m_hCkSpacer"));
    m_hEditSpacer = new KQ_Common_WSpacer(this);
    m_hEditSpacer->setObjectName(QStringLiteral("m_hEditSpacer"));
    m_btnDown = new QPushButton(m_edtSignature);
    m_btnDown->setObjectName(QStringLiteral("m_btnDown"));
    m_btnDelText = new QPushButton(m_edtSignature);
    m_btnDelText->setObjectName(QStringLiteral("m_btnDelText"));
    for (QPushButton* button : {m_btnDown, m_btnDelText}) {
        // Taking the focus would end the editing: slotEditingFinished would hide the list and the
        // clear button before the click on them is complete.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
    }
    m_btnDelText->hide();

    m_editLayout = new QHBoxLayout(m_edtSignature);
    m_editLayout->setContentsMargins(0, 0, 0, 0);
    m_editLayout->setSpacing(0);
    // The stretch pushes both buttons to the field's right end.
    m_editLayout->addStretch();
    m_editLayout->addWidget(m_btnDown);
    m_editLayout->addWidget(m_btnDelText);

    m_rowLayout = new QHBoxLayout(this);
    // The top and bottom 3 px are the borders the strip is dragged by (the frame finds its
    // borders inside its margins; none would leave nothing to take hold of).
    m_rowLayout->setContentsMargins(6, 3, 6, 3);
    m_rowLayout->addWidget(m_expressionButton);
    m_rowLayout->addWidget(m_hCkSpacer);
    m_rowLayout->addWidget(m_ckSignature);
    m_rowLayout->addWidget(m_hEditSpacer);
    m_rowLayout->addWidget(m_edtSignature);
    m_rowLayout->addWidget(m_fontButton);
    m_rowLayout->addWidget(m_quickReplyButton);
    m_rowLayout->addStretch();
    m_rowLayout->addWidget(m_historyButton);

    // IM mode until the window says otherwise.
    for (QWidget* w : {static_cast<QWidget*>(m_ckSignature), static_cast<QWidget*>(m_edtSignature),
                       static_cast<QWidget*>(m_hCkSpacer), static_cast<QWidget*>(m_hEditSpacer)})
        w->hide();
}

void KQ_IM_WInputToolBar::retranslateUi()
{
    m_fontButton->setToolTip(tr("字体选择"));
    m_expressionButton->setToolTip(tr("表情选择"));
    m_quickReplyButton->setToolTip(tr("快捷回复"));
    m_historyButton->setToolTip(tr("历史记录管理器"));
    m_ckSignature->setText(tr("签名"));
}

// A button 25 px wide whose corner is at (400, 300) on the screen gives (412, 300), the half being
// rounded down.
QPoint KQ_IM_WInputToolBar::topCentre(const QWidget* button)
{
    return button->mapToGlobal(QPoint(0, 0)) + QPoint(button->width() / 2, 0);
}

void KQ_IM_WInputToolBar::resizeView(int delta)
{
    resizeChatView(getChatControlState(m_chatWindow), delta);
}

// ---- Buttons ----

void KQ_IM_WInputToolBar::slotExpressionButtonClicked()
{
    // sender() is null when the slot is called directly; the emoticon button then stands in, so
    // that the action and anchor stay valid.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        button = m_expressionButton;
    const QPoint anchor = topCentre(button);
    const int action = button->property("actionId").toInt();
    // The picker opens on every click that finds the button unchecked.
    if (m_expressionButton->isChecked())
        emit sigDoAction(action, anchor);
    // Qt toggles a checkable button before it emits clicked. Unchecking it here makes the next
    // click check it and open the picker again, unless updateExpressionButton has checked it in
    // between.
    m_expressionButton->setChecked(false);
}

void KQ_IM_WInputToolBar::updateExpressionButton()
{
    // The test below includes both ends: for a left edge at 100 and a width of 24, x from 100 to
    // 124 counts as on the button.
    const QRect area(m_expressionButton->mapToGlobal(QPoint(0, 0)), m_expressionButton->size());
    const QPoint mouse = QCursor::pos();
    // The click that closed the picker on this button must not open it again: it will uncheck.
    if (mouse.x() >= area.left() && mouse.x() <= area.left() + area.width() && mouse.y() >= area.top()
        && mouse.y() <= area.top() + area.height())
        m_expressionButton->setChecked(true);
    else
        m_expressionButton->setFocus(Qt::ActiveWindowFocusReason);
}

// With op 0 it reads the state and with op 1 it sets it. Setting returns false whatever was set,
// so the result means something for op 0 only.
bool KQ_IM_WInputToolBar::ExpressionButtonStatus(int op, bool checked)
{
    if (op == 0)
        return m_expressionButton->isChecked();
    if (op == 1)
        m_expressionButton->setChecked(checked);
    return false;
}

void KQ_IM_WInputToolBar::slotButtonClickedWithPos()
{
    // Works only when called through a signal, since the button is found by sender(); a direct
    // call emits nothing.
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button)
        return;
    emit sigDoAction(button->property("actionId").toInt(), topCentre(button));
}

void KQ_IM_WInputToolBar::slotFontButtonClicked()
{
    // The state has already changed when clicked arrives, so checked means the panel is now
    // opening. With a hint of 30, opening asks for -30 and closing for 30, and the two cancel out
    // as long as the hint stays the same.
    const int h = sizeHint().height();
    resizeView(m_fontButton->isChecked() ? -h : h);
    emit sigDoAction(11, QPoint(0, 0));
}

void KQ_IM_WInputToolBar::closeFontPanel()
{
    // setChecked does not emit clicked, so slotFontButtonClicked does not run as well and the
    // height is given back once. Call this only while the panel is open, as the button's state is
    // not looked at first.
    m_fontButton->setChecked(false);
    resizeView(sizeHint().height());
    emit sigDoAction(11, QPoint(0, 0));
}

// ---- SMS signature ----

void KQ_IM_WInputToolBar::setSignatureEditMode(bool sms)
{
    // Has to be worked out before m_signatureMode is overwritten, or a refresh within SMS mode
    // could not be told from the way into it.
    const bool entering = sms && !m_signatureMode;
    m_signatureMode = sms;
    if (!sms) {
        for (QWidget* w : {static_cast<QWidget*>(m_ckSignature), static_cast<QWidget*>(m_edtSignature),
                           static_cast<QWidget*>(m_hCkSpacer), static_cast<QWidget*>(m_hEditSpacer)})
            w->hide();
        m_expressionButton->show();
        m_quickReplyButton->show();
        return;
    }
    m_fontButton->hide();
    m_expressionButton->hide();
    m_quickReplyButton->hide();
    for (QWidget* w : {static_cast<QWidget*>(m_ckSignature), static_cast<QWidget*>(m_edtSignature),
                       static_cast<QWidget*>(m_hCkSpacer), static_cast<QWidget*>(m_hEditSpacer)})
        w->show();
    if (!entering)
        return;
    m_ckSignature->setChecked(true);
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance()) {
        m_signatureList = setting->getSignaTureList();
        // Must be set before the setText below: that emits textChanged, and slotEditSigTextChanged
        // reads this flag to decide about the clear button.
        m_hasSignatures = !m_signatureList.isEmpty();
        m_btnDown->setVisible(m_hasSignatures);
        m_edtSignature->setText(setting->getMyDisplayName());
    }
}

QString KQ_IM_WInputToolBar::signatureText() const
{
    return m_ckSignature->isChecked() ? m_edtSignature->text() : QString();
}

void KQ_IM_WInputToolBar::slotEditSigTextChanged(QString text)
{
    // With saved signatures the down arrow stands where the clear button would.
    m_btnDelText->setVisible(!text.isEmpty() && !m_hasSignatures);
}

void KQ_IM_WInputToolBar::slotEditingFinished()
{
    // Runs on Enter and when the field loses the focus. The list is only hidden, not deleted, so
    // the next press of the arrow finds it invisible and goes on to open a new one.
    if (m_signListWidget)
        m_signListWidget->hide();
    // It comes back with the next change of the text, not when the field gets the focus again.
    m_btnDelText->hide();
}

void KQ_IM_WInputToolBar::slotDelEditSigText()
{
    // Clearing emits textChanged with an empty text, which hides the clear button too.
    m_edtSignature->clear();
    m_edtSignature->setEnabled(true);
    m_edtSignature->setFocus(Qt::OtherFocusReason);
}

void KQ_IM_WInputToolBar::slotShowEditSigList()
{
    if (m_signListWidget) {
        // Read before close(), which hides the list and would make the answer false each time.
        const bool wasVisible = m_signListWidget->isVisible();
        m_signListWidget->close();
        m_signListWidget->deleteLater();
        // deleteLater leaves the object alive until the event loop runs, so the pointer is emptied
        // by hand.
        m_signListWidget = nullptr;
        // The arrow toggles the list.
        if (wasVisible)
            return;
    }
    // Read again on each opening, so that signatures saved since SMS mode was entered are offered.
    // Without settings the earlier copy is used.
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        m_signatureList = setting->getSignaTureList();
    // A child of the strip would be clipped to the strip's height, so the list becomes its
    // sibling.
    m_signListWidget = new KQ_IM_SmsSignListWidget(parentWidget());
    m_signListWidget->setSignatureList(m_signatureList);
    connect(m_signListWidget.data(), &KQ_IM_SmsSignListWidget::sigSelectSignText, m_edtSignature, &QLineEdit::setText);
    // These are coordinates of the strip's parent. With the strip at (0, 300), 30 px high, and the
    // field at x 120, the list opens at (116, 327), overlapping the strip's last 3 px.
    m_signListWidget->move(x() + m_edtSignature->x() - 4, y() + height() - 3);
    m_signListWidget->show();
    m_signListWidget->raise();
}

// ---- Dragging the strip ----

void KQ_IM_WInputToolBar::setFlags(bool canMoveUp, bool canMoveDown)
{
    m_canMoveUp = canMoveUp;
    m_canMoveDown = canMoveDown;
}

void KQ_IM_WInputToolBar::FrameMousePressEvent(QMouseEvent* event, int edge)
{
    // Edge 0 is the inside of the strip. Side edges are remembered as well, but the hover handler
    // moves nothing for them.
    if (edge != 0 && event->button() == Qt::LeftButton)
        m_dragEdge = edge;
}

void KQ_IM_WInputToolBar::FrameMouseReleaseEvent(QMouseEvent*, int)
{
    m_dragEdge = 0;
}

void KQ_IM_WInputToolBar::FrameEdgeChangeEvent(int edge)
{
    if (m_dragEdge != 0)
        return;
    // The strip moves up and down only, so the side edges keep the ordinary cursor.
    setCursor(cursorForEdge(edge == EdgeTop || edge == EdgeBottom ? edge : EdgeNone));
}

void KQ_IM_WInputToolBar::FrameEdgeHoverEvent(QHoverEvent* event, Qt::MouseButtons pressed, int edge)
{
    if (!(pressed & Qt::LeftButton))
        FrameEdgeChangeEvent(edge);
    if (m_dragEdge != EdgeTop && m_dragEdge != EdgeBottom)
        return;
    // The step since the last hover event gives the direction. A step of 0 counts as downward and
    // is dropped when moving down is barred.
    const qreal dy = event->position().y() - event->oldPosF().y();
    if ((dy >= 0 && !m_canMoveDown) || (dy < 0 && !m_canMoveUp))
        return;
    // The dragged border follows the pointer. With the pointer at 330 in the parent and a strip 30
    // px high, dragging the top border puts the strip at 330, dragging the bottom one at 300.
    int y = mapToParent(event->position().toPoint()).y();
    if (m_dragEdge == EdgeBottom)
        y -= height();
    // The strip moves first, so a directly connected receiver of sigMoveToPosY finds it already in
    // its new place.
    move(x(), y);
    emit sigMoveToPosY(y);
}
