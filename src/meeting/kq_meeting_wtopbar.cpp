/*
 * Builds the bar's buttons and turns each click into a window or a service call. The booking form
 * and the join window have no parent, are made on first use, and live in plain pointers until the
 * destructor deletes them. The contact picker is a child of the bar and is made anew for each
 * immediate meeting. A refresh swaps the refresh button for an animation and asks the schedule
 * manager to reload. It ends in slotRefurbishRst, which the meeting object's signal and the timer
 * both reach, so whichever comes first restores the button.
 */
#include "kq_meeting_wtopbar.h"

#include "kq_common_functions.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_meeting.h"
#include "kq_meeting_functions.h"
#include "kq_meeting_waddmeeting.h"
#include "kq_meeting_wcreatemeeting.h"
#include "kq_model_meetingmembermodel.h"
#include "xs_contact.h"
#include "xs_meeting.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

KQ_Meeting_WTopBar::KQ_Meeting_WTopBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_Meeting_WTopBar"));
    auto* text = new QLabel(tr("会议"), this);
    text->setObjectName(QStringLiteral("m_textLabel"));
    m_refurbishMeetingList = new QPushButton(this);
    m_refurbishMeetingList->setObjectName(QStringLiteral("m_refurbishMeetingList"));
    m_refurbishMeetingList->setToolTip(tr("刷新"));
    m_refurbishLabel = new QLabel(this);
    m_refurbishLabel->setObjectName(QStringLiteral("m_refurbishLabel"));
    m_movie = new QMovie(QStringLiteral(":/image/meeting/m-optionbar-refresh-animation.gif"), QByteArray(), this);
    m_refurbishLabel->setMovie(m_movie);
    m_refurbishLabel->hide(); // the animation runs only while a refresh is under way
    m_immediateMeetingBtn = new QPushButton(this);
    m_immediateMeetingBtn->setObjectName(QStringLiteral("m_immediateMeetingBtn"));
    m_immediateMeetingBtn->setToolTip(tr("立即会议"));
    m_orderMeeting = new QPushButton(this);
    m_orderMeeting->setObjectName(QStringLiteral("m_orderMeeting"));
    m_orderMeeting->setToolTip(tr("预定会议"));
    m_addMeeting = new QPushButton(this);
    m_addMeeting->setObjectName(QStringLiteral("m_addMeeting"));
    m_addMeeting->setToolTip(tr("加入会议"));
    auto* bottom = new QLabel(this);
    bottom->setObjectName(QStringLiteral("m_bottomLabel"));

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(text);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Preferred));
    row->addWidget(m_refurbishMeetingList);
    row->addWidget(m_refurbishLabel);
    row->addWidget(m_immediateMeetingBtn);
    row->addWidget(m_orderMeeting);
    row->addWidget(m_addMeeting);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(bottom);

    // The booking form and the join window are built the first time they open: most sessions
    // never open them. A join refused before the join window exists is reported as it reports it.
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        connect(service.data(), &XS_MeetingService::sigJoinResult, this, [this](ZELQ_INT result, ZELQ_INT error) {
            // The pointer is tested at each signal, not once at connect time, so this handler
            // falls silent by itself after addMeetingWindow() has built the window.
            if (!m_addMeetingWindow)
                KQ_Meeting_WAddMeeting::reportJoinResult(result, error);
        });
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    // Both ways out of a refresh are queued, so slotRefurbishRst runs from the event loop and not
    // in the middle of slotRefurbishMeetingList.
    connect(m_timer, &QTimer::timeout, this, &KQ_Meeting_WTopBar::slotRefurbishRst, Qt::QueuedConnection);
    if (const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance())
        connect(meeting.data(), &KQ_Meeting::sigRefurbishRst, this, &KQ_Meeting_WTopBar::slotRefurbishRst, Qt::QueuedConnection);
    connect(m_refurbishMeetingList, &QPushButton::clicked, this, &KQ_Meeting_WTopBar::slotRefurbishMeetingList);
    connect(m_immediateMeetingBtn, &QPushButton::clicked, this, &KQ_Meeting_WTopBar::slotImmediateMeeting);
    connect(m_orderMeeting, &QPushButton::clicked, this, &KQ_Meeting_WTopBar::slotOrderMeeting);
    connect(m_addMeeting, &QPushButton::clicked, this, &KQ_Meeting_WTopBar::slotShowAddMeeting);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_wtopbar.qss")));
}

KQ_Meeting_WTopBar::~KQ_Meeting_WTopBar()
{
    // Neither window has a parent, so Qt's cleanup of child objects does not reach them. A window
    // never opened is a null pointer, which delete accepts. The picker is a child of the bar and
    // goes with it.
    delete m_addMeetingWindow;
    delete m_createMeeting;
}

