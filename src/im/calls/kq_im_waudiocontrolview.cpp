#include "kq_im_waudiocontrolview.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_menu.h"
#include "kq_common_winputtextdlg.h"
#include "kq_im_controlstate.h"
#include "kq_im_wnetstatwidget.h"
#include "kq_im_wsoundbuttonandslider.h"
#include "kq_im_wtimerwidget.h"
#include "kq_model_callstate.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_uisetting.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const kAudioControlStyleSheet = ":/qss/kq_im_waudiocontrolview.qss";

QPushButton* namedButton(QWidget* parent, const char* name, bool checkable)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCheckable(checkable);
    return b;
}

} // namespace

KQ_IM_WAudioControlView::KQ_IM_WAudioControlView(QWidget* parent)
    : KQ_IM_WCallPanel(parent, "audioControlView")
{
    setObjectName(QStringLiteral("KQ_IM_WAudioControlView"));
    connect(newCloseTimer(), &QTimer::timeout, this, &KQ_IM_WAudioControlView::slotCloseAudio);
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService())
        contacts->getMyContactData(m_ownContact);
    initUi();
}

KQ_IM_WAudioControlView::~KQ_IM_WAudioControlView()
{
    delete m_transferDialog;
}

void KQ_IM_WAudioControlView::initUi()
{
    m_hiddenByPeerHold.clear();
    connectedOnce = false;
    createCommonChildren();
    m_keepBtn = namedButton(this, "m_keepBtn", true);
    m_keepBtn->setToolTip(tr("保持"));
    m_mergeButton = namedButton(this, "m_mergeButton", true);
    m_mergeButton->setToolTip(tr("合并通话"));
    m_transferBtnA = namedButton(this, "m_transferBtnA", false);
    m_transferBtnA->setToolTip(tr("转接"));
    m_transferBtnB = namedButton(this, "m_transferBtnB", false);
    m_transferBtnB->setToolTip(tr("转接"));
    reCallButton = namedButton(this, "reCallButton", false);
    reCallButton->setToolTip(tr("重拨"));
    for (QWidget* w : {static_cast<QWidget*>(m_keepBtn), static_cast<QWidget*>(m_mergeButton),
                       static_cast<QWidget*>(m_transferBtnA), static_cast<QWidget*>(m_transferBtnB),
                       static_cast<QWidget*>(reCallButton)})
        w->hide();
    m_spacer = newSpacer();

    QBoxLayout* row = newRowLayout();
    for (QWidget* w : {static_cast<QWidget*>(callingGifLabel), static_cast<QWidget*>(missCallLabel),
                       static_cast<QWidget*>(callingLabel), static_cast<QWidget*>(micButton),
                       static_cast<QWidget*>(soundButton), static_cast<QWidget*>(m_keepBtn),
                       static_cast<QWidget*>(dialButton), static_cast<QWidget*>(m_mergeButton),
                       static_cast<QWidget*>(m_transferBtnA), static_cast<QWidget*>(m_transferBtnB), m_spacer,
                       static_cast<QWidget*>(timerWidget), static_cast<QWidget*>(netStatWidget),
                       static_cast<QWidget*>(hangupButton), static_cast<QWidget*>(reCallButton)})
        row->addWidget(w);
    applyQssFile(QString::fromLatin1(kAudioControlStyleSheet), this);

    connect(reCallButton, &QPushButton::clicked, this, &KQ_IM_WAudioControlView::slotReCall);
    connectDialToWindow();
    connect(m_mergeButton, &QPushButton::clicked, this, &KQ_IM_WAudioControlView::slotMergeCalls);
    connect(this, &KQ_IM_WAudioControlView::sigCallTermed, timerWidget,
            qOverload<>(&KQ_IM_WTimerWidget::slotCallTermed), Qt::UniqueConnection);
    connect(m_transferBtnB, &QPushButton::clicked, this, &KQ_IM_WAudioControlView::slotTransferTrigered);
    connect(m_keepBtn, &QPushButton::clicked, this, &KQ_IM_WAudioControlView::slotKeepTriggered);
    buildTransferMenu();
}

