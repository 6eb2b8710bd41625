/*
 * Runs the call bar of the full-screen video, using the shared panel with a control state handed
 * over at construction instead of one found through the parent. It starts in the calling look;
 * slotCallSuccessfully switches it to the connected look and connects the model's results, and
 * resetForCall rebuilds it. Mute and volume use the id in the control state, recording the id kept
 * in m_callId.
 */
#include "kq_im_wfullvideocontrol.h"

#include "kq_common_functions.h"
#include "kq_im_controlstate.h"
#include "kq_im_peername.h"
#include "kq_im_wnetstatwidget.h"
#include "kq_im_wsoundbuttonandslider.h"
#include "kq_im_wtimerwidget.h"

#include <QBoxLayout>
#include <QCursor>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

KQ_IM_WFullVideoControl::KQ_IM_WFullVideoControl(QSharedPointer<KQ_IM_ControlState> state, QWidget* parent)
    : KQ_IM_WCallPanel(parent, "fullVideoControl")
    , m_state(state)
{
    setObjectName(QStringLiteral("KQ_IM_WFullVideoControl"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The base constructor creates no controls, and a virtual call there would not reach this
    // class, so the build is started here.
    initUi();
}

KQ_IM_WFullVideoControl::~KQ_IM_WFullVideoControl() = default;

QSharedPointer<KQ_IM_ControlState> KQ_IM_WFullVideoControl::controlState() const
{
    return m_state;
}

bool KQ_IM_WFullVideoControl::recordingTarget(ZELQ_ULONG* callId) const
{
    *callId = m_callId;
    return true;
}

ZELQ_ULONG KQ_IM_WFullVideoControl::recordingResultCallId() const
{
    return m_callId;
}

void KQ_IM_WFullVideoControl::initUi()
{
    createCommonChildren();
    m_spacer = newSpacer();
    QBoxLayout* row = newRowLayout();
    for (QWidget* w : {static_cast<QWidget*>(callingGifLabel), static_cast<QWidget*>(missCallLabel),
                       static_cast<QWidget*>(micButton), static_cast<QWidget*>(soundButton),
                       static_cast<QWidget*>(recordButton), static_cast<QWidget*>(dialButton),
                       static_cast<QWidget*>(callingLabel), m_spacer, static_cast<QWidget*>(timerWidget),
                       static_cast<QWidget*>(netStatWidget), static_cast<QWidget*>(hangupButton)})
        row->addWidget(w);
    // Made on each build, because a rebuild replaces the button and its connections go with it.
    connect(dialButton, &QPushButton::clicked, this, &KQ_IM_WFullVideoControl::sigDialBtnClick);
}

// The id passed in is not used; m_callId gets its value when slotCallSuccessfully runs.
void KQ_IM_WFullVideoControl::resetForCall(ZELQ_ULONG)
{
    resetPanel();
}

int KQ_IM_WFullVideoControl::dialButtonX() const
{
    return dialButton->x();
}

bool KQ_IM_WFullVideoControl::isCursorOnDialButton() const
{
    if (!isVisible() || !dialButton->isVisible())
        return false;
    const QRect r(dialButton->mapToGlobal(QPoint(0, 0)), dialButton->size());
    const QPoint p = QCursor::pos();
    // The border pixels do not count: for a button at x 100 and 30 wide, right() is 129, so x from
    // 101 to 128 is inside.
    return p.x() > r.left() && p.x() < r.right() && p.y() > r.top() && p.y() < r.bottom();
}

void KQ_IM_WFullVideoControl::uncheckDialButton()
{
    // setChecked does not emit clicked, so sigDialBtnClick is not sent.
    dialButton->setChecked(false);
}

void KQ_IM_WFullVideoControl::slotCallSuccessfully(ulong callId)
{
    if (m_state) {
        const QString name = peerDisplayName(*m_state);
        if (name.isEmpty())
            return;
        const QString text = tr("你正在和%1视频通话").arg(name);
        // The label gets the text shortened by elideTitleText, the tooltip is made from the whole
        // sentence.
        callingLabel->setText(elideTitleText(text, 200));
        callingLabel->setToolTip(htmlToolTip(text));
    }
    callingGifLabel->hide();
    m_movie->stop();
    dialButton->show();
    dialButton->setEnabled(true);
    recordButton->hide();
    micButton->show();
    soundButton->show();
    netStatWidget->attachCall(ZELQ_ULONG(callId));
    timerWidget->startCounting(ZELQ_ULONG(callId));
    // Set before the results are connected, since the record button follows results for this id.
    m_callId = ZELQ_ULONG(callId);
    connectModelResults();
}

void KQ_IM_WFullVideoControl::slotCallTermed(ZELQ_INT termCode)
{
    // After any other code the results stay connected; the unique connections keep the next call
    // from doubling them.
    if (termCode == 0)
        disconnectModelResults();
}
