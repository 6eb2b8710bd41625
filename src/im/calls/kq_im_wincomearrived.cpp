/*
 * Builds, fills and drives a pop-up that stays on top while a call rings. fill() picks one of
 * three looks: a call waiting behind another, a conference, or a one-to-one call; a ringing call
 * can still turn into a waiting one later. The user's choice leaves as a signal carrying the call
 * id. For a waiting call, accepting first asks the call-state model to hold or end the other call,
 * and the model's signal then resumes the answer. Only the id is stored, so the call object is
 * looked up again where it is needed.
 */
#include "kq_im_wincomearrived.h"

#include "kq_common_functions.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_model_callstate.h"
#include "xs_call.h"
#include "xs_im.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const DefaultAvatar = ":/image/global/a-pi-smallavanta-contact-01.png";
// What a conference's subject carries before the id of the chat the conference belongs to.
const QLatin1String ChatMarker("0fxx1grr2");

// The result is null without a call service. waitBehind() and formattedCaller() test for that; the
// fill functions run from fill() rely on the check made there.
XS_CallCallSP callOf(ZELQ_ULONG callId)
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    return service ? service->getCall(callId) : XS_CallCallSP();
}

QLabel* plainLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Names, departments and subjects come from other users and the server.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The object name lets a style sheet address the button by its #name selector.
QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