void KQ_IM_WAudioControlView::buildTransferMenu()
{
    auto* menu = new KQ_Common_Menu(m_transferBtnA);
    menu->setObjectName(QStringLiteral("m_transferMenu"));
    const auto add = [menu](const QString& text, int type) {
        QAction* action = menu->addAction(text);
        action->setProperty("ActionType", type);
        return action;
    };
    add(tr("咨询转接"), 1);
    add(tr("快速转接"), 2);
    add(tr("输入号码"), 1027);
    // The user's own other phones take a blind transfer; the entry's text is the number. The
    // account the call runs on is none of them.
    QStringList own;
    for (const QString& number : {m_ownContact.mobileNumber, m_ownContact.companyNumber, m_ownContact.otherNumber}) {
        if (!number.isEmpty() && number != m_ownContact.number && !own.contains(number))
            own << number;
    }
    if (!own.isEmpty())
        menu->addSeparator();
    for (const QString& number : own)
        add(number, 3);
    m_transferBtnA->setMenu(menu);
    connect(menu, &QMenu::triggered, this, &KQ_IM_WAudioControlView::slotTransferMenuTrigered);
}

QDialog* KQ_IM_WAudioControlView::transferDialog() const
{
    return m_transferDialog.data();
}

int KQ_IM_WAudioControlView::getBorderWidth() const
{
    const QSharedPointer<KQ_Model_UISetting> settings = KQ_Model_UISetting::getInstance();
    return settings ? settings->getBorderWidth() : 20;
}

bool KQ_IM_WAudioControlView::inMergedCall() const
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    return state && state->secondCallId != ZELQ_INVALID_ID && state->multiCall;
}

bool KQ_IM_WAudioControlView::recordingTarget(ZELQ_ULONG* callId) const
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state || inMergedCall())
        return false;
    *callId = state->callId;
    return true;
}

ZELQ_ULONG KQ_IM_WAudioControlView::recordingResultCallId() const
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state)
        return ZELQ_INVALID_ID;
    return inMergedCall() ? state->secondCallId : state->callId;
}

void KQ_IM_WAudioControlView::slotCallChanged() {}

void KQ_IM_WAudioControlView::slotCallingButtonClicked() {}

void KQ_IM_WAudioControlView::slotCall(ZELQ_ULONG callId)
{
    slotCallConnected(callId);
}

void KQ_IM_WAudioControlView::slotCallStateChanged()
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state)
        return;
    switch (state->callState) {
    case EN_CALL_STATE_CALLING:
        resetPanel();
        break;
    case EN_CALL_STATE_CONNECTED:
        slotCallConnected(state->callId);
        break;
    // The peer's hold and resume, shown as the video strip shows them.
    case EN_CALL_STATE_HELD:
        setPeerHeldLook(true);
        break;
    case EN_CALL_STATE_RESUMED:
        setPeerHeldLook(false);
        break;
    case EN_CALL_STATE_TERMINATED:
        slotCallTermed(state->endReason);
        break;
    default:
        break;
    }
}

void KQ_IM_WAudioControlView::setPeerHeldLook(bool held)
{
    if (!connectedOnce)
        return;
    if (held) {
        callingLabel->setText(tr("当前通话已被保持"));
        callingLabel->show();
        // Nothing is heard while the peer holds: the sound controls go until the call resumes.
        for (QWidget* w : {static_cast<QWidget*>(micButton), static_cast<QWidget*>(soundButton),
                           static_cast<QWidget*>(recordButton), static_cast<QWidget*>(dialButton)}) {
            if (w->isVisibleTo(this) && !m_hiddenByPeerHold.contains(w)) {
                m_hiddenByPeerHold.append(w);
                w->hide();
            }
        }
    } else {
        callingLabel->hide();
        for (const QPointer<QWidget>& w : std::as_const(m_hiddenByPeerHold)) {
            if (w)
                w->show();
        }
        m_hiddenByPeerHold.clear();
    }
}

