/*
 * Shows one conference, or one call without a conference, as a subject, a list of people and two
 * buttons. Nothing displayed is cached: refresh() rebuilds it from the meeting store or the call
 * service, at construction and whenever a participant of this conference changes. Leave hangs up
 * the user's calls and End asks the meeting service, so closing normally follows from a signal:
 * conference ended, conference left, or call terminated where there is no conference. Closing also
 * deletes the window, so holders need a guarded pointer.
 */
#include "kq_localconferencewindow.h"

#include "xs_call.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localimstore.h"
#include "xs_localmeetingstore.h"
#include "xs_meeting.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The chat window (free, or the merged window showing it) whose chat has that id; null when none
// is shown. The chat windows live in a module above this one: found by class and asked by name.
QWidget* shownChatWindowOf(const QString& chatId)
{
    // Without this test an empty id would match a chat that reports an empty key.
    if (chatId.isEmpty())
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        // The chat may be the top-level window itself or sit at some depth inside a merged window,
        // so the window is tested along with its descendants.
        QList<QWidget*> chats = top->findChildren<QWidget*>();
        chats.prepend(top);
        for (QWidget* chat : std::as_const(chats)) {
            if (!chat->inherits("KQ_IM_WIMWidget") || !chat->isVisible())
                continue;
            QString key;
            // The direct call fills key before the comparison; if the method cannot be invoked,
            // the widget is passed over. The top-level window is returned rather than the chat, as
            // its frame is what the caller aligns to.
            if (QMetaObject::invokeMethod(chat, "widgetKey", Qt::DirectConnection, Q_RETURN_ARG(QString, key)) && key == chatId)
                return top;
        }
    }
    return nullptr;
}

QWidget* shownTopLevel(const char* objectName)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String(objectName))
            return top;
    }
    return nullptr;
}

} // namespace