// The order matters: the texts and connections need the widgets made by initUi(), and fill() comes
// last because it shows and hides rows and then fixes the dialog's size from the layout.
KQ_IM_WIncomeArrived::KQ_IM_WIncomeArrived(ZELQ_ULONG callId, QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowStaysOnTopHint)
    , m_callId(callId)
{
    setObjectName(QStringLiteral("KQ_IM_WIncomeArrived"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wincomearrived.qss")));
    initUi();
    retranslateUi();
    initConnections();
    fill();
    // The dialog itself asks for the focus; the keys that reach it are handled in keyPressEvent().
    setFocus(Qt::OtherFocusReason);
}

KQ_IM_WIncomeArrived::~KQ_IM_WIncomeArrived() = default;

// "100@host" becomes "sip:100@host". "sip:100@host" already has a colon and "100" has no @, so
// both come back unchanged.
QString KQ_IM_WIncomeArrived::normalisedNumber(const QString& peerNumber)
{
    if (!peerNumber.contains(QLatin1Char(':')) && peerNumber.contains(QLatin1Char('@')))
        return QStringLiteral("sip:") + peerNumber;
    return peerNumber;
}

void KQ_IM_WIncomeArrived::initUi()
{
    m_labelIcon = new QLabel(this);
    m_labelIcon->setObjectName(QStringLiteral("m_labelIcon"));
    m_labelIcon->setScaledContents(true);
    // The presence mark belongs to no layout because it overlaps the avatar. This position holds
    // only until eventFilter() places the mark at the avatar's first move or resize.
    m_labelUserStatus = new QLabel(this);
    m_labelUserStatus->setObjectName(QStringLiteral("m_labelUserStatus"));
    m_labelUserStatus->move(60, 30);
    m_labelUserName = plainLabel(this, "m_labelUserName");
    m_labelDepartMent = plainLabel(this, "m_labelDepartMent");
    m_btnClose = button(this, "m_btnClose");
    // The two lines are buttons without a click handler. NoFocus keeps the Tab key from stopping
    // at them.
    m_btnLineUp = button(this, "m_btnLineUp");
    m_btnLineUp->setFocusPolicy(Qt::NoFocus);
    m_btnLineDown = button(this, "m_btnLineDown");
    m_btnLineDown->setFocusPolicy(Qt::NoFocus);
    m_labelIconVideo = new QLabel(this);
    m_labelIconVideo->setObjectName(QStringLiteral("m_labelIconVideo"));
    m_labelIconVideo->setAlignment(Qt::AlignCenter);
    m_radioKeeping = new QRadioButton(this);
    m_radioKeeping->setObjectName(QStringLiteral("m_radioKeeping"));
    m_radioHangUp = new QRadioButton(this);
    m_radioHangUp->setObjectName(QStringLiteral("m_radioHangUp"));
    m_btnAccept = button(this, "m_btnAccept");
    m_btnRefuse = button(this, "m_btnRefuse");
    m_btnMeetingvideo = button(this, "m_btnMeetingvideo");
    m_btnMeetingaudio = button(this, "m_btnMeetingaudio");
    m_btnMeetingRefuse = button(this, "m_btnMeetingRefuse");

    auto* avatarColumn = new QVBoxLayout;
    avatarColumn->setContentsMargins(0, 15, 10, 5);
    avatarColumn->addWidget(m_labelIcon);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setContentsMargins(0, 0, 0, 5);
    nameColumn->addSpacing(8);
    nameColumn->addWidget(m_labelUserName);
    nameColumn->addWidget(m_labelDepartMent);
    auto* closeColumn = new QVBoxLayout;
    closeColumn->setContentsMargins(0, 4, 4, 0);
    closeColumn->addWidget(m_btnClose);
    closeColumn->addSpacing(35);
    auto* callerRow = new QHBoxLayout;
    callerRow->setContentsMargins(11, 0, 0, 0);
    callerRow->setSpacing(0);
    callerRow->addLayout(avatarColumn);
    callerRow->addLayout(nameColumn, 1);
    callerRow->addLayout(closeColumn);

    // The video mark takes a row of its own between the two lines, centred and only as wide as its
    // text, so that the mark drawn at its left stays beside the text.
    auto* videoRow = new QHBoxLayout;
    videoRow->addStretch(1);
    videoRow->addWidget(m_labelIconVideo);
    videoRow->addStretch(1);
    auto* choiceBlock = new QVBoxLayout;
    choiceBlock->setContentsMargins(11, 4, 11, 4);
    choiceBlock->addWidget(m_radioKeeping);
    choiceBlock->addWidget(m_radioHangUp);
    choiceBlock->addLayout(videoRow);

    auto* lowerLine = new QVBoxLayout;
    lowerLine->setContentsMargins(0, 0, 0, 5);
    lowerLine->addWidget(m_btnLineDown);

    auto* answerRow = new QHBoxLayout;
    answerRow->setContentsMargins(11, 0, 11, 5);
    answerRow->addWidget(m_btnAccept);
    answerRow->addWidget(m_btnRefuse);
    auto* conferenceRow = new QHBoxLayout;
    conferenceRow->setContentsMargins(11, 0, 11, 5);
    conferenceRow->addWidget(m_btnMeetingvideo);
    conferenceRow->addWidget(m_btnMeetingaudio);
    conferenceRow->addWidget(m_btnMeetingRefuse);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(0);
    main->setAlignment(Qt::AlignCenter);
    main->addLayout(callerRow);
    main->addWidget(m_btnLineUp);
    main->addLayout(choiceBlock);
    main->addLayout(lowerLine);
    main->addLayout(answerRow);
    main->addLayout(conferenceRow);

    // Widgets created later lie above earlier siblings, so the mark is raised to stay in front.
    m_labelUserStatus->raise();
    m_labelIcon->installEventFilter(this);
    // What stays visible is the look of a one-to-one voice call. The fill functions show the other
    // rows as needed, so a row added here for a special case has to start hidden too.
    m_btnLineUp->hide();
    m_labelIconVideo->hide();
    m_radioKeeping->hide();
    m_radioHangUp->hide();
    m_btnMeetingvideo->hide();
    m_btnMeetingaudio->hide();
    m_btnMeetingRefuse->hide();
}

void KQ_IM_WIncomeArrived::retranslateUi()
{
    m_labelIconVideo->setText(QStringLiteral("      ") + tr("视频"));
    m_radioKeeping->setText(tr("保持当前通话并接听"));
    m_radioHangUp->setText(tr("挂断当前通话并接听"));
    m_btnAccept->setText(tr("接听"));
    m_btnRefuse->setText(tr("拒绝"));
    m_btnMeetingvideo->setText(tr("视频接听"));
    m_btnMeetingaudio->setText(tr("音频接听"));
    m_btnMeetingRefuse->setText(tr("拒绝"));
}

void KQ_IM_WIncomeArrived::initConnections()
{
    connect(m_btnAccept, &QPushButton::clicked, this, &KQ_IM_WIncomeArrived::slotAcceptButtonClicked);
    connect(m_btnMeetingvideo, &QPushButton::clicked, this, &KQ_IM_WIncomeArrived::slotAcceptButtonClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_IM_WIncomeArrived::slotRefuseButtonClicked);
    connect(m_btnRefuse, &QPushButton::clicked, this, &KQ_IM_WIncomeArrived::slotRefuseButtonClicked);
    connect(m_btnMeetingRefuse, &QPushButton::clicked, this, &KQ_IM_WIncomeArrived::slotRefuseButtonClicked);
    // Answering a conference with audio only has a slot and signal of its own, while the video
    // button shares the path of the plain accept button.
    connect(m_btnMeetingaudio, &QPushButton::clicked, this, &KQ_IM_WIncomeArrived::slotAcceptaudioButtonClicked);
}

// The label is set to plain text, but a Qt tool tip detects rich text by itself, so the name goes
// through htmlToolTip() instead of being passed as it came.
void KQ_IM_WIncomeArrived::setUserName(const QString& name)
{
    m_labelUserName->setText(name);
    m_labelUserName->setToolTip(htmlToolTip(name));
}

void KQ_IM_WIncomeArrived::setDepartment(const QString& department)
{
    m_labelDepartMent->setText(department);
    m_labelDepartMent->setToolTip(htmlToolTip(department));
}

// Decides once, from the model's state at this moment, whether the call has to wait. Without the
// call or the contact service it leaves the labels empty and makes no connections.
void KQ_IM_WIncomeArrived::fill()
{
    const XS_CallCallSP call = callOf(m_callId);
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!call || !contacts)
        return;
    // This overload reports the end of the announced call itself and closes the dialog. The one
    // taking a KQ_CallInfoSP serves the waiting-call step and concerns the other call, so
    // qOverload has to name the one meant.
    connect(call.data(), qOverload<ZELQ_INT>(&XS_CallCall::sigCallTermed), this, qOverload<ZELQ_INT>(&KQ_IM_WIncomeArrived::slotCallTermed));
    connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_IM_WIncomeArrived::slotContactInfoGetRst,
            Qt::QueuedConnection);
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    const KQ_CallInfoSP current = model ? model->currentCallInfo() : KQ_CallInfoSP();
    // With call 7 arriving while call 5 is current and valid, the call waits. If 5 is an audio
    // call it can also be held; if it is of another type, fillWaiting() offers hanging up alone.
    m_waitingCall = current && current->bValid && current->dwCallId != call->getCallId();
    m_canHoldOther = m_waitingCall && current->iCallType == CALL_TYPE_AUDIO;
    // The user's own call still ringing is another call too: answering this one ends it, so that
    // the two do not both go on.
    if (!m_waitingCall && model) {
        const KQ_CallInfoSP ringing = model->placedCallRinging();
        m_waitingCall = ringing && ringing->dwCallId != call->getCallId();
    }
    // Nor may a call the user answers while this one rings go on beside it.
    if (!m_waitingCall && model)
        connect(model.data(), &KQ_Model_CallState::sigCallConnected, this, [this](KQ_CallInfoSP other) { waitBehind(other); });
    // A chat's conference calls in as a group call of that conference: it is announced as the
    // conference it is, not as a personal call of whoever rang.
    m_conferenceCall = call->isMeetingCall() != 0 || (call->isGroupCall() != 0 && !call->getConfId().isEmpty());
    const QString number = normalisedNumber(call->getPeerNumber());
    // Waiting is tested before the conference: a conference that arrives during another call needs
    // the hold or hang-up choice more than its own video and audio buttons.
    if (m_waitingCall)
        fillWaiting(number);
    else if (m_conferenceCall)
        fillConference(number);
    else
        fillOneToOne(number);
}