KQ_Meeting_WCreateMeeting* KQ_Meeting_WTopBar::createMeetingWindow()
{
    if (!m_createMeeting) {
        m_createMeeting = new KQ_Meeting_WCreateMeeting();
        m_createMeeting->hide();
    }
    return m_createMeeting;
}

KQ_Meeting_WAddMeeting* KQ_Meeting_WTopBar::addMeetingWindow()
{
    if (!m_addMeetingWindow) {
        m_addMeetingWindow = new KQ_Meeting_WAddMeeting();
        m_addMeetingWindow->hide();
    }
    return m_addMeetingWindow;
}

KQ_EtpContact_WEtpContact* KQ_Meeting_WTopBar::picker() const
{
    return m_picker;
}

bool KQ_Meeting_WTopBar::isRefreshing() const
{
    // isHidden() tells whether the label itself was hidden, not whether it is on screen. With the
    // whole page out of sight, isVisible() would be false even during a refresh.
    return !m_refurbishLabel->isHidden();
}

void KQ_Meeting_WTopBar::slotOrderMeeting()
{
    createMeetingWindow();
    centreOnDesktop(m_createMeeting);
    m_createMeeting->setVisible(true);
    m_createMeeting->activateWindow();
    // The same form object serves each booking, so it is initialised again on each opening and not
    // just when it is built.
    m_createMeeting->initNewMeeting();
}

void KQ_Meeting_WTopBar::slotShowAddMeeting()
{
    addMeetingWindow();
    const QRect desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    // The window opens 2 px to the right of the button, or 2 px to its left where it would pass
    // the desktop's edge. With a button at x 1800, 40 wide, a window 300 wide and a desktop 1920
    // wide, 1842 + 300 is more than 1920, so it goes to 1800 - 300 - 2 = 1498. QRect::right() is
    // the last pixel inside, hence the + 1.
    QPoint at = m_addMeeting->mapToGlobal(QPoint(m_addMeeting->width() + 2, 0));
    if (desktop.right() + 1 < at.x() + m_addMeetingWindow->width())
        at = m_addMeeting->mapToGlobal(QPoint(-m_addMeetingWindow->width() - 2, 0));
    m_addMeetingWindow->move(at);
    m_addMeetingWindow->setVisible(true);
    m_addMeetingWindow->activateWindow();
}

void KQ_Meeting_WTopBar::slotRefurbishMeetingList()
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    const XS_MeetingScheduleManagerSP schedule = service ? service->getScheduleManager() : XS_MeetingScheduleManagerSP();
    // Without a schedule manager the bar stays as it is: an animation started here would have no
    // request behind it.
    if (!schedule)
        return;
    m_refurbishLabel->show();
    m_movie->start();
    // With the button hidden, the user cannot start a second refresh while one runs.
    m_refurbishMeetingList->hide();
    schedule->refresh(180);
    // Even if the answer is signalled during refresh() itself, its queued slot runs after this
    // line, so it finds the timer running and stops it.
    m_timer->start(30000);
}

void KQ_Meeting_WTopBar::slotRefurbishRst()
{
    // An answer that arrives after the timeout finds the label hidden already and changes nothing.
    m_timer->stop();
    if (!m_refurbishLabel->isHidden()) {
        m_refurbishLabel->hide();
        m_movie->stop();
        m_refurbishMeetingList->show();
    }
}

void KQ_Meeting_WTopBar::slotImmediateMeeting()
{
    // An earlier picker, open or closed, is dropped first, so at most one exists. The QPointer is
    // null before the first use, and delete accepts that.
    delete m_picker.data();
    m_picker = new KQ_EtpContact_WEtpContact(10, this);
    m_picker->setTitle(tr("立即会议"));
    // show() returns at once, so the choice is collected in slotEtpDlgAccept when the dialog is
    // accepted. A cancelled picker starts nothing.
    connect(m_picker.data(), &QDialog::accepted, this, &KQ_Meeting_WTopBar::slotEtpDlgAccept);
    m_picker->show();
}

void KQ_Meeting_WTopBar::slotEtpDlgAccept()
{
    const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
    if (!m_picker || !meeting || !XS_ContactFactory::getService())
        return;
    QList<KQ_Model_EtpContactData> chosen;
    m_picker->slotResultDataList(chosen);
    // The member model is a local converter here: it takes the chosen directory entries and gives
    // back the participant records that the meeting object expects.
    KQ_Model_MeetingMemberModel members;
    members.addContactMembers(chosen);
    QList<XS_MeetingManagePartInfo> parts;
    members.partInfos(parts);
    meeting->slotImmediateMeeting(parts, 0);
}