void KQ_IM_WAudioControlView::slotCallConnected(ZELQ_ULONG callId)
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (connectedOnce) {
        // A further connect is the merged call taking over: the count starts again on it.
        if (state && state->multiCall && state->secondCallId != ZELQ_INVALID_ID) {
            timerWidget->startCounting(state->secondCallId);
            m_keepBtn->setCheckable(false);
            m_keepBtn->setChecked(false);
            m_keepBtn->setEnabled(false);
            m_keepBtn->setToolTip(tr("保持"));
        }
        return;
    }
    micButton->show();
    soundButton->show();
    dialButton->show();
    for (QWidget* w : {static_cast<QWidget*>(recordButton), static_cast<QWidget*>(m_keepBtn),
                       static_cast<QWidget*>(m_transferBtnA), static_cast<QWidget*>(m_mergeButton)})
        w->hide();
    callingGifLabel->hide();
    m_movie->stop();
    callingLabel->hide();
    reCallButton->hide();
    dialButton->setEnabled(true);
    if (!state)
        return;
    connectedOnce = true;
    netStatWidget->attachCall(callId);
    timerWidget->startCounting(callId);
    applyQssFile(QString::fromLatin1(kAudioControlStyleSheet), this);
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model) {
        debugLine(__func__, QStringLiteral("call state is null !"));
        return;
    }
    if (model->callKind(state->callId) == CALL_TYPE_AUDIO) {
        m_keepBtn->show();
        m_transferBtnA->show();
    }
    // No merge is offered: the panels cannot show a merged call as the one conference it is
    // (its members, one timer, ending it for everyone), so the button stays hidden.
    KQ_Model_CallState* m = model.data();
    connect(m, &KQ_Model_CallState::sigCallHeld, this, &KQ_IM_WAudioControlView::slotCallHeld, Qt::UniqueConnection);
    connect(m, &KQ_Model_CallState::sigCallUnHeld, this, &KQ_IM_WAudioControlView::slotCallUnHeld, Qt::UniqueConnection);
    connect(m, &KQ_Model_CallState::sigHoldFailed, this, &KQ_IM_WAudioControlView::slotHoldFailed, Qt::UniqueConnection);
    connectModelResults();
    if ((model->callFlags() & CALL_FLAG_TRANSFER) && (model->callFlags() & CALL_FLAG_CONSULT)) {
        debugLine(__func__, QStringLiteral("New call is transfer call !"));
        for (QWidget* w : {static_cast<QWidget*>(recordButton), static_cast<QWidget*>(m_keepBtn),
                           static_cast<QWidget*>(dialButton), static_cast<QWidget*>(m_transferBtnA),
                           static_cast<QWidget*>(m_mergeButton)})
            w->hide();
        m_transferBtnB->show();
    }
}

void KQ_IM_WAudioControlView::slotKeepTriggered()
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!state || !model || inMergedCall())
        return;
    const bool hold = m_keepBtn->isChecked();
    // The button follows the model's answer.
    m_keepBtn->setChecked(!hold);
    m_keepBtn->setEnabled(false);
    if (hold) {
        debugLine(__func__, QStringLiteral("will hold call !"));
        model->holdCall();
    } else {
        debugLine(__func__, QStringLiteral("will unhold call !"));
        model->unholdCall(state->callId);
    }
}

void KQ_IM_WAudioControlView::setHeldLook(bool held)
{
    for (QWidget* w : {static_cast<QWidget*>(micButton), static_cast<QWidget*>(soundButton),
                       static_cast<QWidget*>(recordButton), static_cast<QWidget*>(dialButton),
                       static_cast<QWidget*>(m_transferBtnA)})
        w->setEnabled(!held);
    m_keepBtn->setChecked(held);
    m_keepBtn->setToolTip(held ? tr("恢复") : tr("保持"));
}