// Later sources override earlier ones: the number, then the contact's name, then the name sent
// with the call, then the user's remark. A caller with contact name "A", call name "B" and remark
// "C" is shown as "C"; without the remark, as "B".
void KQ_IM_WIncomeArrived::fillOneToOne(const QString& number)
{
    const XS_CallCallSP call = callOf(m_callId);
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    contacts->getContactInfo(number, peerContact);
    QString shown = number;
    if (!peerContact.name.isEmpty())
        shown = peerContact.name;
    if (!call->getPeerName().isEmpty())
        shown = call->getPeerName();
    const QString remark = showCallerPresence(number);
    if (!remark.isEmpty())
        shown = remark;
    setUserName(stripTelPrefix(shown));
    setDepartment(peerContact.department);
    const bool video = call->getCallStatus() == 1;
    m_btnLineUp->setVisible(video);
    m_labelIconVideo->setVisible(video);
    m_radioKeeping->hide();
    m_radioHangUp->hide();
    // The video row needs the taller dialog. setLayoutSize() runs after the rows are shown or
    // hidden, because it measures the layout as it then stands.
    setLayoutSize(video ? 240 : 100);
}

// Uses peerContact, so getContactInfo() has to run first. When that gave no number, the presence
// is looked up by the caller's number instead.
QString KQ_IM_WIncomeArrived::showCallerPresence(const QString& number)
{
    QString remark;
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    const QString key = peerContact.number.isEmpty() ? number : peerContact.number;
    if (const XS_PresContactPresenceSP pres = presence ? presence->getPresence(key) : XS_PresContactPresenceSP()) {
        const XS_PresData data = pres->getData();
        remark = data.remarkName;
        // waitBehind() can lead here a second time for the same call; UniqueConnection keeps one
        // change from being handled twice.
        connect(pres.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_IM_WIncomeArrived::slotPresInfoChanged,
                Qt::UniqueConnection);
        // The signal tells only of later changes, so the present state is applied by a direct
        // call.
        slotPresInfoChanged(data);
    } else {
        m_labelIcon->setPixmap(QPixmap(QLatin1String(DefaultAvatar)));
    }
    m_labelUserStatus->setVisible(peerContact.id != ZELQ_INVALID_ID);
    return remark;
}