KQ_LocalConferenceWindow::KQ_LocalConferenceWindow(const QString& confId, ZELQ_ULONG callId, QWidget* parent)
    : QWidget(parent)
    , m_confId(confId)
    , m_callId(callId)
    , m_subject(new QLabel(this))
    , m_people(new QListWidget(this))
    , m_leave(new QPushButton(tr("离开会议"), this))
    , m_end(new QPushButton(tr("结束会议"), this))
{
    setObjectName(QStringLiteral("KQ_LocalConferenceWindow"));
    setWindowTitle(tr("会议"));
    // close() therefore destroys the window, and the module's QPointer to it turns null by itself.
    setAttribute(Qt::WA_DeleteOnClose);
    // The look of the other call windows, from the calls' style sheet.
    setAttribute(Qt::WA_StyledBackground);
    QFile sheet(QStringLiteral(":/qss/kq_localconferencewindow.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
    // Subjects and names come from other users: shown as plain text.
    m_subject->setTextFormat(Qt::PlainText);
    m_subject->setObjectName(QStringLiteral("m_subject"));
    m_subject->setWordWrap(true);
    m_people->setObjectName(QStringLiteral("m_people"));
    m_leave->setObjectName(QStringLiteral("m_leave"));
    m_end->setObjectName(QStringLiteral("m_end"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_end);
    buttons->addWidget(m_leave);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_subject);
    layout->addWidget(m_people, 1);
    layout->addLayout(buttons);
    resize(360, 420);

    connect(m_leave, &QPushButton::clicked, this, &KQ_LocalConferenceWindow::slotLeave);
    connect(m_end, &QPushButton::clicked, this, &KQ_LocalConferenceWindow::slotEnd);
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    connect(store, &XS_LocalMeetingStore::participantStateChanged, this, &KQ_LocalConferenceWindow::slotParticipantState);
    connect(store, &XS_LocalMeetingStore::conferenceStateChanged, this, &KQ_LocalConferenceWindow::slotConferenceState);
    connect(store, &XS_LocalMeetingStore::conferenceLeft, this, &KQ_LocalConferenceWindow::slotConferenceLeft);
    // Only a window without a conference ends with its call; one with a conference waits for the
    // store's signals. Having this window as context, the connection goes away with it.
    if (const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active()) {
        if (const XS_LocalCallCallSP call = calls->call(callId))
            connect(call.data(), &XS_CallCall::sigCallTermed, this, [this](ZELQ_INT) {
                if (m_confId.isEmpty())
                    close();
            });
    }
    refresh();
}

KQ_LocalConferenceWindow::~KQ_LocalConferenceWindow() = default;

void KQ_LocalConferenceWindow::placeByItsWindow()
{
    // Beside the chat window of the conference's chat when one is shown, else beside the main
    // window: on its right, or its left where the screen ends; kept on the screen.
    const QString chatId = m_confId.isEmpty() ? QString() : XS_LocalMeetingStore::instance()->row(m_confId).value(QStringLiteral("chatId")).toString();
    QWidget* anchor = shownChatWindowOf(chatId);
    if (!anchor)
        anchor = shownTopLevel("KQ_MainFrame_WMainFrame");
    const QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect bounds = screen->availableGeometry();
    // The frame the window manager adds is not known before the first show; the contents place it.
    const QSize own = size();
    // Centred on the screen, which holds only when there is no anchor; otherwise both coordinates
    // are replaced below.
    QRect place(QPoint(bounds.center().x() - own.width() / 2, bounds.center().y() - own.height() / 2), own);
    if (anchor) {
        const QRect by = anchor->frameGeometry();
        const int gap = 8;
        place.moveTop(by.top());
        // QRect's right() is the last pixel inside, hence the 1 added or taken when moving. On a
        // screen of 0 to 1919 with a width of 360, an anchor ending at 1500 needs 1868, which
        // fits, and the window starts at 1509. An anchor from 900 to 1700 would need 2068, so the
        // window goes left and covers 532 to 891.
        if (by.right() + gap + own.width() <= bounds.right())
            place.moveLeft(by.right() + 1 + gap);
        else if (by.left() - gap - own.width() >= bounds.left())
            place.moveRight(by.left() - 1 - gap);
        else
            place.moveLeft(by.right() + 1 + gap);
    }
    // When neither side had room, this pulls the window back over the anchor: on a screen of 0 to
    // 1919 a width of 360 gives 1560 as the largest left edge. The inner qMax keeps the upper
    // limit from falling below the lower one when the window is larger than the screen, so its top
    // left corner stays visible.
    place.moveLeft(qBound(bounds.left(), place.left(), qMax(bounds.left(), bounds.right() + 1 - own.width())));
    place.moveTop(qBound(bounds.top(), place.top(), qMax(bounds.top(), bounds.bottom() + 1 - own.height())));
    move(place.topLeft());
}

void KQ_LocalConferenceWindow::refresh()
{
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    // Both branches below append, so the old rows must go first.
    m_people->clear();
    if (m_confId.isEmpty()) {
        const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
        const XS_LocalCallCallSP call = calls ? calls->call(m_callId) : XS_LocalCallCallSP();
        // The name is preferred, then the number; a call that is gone leaves the subject and the
        // list empty.
        const QString peer = call ? (call->setup().peerName.isEmpty() ? call->setup().peerNumber : call->setup().peerName) : QString();
        m_subject->setText(peer);
        if (!peer.isEmpty())
            m_people->addItem(peer);
        // There is no conference to end, so the button is hidden and the store is not asked.
        m_end->hide();
        return;
    }
    const XS_MeetingManageConfInfo info = XS_LocalMeetingStore::infoOf(store->row(m_confId));
    // Keeps what stands before the first chat tag; a subject without the tag is shown whole.
    m_subject->setText(info.subject.section(XS_LocalMeetingStore::chatTag(), 0, 0));
    for (const XS_MeetingManagePartInfo& p : store->participants(m_confId)) {
        QString state;
        switch (p.state) {
        case 1: state = tr("在会议中"); break;
        case 2: state = tr("正在呼叫"); break;
        default: state = tr("未入会"); break;
        }
        // The user's own name for a colleague here, as in the user's other windows; the world
        // keeps the colleague's own.
        const QString account = XS_LocalBackend::instance()->canonical(p.number);
        // Names are tried in order: the user's name for a known account, the participant's own
        // name, the number. Number 8001 with neither name is listed as 8001.
        const QString remark = XS_LocalImStore::instance()->isAccount(account) ? XS_LocalImStore::instance()->shownName(owner, account) : QString();
        const QString who = !remark.isEmpty() ? remark : p.name.isEmpty() ? p.number : p.name;
        // Both values go into one arg() call, which replaces them in a single pass; chained calls
        // would also replace a "%2" contained in a name.
        m_people->addItem(p.role == 1 ? tr("%1（主席）  %2").arg(who, state) : QStringLiteral("%1  %2").arg(who, state));
    }
    // Decided anew on each refresh, so the button follows a change of chair once the list is
    // rebuilt.
    m_end->setVisible(store->isChair(m_confId, owner));
}

void KQ_LocalConferenceWindow::slotLeave()
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::leave"), {m_confId, m_callId});
    // Leaving hangs up the user's call of the conference.
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    if (calls) {
        // Matches by conference id, or by the window's own call id, and hangs up each match. If a
        // hang-up closes the window during the loop, the members remain readable, since deletion
        // on close is deferred to the event loop.
        bool found = false;
        for (const XS_LocalCallCallSP& call : calls->calls()) {
            if ((!m_confId.isEmpty() && call->setup().confId == m_confId) || call->getCallId() == m_callId) {
                call->hangup();
                found = true;
            }
        }
        // The call has already gone, so no termination signal would come to close the window.
        if (!found && m_confId.isEmpty())
            close();
    }
    // Without a call service there is nothing to hang up.
    if (!calls)
        close();
}

void KQ_LocalConferenceWindow::slotEnd()
{
    XS_LocalControl::instance()->record(QStringLiteral("KQ_Conference::end"), {m_confId});
    const XS_MeetingServiceSP meetings = XS_MeetingFactory::getService();
    // A request without a service or a conference is logged but has no further effect. The window
    // is not closed here; the store's ended state does that.
    if (!meetings || m_confId.isEmpty())
        return;
    if (const XS_MeetingConfControlSP control = meetings->getConfControl(m_confId))
        control->endConference();
}

void KQ_LocalConferenceWindow::slotParticipantState(const QString& confId, const QString& account, int state)
{
    // The store reports every conference, hence the id test in the slot. The whole list is read
    // again, so the account and state passed along are not needed.
    Q_UNUSED(account)
    Q_UNUSED(state)
    if (confId == m_confId)
        refresh();
}

void KQ_LocalConferenceWindow::slotConferenceState(const QString& confId, int state)
{
    // Other state changes leave the window and its contents as they are.
    if (confId == m_confId && state == EN_MEETING_STATE_ENDED)
        close();
}

void KQ_LocalConferenceWindow::slotConferenceLeft(const QString& confId)
{
    if (confId == m_confId)
        close();
}