void KQ_IM_WAudioControlView::slotCallHeld(KQ_CallInfoSP callInfo)
{
    m_keepBtn->setEnabled(true);
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (state && callInfo && callInfo->bValid && callInfo->dwCallId == state->callId)
        setHeldLook(true);
}

void KQ_IM_WAudioControlView::slotCallUnHeld(KQ_CallInfoSP callInfo)
{
    m_keepBtn->setEnabled(true);
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (state && callInfo && callInfo->bValid && callInfo->dwCallId == state->callId)
        setHeldLook(false);
}

void KQ_IM_WAudioControlView::slotHoldFailed(KQ_CallInfoSP callInfo)
{
    // The model has told the user; the button offers the request again, showing whether the
    // call is still held.
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state || (callInfo && callInfo->dwCallId != state->callId))
        return;
    if (!m_keepBtn->isCheckable() || inMergedCall())
        return;
    m_keepBtn->setEnabled(true);
    if (callInfo) {
        const bool held = (callInfo->iCallState & CALLINFO_STATE_HOLDING) != 0;
        m_keepBtn->setChecked(held);
        m_keepBtn->setToolTip(held ? tr("恢复") : tr("保持"));
    }
}

void KQ_IM_WAudioControlView::slotCallTermed(ZELQ_INT iStateCode)
{
    if (QMenu* menu = m_transferBtnA->menu())
        menu->hide();
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!state || !model)
        return;
    netStatWidget->closeDetail();
    switch (iStateCode) {
    case EN_CALL_END_NORMAL: {
        KQ_Model_CallState* m = model.data();
        disconnect(m, &KQ_Model_CallState::sigCallHeld, this, &KQ_IM_WAudioControlView::slotCallHeld);
        debugLine(__func__, QStringLiteral("disconnect KQ_Model_CallStateSP::sigCallHeld"));
        disconnect(m, &KQ_Model_CallState::sigCallUnHeld, this, &KQ_IM_WAudioControlView::slotCallUnHeld);
        debugLine(__func__, QStringLiteral("disconnect KQ_Model_CallStateSP::sigCallUnHeld"));
        disconnect(m, &KQ_Model_CallState::sigHoldFailed, this, &KQ_IM_WAudioControlView::slotHoldFailed);
        disconnectModelResults();
        if (m_transferDialog && m_transferDialog->isVisible()) {
            delete m_transferDialog;
            m_transferDialog = nullptr;
        }
        break;
    }
    case EN_CALL_END_BUSY:
        showEndReason(tr("对方正忙"));
        break;
    case EN_CALL_END_REJECTED:
        showEndReason(tr("对方已拒绝"));
        break;
    case EN_CALL_END_UNREACHABLE:
        showEndReason(tr("呼叫无法到达"));
        break;
    default:
        break;
    }
}

void KQ_IM_WAudioControlView::showEndReason(const QString& text)
{
    m_movie->stop();
    showEndLook(text, reCallButton,
                {m_keepBtn, m_mergeButton, m_transferBtnA, m_transferBtnB});
}

void KQ_IM_WAudioControlView::slotCloseAudio()
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    // Only an ended audio call still on display: a redial has set the media again.
    if (!state || state->mediaMode != 0 || state->lastMediaMode != 1)
        return;
    resetPanel();
    state->mediaMode = 0;
    state->callOrigin = 0;
    state->callId = ZELQ_INVALID_ID;
    state->callState = EN_CALL_STATE_IDLE;
    state->lastMediaMode = 0;
    if (state->windowMode == EN_WINDOW_MODE_CALL) {
        emit sigCloseIM();
    } else {
        state->emitCallStateChanged();
        state->emitControlStateChanged();
    }
}

void KQ_IM_WAudioControlView::slotReCall()
{
    reCallButton->hide();
    emit sigReCall();
}

void KQ_IM_WAudioControlView::slotMergeCalls()
{
    if (emit sigMergeCalls())
        m_mergeButton->setEnabled(false);
}