// When the formatted text still holds an @, it is an address rather than a name, and the name sent
// with the call is preferred if there is one.
QString KQ_IM_WIncomeArrived::formattedCaller(const QString& number) const
{
    const XS_CallCallSP call = callOf(m_callId);
    const QString formatted = contactServiceFormat(number, peerContact.name);
    if (formatted.contains(QLatin1Char('@')) && call && !call->getPeerName().isEmpty())
        return call->getPeerName();
    return formatted;
}

// The title comes from the chat of the conference id for a group call, otherwise from the subject.
// A subject without the marker is itself the title; with the marker, the rest of it is the id of a
// chat whose name is used. If no chat is found, the title shows its prefix alone.
void KQ_IM_WIncomeArrived::fillConference(const QString& number)
{
    const XS_CallCallSP call = callOf(m_callId);
    XS_ContactFactory::getService()->getContactInfo(number, peerContact);
    const QString creator = formattedCaller(number);
    const XS_ImServiceSP im = XS_ImFactory::getService();
    QString name;
    bool found = false;
    if (!call->getConfId().isEmpty() && call->isGroupCall() != 0) {
        if (const XS_ImUnifiedChatSP chat = im ? im->getConfChat(call->getConfId()) : XS_ImUnifiedChatSP()) {
            name = chat->getName();
            found = true;
        }
    } else if (const QString subject = call->getSubject(); !subject.isEmpty()) {
        const int at = subject.indexOf(ChatMarker);
        if (at >= 0) {
            // For the subject "0fxx1grr2abc" the marker is found at 0 and is 9 characters long, so
            // the chat id is "abc".
            const QString chatId = subject.mid(at + ChatMarker.size());
            if (const XS_ImUnifiedChatSP chat = im ? im->getConfChat(chatId) : XS_ImUnifiedChatSP()) {
                name = chat->getName();
                found = true;
            }
        } else {
            name = subject;
            found = true;
        }
    }
    // The call gets a meeting name only when one was found, so the empty default is never passed
    // on as the result of a failed lookup.
    if (found)
        call->moveToMeeting(name);
    setUserName(tr("会议名：") + name);
    setDepartment(tr("创建者：") + creator);
    m_conferenceCall = true;
    m_labelUserStatus->hide();
    if (call->isVideo() != 0) {
        m_labelIcon->setPixmap(QPixmap(QStringLiteral(":/image/meeting/m-meeting-list-video-b.png")));
        m_btnLineUp->show();
        m_labelIconVideo->show();
        // A video conference replaces the accept and refuse pair with three buttons. waitBehind()
        // has to undo exactly this when the conference becomes a waiting call.
        m_btnAccept->hide();
        m_btnRefuse->hide();
        m_btnMeetingvideo->show();
        m_btnMeetingaudio->show();
        m_btnMeetingRefuse->show();
    } else {
        m_labelIcon->setPixmap(QPixmap(QStringLiteral(":/image/meeting/m-meeting-list-voice-b.png")));
        m_btnLineUp->hide();
        m_labelIconVideo->hide();
    }
    m_radioKeeping->hide();
    m_radioHangUp->hide();
    setLayoutSize(call->isVideo() != 0 ? 240 : 100);
}

// Serves both a call that waits from the start and one that waitBehind() turns into a waiting
// call, so it sets afresh what an earlier look may have left, such as the avatar and the video
// mark.
void KQ_IM_WIncomeArrived::fillWaiting(const QString& number)
{
    const XS_CallCallSP call = callOf(m_callId);
    XS_ContactFactory::getService()->getContactInfo(number, peerContact);
    setUserName(stripTelPrefix(formattedCaller(number)));
    setDepartment(peerContact.department);
    // The second caller is shown as whole as a single call's: avatar, presence and whether it
    // is a video call, since holding or hanging up the running call is chosen for it.
    if (!m_conferenceCall) {
        showCallerPresence(number);
        m_labelIconVideo->setVisible(call->getCallStatus() == 1);
    } else {
        m_labelUserStatus->hide();
        m_labelIcon->setPixmap(QPixmap(call->isVideo() != 0 ? QStringLiteral(":/image/meeting/m-meeting-list-video-b.png")
                                                            : QStringLiteral(":/image/meeting/m-meeting-list-voice-b.png")));
        m_labelIconVideo->setVisible(call->isVideo() != 0);
    }
    m_btnLineUp->show();
    m_radioHangUp->show();
    // A call that cannot be held (one still ringing, a video call): ending it is the one choice.
    if (call->isMeetingCall() == 0 && m_canHoldOther) {
        m_radioKeeping->show();
        m_radioKeeping->setChecked(true);
        setLayoutSize(210);
    } else {
        m_radioKeeping->hide();
        setLayoutSize(175);
    }
    // Hanging the current call up is the preselected choice.
    m_radioHangUp->setChecked(true);
}

// Runs whenever a call connects while this one rings. The announced call's own connection is
// ignored by its id, and once the call waits, further connections change nothing.
void KQ_IM_WIncomeArrived::waitBehind(const KQ_CallInfoSP& other)
{
    const XS_CallCallSP call = callOf(m_callId);
    if (m_waitingCall || !call || !other || other->dwCallId == m_callId)
        return;
    m_waitingCall = true;
    m_canHoldOther = other->iCallType == CALL_TYPE_AUDIO;
    // Answered with the plain buttons, which take the waiting-call step first.
    m_btnMeetingvideo->hide();
    m_btnMeetingaudio->hide();
    m_btnMeetingRefuse->hide();
    m_btnAccept->show();
    m_btnRefuse->show();
    fillWaiting(normalisedNumber(call->getPeerNumber()));
    // Taller now: the stack of notices is placed again, so that none runs past the screen.
    if (isVisible())
        KQ_Common_NotifyWidgetMgr::getInstance()->layoutWidgets();
}