void KQ_IM_WAudioControlView::slotTransferTrigered()
{
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model)
        return;
    debugLine(__func__, QStringLiteral("will call KQ_Model_CallStateSP::normalTransferCall() !"));
    model->normalTransferCall();
}

void KQ_IM_WAudioControlView::transferAudioCall(int type, QString number, QString account)
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state || number == state->number)
        return;
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model)
        return;
    debugLine(__func__, QStringLiteral("will call KQ_Model_CallStateSP::transferCall !"));
    model->transferCall(type, number, account);
}

void KQ_IM_WAudioControlView::slotTransferMenuTrigered(QAction* action)
{
    if (!action)
        return;
    bool isNumber = false;
    const int type = action->property("ActionType").toInt(&isNumber);
    if (!isNumber)
        return;
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM"));
    if (!KQ_Model_CallState::getInstance() || !state || !im)
        return;
    switch (type) {
    case 3:
        // The target is the user's own: the account of the transfer is the user's, as for a typed
        // number, not the peer's (which the call-state model refuses as the call itself).
        if (!action->text().isEmpty())
            transferAudioCall(2, action->text(), m_ownContact.number);
        break;
    case 1027:
        if (!m_transferDialog) {
            auto* dialog = new KQ_Common_WInputTextDlg(getBorderWidth(), tr("输入您要呼叫的号码"), QString());
            m_transferDialog = dialog;
            connect(dialog, &QDialog::finished, this, &KQ_IM_WAudioControlView::slotHandDlgFinished, Qt::QueuedConnection);
        }
        m_transferDialog->show();
        break;
    case 1:
    case 2:
        if (m_transferDialog) {
            m_transferDialog->show();
            break;
        }
        {
            QDialog* dialog = nullptr;
            QMetaObject::invokeMethod(im.data(), "sigTransferEtpContact", Qt::DirectConnection,
                                      Q_RETURN_ARG(QDialog*, dialog), Q_ARG(int, type));
            m_transferDialog = dialog;
            if (dialog) {
                connect(dialog, &QDialog::finished, this, &KQ_IM_WAudioControlView::slotFinished, Qt::QueuedConnection);
                dialog->show();
            }
        }
        break;
    default:
        break;
    }
}

void KQ_IM_WAudioControlView::slotHandDlgFinished(int finished)
{
    if (!m_transferDialog)
        return;
    if (finished == 1) {
        if (auto* input = qobject_cast<KQ_Common_WInputTextDlg*>(m_transferDialog.data()))
            transferAudioCall(2, input->text(), m_ownContact.number);
    }
    m_transferDialog->deleteLater();
    m_transferDialog = nullptr;
}

void KQ_IM_WAudioControlView::slotFinished(int result)
{
    if (!m_transferDialog)
        return;
    if (result == 1) {
        int transferType = 0;
        KQ_Model_EtpContactData record;
        bool chosen = false;
        QMetaObject::invokeMethod(m_transferDialog.data(), "slotTransferRowData", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, chosen), Q_ARG(int&, transferType),
                                  Q_ARG(KQ_Model_EtpContactData&, record));
        if (chosen) {
            const XS_ContactData& c = record.contactData;
            QString number;
            if (record.primaryChosen && !c.number.isEmpty())
                number = c.number;
            else if (record.mobileChosen && !c.mobileNumber.isEmpty())
                number = c.mobileNumber;
            else if (record.companyChosen && !c.companyNumber.isEmpty())
                number = c.companyNumber;
            else if (record.otherChosen && !c.otherNumber.isEmpty())
                number = c.otherNumber;
            else
                debugLine(__func__, QStringLiteral("no call number is selected !"));
            if (!number.isEmpty())
                transferAudioCall(transferType, number, c.number);
            else
                debugLine(__func__, QStringLiteral("no call number is  fixed! Won't make audio call !"));
        }
    }
    m_transferDialog->deleteLater();
    m_transferDialog = nullptr;
}