// The values 0, 1 and 2 become online, busy and away; any other value counts as offline. A picture
// that cannot be loaded gives a null pixmap, and the default avatar takes its place.
void KQ_IM_WIncomeArrived::slotPresInfoChanged(XS_PresData data)
{
    const QPixmap avatar(data.avatarPath);
    if (avatar.isNull())
        m_labelIcon->setPixmap(QPixmap(QLatin1String(DefaultAvatar)));
    else
        m_labelIcon->setPixmap(makeRoundPixmap(avatar));
    const char* status = "offline";
    switch (data.status) {
    case 0:
        status = "online";
        break;
    case 1:
        status = "busy";
        break;
    case 2:
        status = "away";
        break;
    default:
        break;
    }
    m_labelUserStatus->setProperty("STATUS", QLatin1String(status));
    // The property selectors apply once the sheet is set again.
    m_labelUserStatus->setStyleSheet(styleSheet());
}

// Answers for other accounts arrive here as well. With "100" as the contact's number, "100" and
// "sip:100" are accepted and "200" is dropped. An empty name or department in the answer leaves
// the text already shown.
void KQ_IM_WIncomeArrived::slotContactInfoGetRst(QString account, XS_ContactData data)
{
    const QString primary = peerContact.number;
    if (account != primary && account != QStringLiteral("sip:") + primary)
        return;
    peerContact = data;
    if (!data.name.isEmpty())
        setUserName(stripTelPrefix(data.name));
    if (!data.department.isEmpty())
        setDepartment(data.department);
}

void KQ_IM_WIncomeArrived::slotSetVideoPrompt()
{
    m_btnLineUp->show();
    m_labelIconVideo->show();
    setLayoutSize(240);
}

// With 100 asked for and a layout hint of 130, the dialog becomes 130 high; with a hint of 90 it
// stays at 100. Polishing first makes the style sheet's sizes count, and invalidating drops a hint
// cached before rows were shown or hidden.
void KQ_IM_WIncomeArrived::setLayoutSize(int height)
{
    // The layout's height is the least: rows that the style sheet makes taller than the height
    // allows grow the dialog instead of squeezing the caller's name and department away.
    ensurePolished();
    layout()->invalidate();
    setFixedSize(300, qMax(height, layout()->sizeHint().height()));
}

bool KQ_IM_WIncomeArrived::eventFilter(QObject* watched, QEvent* event)
{
    // The presence mark sits on the lower right of the round avatar, wherever the layout puts it.
    if (watched == m_labelIcon && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        const QRect avatar = m_labelIcon->geometry();
        const QSize mark = m_labelUserStatus->sizeHint().expandedTo(m_labelUserStatus->minimumSize());
        // The point of the circle at 45 degrees below right of its centre.
        const QPoint onCircle = avatar.center() + QPoint(avatar.width(), avatar.height()) * 0.354;
        m_labelUserStatus->setGeometry(QRect(QPoint(0, 0), mark).translated(onCircle - QPoint(mark.width() / 2, mark.height() / 2)));
        m_labelUserStatus->raise();
    }
    // The event is passed on, so the label still handles its own move or resize.
    return KQ_Common_QssDialog::eventFilter(watched, event);
}

void KQ_IM_WIncomeArrived::acceptNow()
{
    // Emitted before the flag is cleared, so that a directly connected slot still reads
    // isConferenceCall() as the call was announced.
    emit sigAcceptCall(m_callId);
    m_conferenceCall = false;
    closeAccepted();
}

void KQ_IM_WIncomeArrived::closeAccepted()
{
    // done() only hides the dialog; the close that follows lets its owner delete it.
    done(QDialog::Accepted);
    close();
}

// True means that nothing stands in the way and the caller may answer at once. After false,
// slotCallHeld() or slotCallTermed() carries on when the model reports back.
bool KQ_IM_WIncomeArrived::waitingCallStep()
{
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model)
        return true;
    const KQ_CallInfoSP current = otherCall(model.data());
    if (!current)
        return true;
    if (m_radioKeeping->isChecked()) {
        // The state is tested as a bit here. A call already on hold needs no request, and waiting
        // for a signal about it could leave the answer pending.
        if ((current->iCallState & CALLINFO_STATE_HOLDING) != 0)
            return true;
        // Connected before the request, so that an answer the model gives during holdCall() is not
        // missed. The same order is kept for hanging up.
        connect(model.data(), &KQ_Model_CallState::sigCallHeld, this, &KQ_IM_WIncomeArrived::slotCallHeld, Qt::UniqueConnection);
        model->holdCall();
        return false;
    }
    if (m_radioHangUp->isChecked()) {
        connect(model.data(), &KQ_Model_CallState::sigCallTermed, this, qOverload<KQ_CallInfoSP>(&KQ_IM_WIncomeArrived::slotCallTermed),
                Qt::UniqueConnection);
        model->hangUp(current->dwCallId);
        return false;
    }
    return true;
}

void KQ_IM_WIncomeArrived::slotAcceptButtonClicked()
{
    if (m_waitingCall) {
        // Cleared before the step, so that another click does not start a second hold or hang-up
        // request.
        m_waitingCall = false;
        if (!waitingCallStep())
            return;
    }
    acceptNow();
}

// The model's signals may concern any call, so the model's state decides rather than the info
// passed with the signal. If the other call still stands, false is returned and the connections
// stay for the next signal.
bool KQ_IM_WIncomeArrived::currentCallGone(bool heldCounts)
{
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model) {
        slotRefuseButtonClicked();
        return false;
    }
    // A hold waits while the current call still talks (the hold did not happen); a hang-up waits
    // while any current call, or the user's own ringing call, remains.
    const KQ_CallInfoSP current = heldCounts ? model->currentCallInfo() : otherCall(model.data());
    const bool live = current && current->bValid;
    if (live && (!heldCounts || current->iCallState == CALLINFO_STATE_CONNECTED))
        return false;
    // Drops every connection from the model to this dialog, including the one that leads to
    // waitBehind(), so that no later signal answers the call again or changes the look.
    disconnect(model.data(), nullptr, this, nullptr);
    return true;
}

// The current call goes before the one still ringing. After the first has ended, a ringing one may
// therefore still be found, and the hang-up path keeps waiting.
KQ_CallInfoSP KQ_IM_WIncomeArrived::otherCall(KQ_Model_CallState* model) const
{
    const KQ_CallInfoSP current = model->currentCallInfo();
    if (current && current->bValid)
        return current;
    const KQ_CallInfoSP ringing = model->placedCallRinging();
    return ringing && ringing->dwCallId != m_callId ? ringing : KQ_CallInfoSP();
}

void KQ_IM_WIncomeArrived::slotCallHeld(KQ_CallInfoSP info)
{
    Q_UNUSED(info)
    if (currentCallGone(true))
        acceptNow();
}

// Resumes the answer once no other call is left. Unlike acceptNow(), it leaves m_conferenceCall as
// it is.
void KQ_IM_WIncomeArrived::slotCallTermed(KQ_CallInfoSP info)
{
    Q_UNUSED(info)
    if (!currentCallGone(false))
        return;
    emit sigAcceptCall(m_callId);
    closeAccepted();
}

// Reached from the close button, from both refuse buttons and, when the model is gone, from
// currentCallGone(). The rejection carries an empty text.
void KQ_IM_WIncomeArrived::slotRefuseButtonClicked()
{
    emit sigRejectCall(m_callId, QString());
    m_conferenceCall = false;
    close();
}

// Takes no waiting-call step. It needs none, because its button is shown only by fillConference()
// and waitBehind() hides it again.
void KQ_IM_WIncomeArrived::slotAcceptaudioButtonClicked()
{
    emit sigAcceptMeetingCall(m_callId);
    m_conferenceCall = false;
    closeAccepted();
}

// The announced call is already over, so the dialog closes without emitting a rejection.
void KQ_IM_WIncomeArrived::slotCallTermed(ZELQ_INT reason)
{
    Q_UNUSED(reason)
    close();
}

// Return and Enter take the same path as the accept button, waiting-call step included. QDialog's
// own handler would close the dialog on Escape, so it is not called.
void KQ_IM_WIncomeArrived::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        slotAcceptButtonClicked();
        return;
    }
    // Escape and every other key leave the dialog as it is.
    event->ignore();
}
