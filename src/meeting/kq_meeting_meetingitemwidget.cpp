/*
 * Shows one conference as a row and turns clicks and menu choices into calls on the meeting
 * service. Data takes one path: dataChanged stores the index, slotConfInfoChanged copies the
 * item's record into m_rowConf through freshRecord, and redraw paints from that copy. The
 * constructor only builds and wires the widgets, so the row has no conference content until
 * slotConfInfoChanged has run. Service answers come back as signals; after a join or detail
 * answer, followControls listens to the conference's control objects, whose signals show or hide
 * the join area. Rights are judged from the model's item, drawing and the detail window work from
 * m_rowConf.
 */
#include "kq_meeting_meetingitemwidget.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"
#include "kq_common_wspacer.h"
#include "kq_meeting_functions.h"
#include "kq_meeting_wdetail.h"
#include "kq_meeting_wrightmenu.h"
#include "kq_model_callstate.h"
#include "kq_model_meetingitemdata.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Set on the whole row once in the constructor, then applied again to the two labels whose
// properties redraw changes.
const QString kMeetingItemQss = QStringLiteral(":/qss/kq_meeting_meetingitemwidget.qss");
// The row has one of these two fixed heights; the 49 pixels between them are the room for the join
// area.
constexpr int kTallHeight = 134;
constexpr int kShortHeight = 85;

// Each step may come back null (no service, no schedule manager, no such conference), and the
// result is then a null pointer, so callers test it before use.
XS_MeetingScheduledConfSP scheduledConf(const QString& confId)
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    const XS_MeetingScheduleManagerSP schedule = service ? service->getScheduleManager() : XS_MeetingScheduleManagerSP();
    return schedule ? schedule->getConf(confId) : XS_MeetingScheduledConfSP();
}

QString twoDigits(int n)
{
    // The 2 is a minimum width: 5 becomes "05", 30 stays "30", and a longer number would not be
    // cut.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The object name is what an id selector in a style sheet matches, so renaming a label here can
// cost it its style. The parent owns the label.
QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

KQ_Meeting_MeetingItemWidget::KQ_Meeting_MeetingItemWidget(QModelIndex index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , m_rowIndex(index)
{
    // The results of operations on this conference arrive through its data item. An index without
    // data leaves these four unconnected, and the row is then just an empty frame.
    if (const auto data = item()) {
        connect(data.data(), &KQ_Model_MeetingItemData::sigDispayResult, this, &KQ_Meeting_MeetingItemWidget::slotDispayResult);
        connect(data.data(), &KQ_Model_MeetingItemData::sigModifyResult, this, &KQ_Meeting_MeetingItemWidget::slotModifyResult);
        connect(data.data(), &KQ_Model_MeetingItemData::sigJoinResult, this, &KQ_Meeting_MeetingItemWidget::slotJoinResult);
        connect(data.data(), &KQ_Model_MeetingItemData::sigCancelResult, this, &KQ_Meeting_MeetingItemWidget::slotCancelResult);
    }
    m_callService = XS_CallFactory::getService();
    if (m_callService) {
        // Both an incoming and a started call lead to the same slot, which only needs the call id
        // to watch for the call's end. Queued, so the slot runs from the event loop and not inside
        // the service's own emit.
        connect(m_callService.data(), &XS_CallService::sigCallArrived, this, &KQ_Meeting_MeetingItemWidget::slotCallArrived, Qt::QueuedConnection);
        connect(m_callService.data(), &XS_CallService::sigCallStarted, this, &KQ_Meeting_MeetingItemWidget::slotCallArrived, Qt::QueuedConnection);
    }

    QLabel* topLine = namedLabel("m_leftbottomline", this);
    m_meetingType = namedLabel("m_meetingType", this);
    QLabel* lineLeft = namedLabel("m_lineLeft", this);
    m_meetingTime = namedLabel("m_meetingTime", this);
    m_meetingTime->setAlignment(Qt::AlignCenter);
    m_meetingTime->setWordWrap(true);
    auto* spacer = new KQ_Common_WSpacer(this);
    spacer->setObjectName(QStringLiteral("m_rightTopCenterSpacer"));
    m_editMeeting = new QPushButton(this);
    m_editMeeting->setObjectName(QStringLiteral("m_editMeeting"));
    m_editMeeting->hide();
    m_cancelMeeting = new QPushButton(this);
    m_cancelMeeting->setObjectName(QStringLiteral("m_cancelMeeting"));
    m_cancelMeeting->hide();
    // Hidden until the row is hovered, the two buttons keep their room: the time beside them,
    // centred in what is left, stays where it is as they appear.
    for (QPushButton* button : {m_editMeeting, m_cancelMeeting}) {
        // The policy is a copy, so it has to be set back on the button after the change.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    // The subject's line is one text line high: a long subject ends in "…" on that line (whole in
    // the tool tip) instead of wrapping into a second line the row has no room for.
    m_meetingSubject = new KQ_Common_ElidedLabel(this);
    m_meetingSubject->setObjectName(QStringLiteral("m_meetingSubject"));
    m_meetingCreater = namedLabel("m_meetingCreater", this);
    m_meetingCreater->setWordWrap(true);
    // Plain text keeps a name that holds markup characters from being rendered as rich text.
    m_meetingCreater->setTextFormat(Qt::PlainText);
    // Wraps the join button so that button and margins come and go together. Its hidden flag is
    // also the record of whether the join area is shown; slotDispayResult reads it.
    m_addWidget = new KQ_Common_QssWidget(this);
    m_addWidget->setObjectName(QStringLiteral("m_addWidget"));
    m_addMeeting = new QPushButton(m_addWidget);
    m_addMeeting->setObjectName(QStringLiteral("m_addMeeting"));
    QLabel* bottomLine = namedLabel("m_bottomLine", this);

    // Left column: a line, the type icon, and a second line that takes the spare height, so the
    // icon stays near the top whether the row is 85 or 134 high.
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->setContentsMargins(0, 0, 0, 0);
    auto* topRow = new QHBoxLayout;
    topRow->setContentsMargins(15, 0, 16, 0);
    topRow->addWidget(topLine);
    left->addLayout(topRow);
    left->addWidget(m_meetingType);
    auto* lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(15, 0, 16, 0);
    lineRow->addWidget(lineLeft);
    left->addLayout(lineRow, 1);

    // Right column, top to bottom: time with the hover buttons, subject, creator, join area.
    auto* first = new QHBoxLayout;
    first->setSpacing(0);
    first->setAlignment(Qt::AlignLeft);
    first->setContentsMargins(0, 7, 10, 0);
    // Time and spacer share the width left by the buttons 8 to 2: of 200 spare pixels the time
    // gets about 160.
    first->addWidget(m_meetingTime, 8);
    first->addWidget(spacer, 2);
    first->addWidget(m_editMeeting);
    first->addSpacing(14);
    first->addWidget(m_cancelMeeting);
    auto* second = new QHBoxLayout;
    second->setSpacing(0);
    second->setAlignment(Qt::AlignLeft);
    second->setContentsMargins(0, 0, 0, 0);
    second->addWidget(m_meetingSubject, 1);
    auto* third = new QHBoxLayout;
    third->setSpacing(0);
    third->setAlignment(Qt::AlignLeft);
    third->setContentsMargins(0, 0, 20, 0);
    third->addWidget(m_meetingCreater, 1);
    auto* fourth = new QHBoxLayout;
    fourth->setSpacing(0);
    fourth->setContentsMargins(0, 0, 20, 0);
    fourth->addWidget(m_addWidget);
    auto* inJoin = new QVBoxLayout(m_addWidget);
    inJoin->setContentsMargins(0, 0, 20, 0);
    inJoin->addWidget(m_addMeeting);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->setContentsMargins(5, 0, 0, 5);
    right->addLayout(first);
    right->addSpacing(10);
    right->addLayout(second);
    right->addSpacing(8);
    right->addLayout(third);
    right->addSpacing(5);
    right->addLayout(fourth);

    // With stretch 0 against 1 the left column keeps its own width and the right one takes the
    // extra when the row widens.
    auto* content = new QHBoxLayout;
    content->setSpacing(0);
    content->setContentsMargins(10, 0, 0, 0);
    content->addLayout(left, 0);
    content->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(25, 0, 0, 0);
    bottom->addWidget(bottomLine);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(content, 1);
    layout->addLayout(bottom);

    connect(m_addMeeting, &QPushButton::clicked, this, &KQ_Meeting_MeetingItemWidget::slotAddMeeting);
    connect(m_editMeeting, &QPushButton::clicked, this, &KQ_Meeting_MeetingItemWidget::slotEditMeeting);
    connect(m_cancelMeeting, &QPushButton::clicked, this, &KQ_Meeting_MeetingItemWidget::slotCancelMeeting);
    setObjectName(QStringLiteral("KQ_Meeting_MeetingItemWidget"));
    setStyleSheet(readTextFile(kMeetingItemQss));
}

KQ_Meeting_MeetingItemWidget::~KQ_Meeting_MeetingItemWidget()
{
    // The window is created without a parent, so no parent deletes it and the row has to. If it
    // was never opened the pointer is null, and the delete does nothing.
    delete m_detailWindow;
}

// Looks the data up anew at each call instead of keeping a pointer. The cast checks the type, so
// the result is null when the index has no data or data of another kind; callers must test for
// that.
QSharedPointer<KQ_Model_MeetingItemData> KQ_Meeting_MeetingItemWidget::item() const
{
    return qSharedPointerObjectCast<KQ_Model_MeetingItemData>(KQ_Common_AbstractItemModel::itemDataOf(m_rowIndex));
}

// A row without data counts as not chaired, which closes the chair's commands to it.
bool KQ_Meeting_MeetingItemWidget::isChair() const
{
    const auto data = item();
    return data && data->isChairman() != 0;
}

bool KQ_Meeting_MeetingItemWidget::canChange() const
{
    // Only a conference that has not begun is edited or cancelled, by its chair.
    const auto data = item();
    // Missing data is taken as an ended conference, so the row then offers neither edit nor
    // cancel. The state is read from the item and not from m_rowConf, which may lag behind it.
    const int state = data ? data->confState() : EN_MEETING_STATE_ENDED;
    return meetingNotStarted(state) && isChair();
}

QString KQ_Meeting_MeetingItemWidget::timeText(const XS_MeetingManageConfInfo& info)
{
    // Hours and dates are taken after the change to local time; taken before, the day shown could
    // be the wrong one.
    const QDateTime start = info.startTime.toLocalTime();
    const unsigned duration = unsigned(info.duration);
    // The duration is in minutes and is split into hours and rest: 22:45 with 50 minutes gives
    // hour 22 and minute 95, which the carry below turns into 23:35.
    int endHour = start.time().hour() + int(duration / 60);
    int endMinute = start.time().minute() + int(duration % 60);
    if (endMinute > 59) {
        ++endHour;
        endMinute -= 60;
    }
    const QString from = twoDigits(start.time().hour()) + QLatin1Char(':') + twoDigits(start.time().minute());
    // Ends on the same day need no dates. An end at exactly midnight counts as the next day: 23:00
    // with 60 minutes gives hour 24 and takes the dated form.
    if (endHour < 24)
        return from + QLatin1Char('-') + twoDigits(endHour) + QLatin1Char(':') + twoDigits(endMinute);
    // 23:30 on 3/5 with 60 minutes arrives here as hour 24, minute 30, and becomes "3/5 23:30-3/6
    // 00:30". addDays also carries over the end of a month or year.
    endHour -= 24;
    const QDate next = start.date().addDays(1);
    return QStringLiteral("%1/%2 ").arg(start.date().month()).arg(start.date().day()) + from + QLatin1Char('-')
        + QStringLiteral("%1/%2 ").arg(next.month()).arg(next.day()) + twoDigits(endHour) + QLatin1Char(':') + twoDigits(endMinute);
}

QSize KQ_Meeting_MeetingItemWidget::sizeHint() const
{
    // setFixedHeight sets the minimum height too, so that is the row's current height. Before the
    // first fill it is 0, and the short height stands in.
    return QSize(KQ_Common_AbstractItemWidget::sizeHint().width(), minimumHeight() > 0 ? minimumHeight() : kShortHeight);
}

int KQ_Meeting_MeetingItemWidget::menuTypeFor(bool chair, int state)
{
    // A chair gets menu 0 in state 0, menu 1 in state 2 and none otherwise. Anyone else gets 3 in
    // state 0 and 2 in every other state, so -1 is returned to a chair only.
    if (chair) {
        if (state == 0)
            return 0;
        if (state == 2)
            return 1;
        return -1;
    }
    return state == 0 ? 3 : 2;
}

XS_MeetingManageConfInfo KQ_Meeting_MeetingItemWidget::freshRecord() const
{
    XS_MeetingManageConfInfo info;
    // Without data the record stays as constructed; callers get a usable object in both cases.
    if (const auto data = item())
        data->confInfo(info);
    // What follows the tag is the key of the chat. Its name replaces the whole subject, including
    // any text before the tag; if the service or the chat is not found, the subject stays as it
    // came.
    const int tag = info.subject.indexOf(kChatTag);
    if (tag >= 0) {
        if (const XS_ImServiceSP im = XS_ImFactory::getService())
            if (const XS_ImUnifiedChatSP chat = im->getConfChat(info.subject.mid(tag + kChatTag.size())))
                info.subject = chat->getName();
    }
    return info;
}

void KQ_Meeting_MeetingItemWidget::dataChanged(QModelIndex index)
{
    // Taken first, because item() and everything below look the data up through this index.
    m_rowIndex = index;
    slotConfInfoChanged(true);
    // An open detail shows the conference as it is now (begun: joined, no longer edited); an edit
    // under way keeps what the user typed.
    if (m_detailWindow && m_detailWindow->isVisible() && m_detailWindow->isDetailMode())
        m_detailWindow->showDetail(isChair(), m_rowConf);
}

// The one place that changes the join area and also emits sigHeightChange, so that a listener can
// give the row its new height. The control and call slots come through here.
void KQ_Meeting_MeetingItemWidget::showJoinArea(bool shown)
{
    m_addWidget->setVisible(shown);
    setFixedHeight(shown ? kTallHeight : kShortHeight);
    emit sigHeightChange();
}

void KQ_Meeting_MeetingItemWidget::slotConfInfoChanged(bool bDisplay)
{
    const auto data = item();
    if (!data)
        return;
    // With true the detail is also requested from the service. slotDispayResult passes false, so
    // that handling an answer does not send the next request.
    if (bDisplay)
        data->requestDetail();
    // Replaces the whole copy, including a state set by slotStateChanged; the join area and redraw
    // below work from the new one.
    m_rowConf = freshRecord();
    const bool join = meetingJoinable(m_rowConf.state, m_rowConf.conferenceId);
    m_addWidget->setVisible(join);
    setFixedHeight(join ? kTallHeight : kShortHeight);
    redraw();
}

// Paints from m_rowConf alone, apart from the creator's name, which is looked up in the contact
// and presence services. It sends no detail request, so it may be called as often as needed.
void KQ_Meeting_MeetingItemWidget::redraw()
{
    const int media = m_rowConf.mediaType;
    const int state = m_rowConf.state;
    QString kind;
    if (media == 0 || media == 4)
        kind = QStringLiteral("voice");
    else if (media == 1 || media == 2 || media == 5 || media == 6 || media == 7)
        kind = QStringLiteral("video");
    QString stage;
    if (state == 0 || state == 1)
        stage = QStringLiteral("unstart");
    else if (state == 2)
        stage = QStringLiteral("starting");
    else if (state == 3)
        stage = QStringLiteral("end");
    // The two parts make one value, for instance media 1 in state 2 gives "videostarting". For a
    // media type or state outside the lists above, such as media 3, the label keeps the value it
    // had.
    if (!kind.isEmpty() && !stage.isEmpty())
        m_meetingType->setProperty("meetingType", kind + stage);
    // Qt does not match property selectors again when a property changes, so the sheet is applied
    // after the new value is set. The other order would leave the old look.
    applyQssFile(kMeetingItemQss, m_meetingType);
    if (state == 0 || state == 1)
        m_meetingTime->setProperty("meetingTime", QStringLiteral("unstart"));
    else if (state == 2)
        m_meetingTime->setProperty("meetingTime", QStringLiteral("starting"));
    else if (state == 3)
        m_meetingTime->setProperty("meetingTime", QStringLiteral("endmeeing"));
    applyQssFile(kMeetingItemQss, m_meetingTime);

    // The subject arrives with HTML entities and is turned into plain text once, for both the
    // label and the tool tip.
    const QString subject = htmlUnescape(m_rowConf.subject);
    m_meetingSubject->setFullText(subject);
    m_meetingSubject->setToolTip(htmlToolTip(subject));
    m_meetingTime->setText(state == EN_MEETING_STATE_RUNNING ? tr("正在会议") : timeText(m_rowConf));
    // The name is sought in order: the user's own, the remark name from presence, then the
    // contact's name. Without a contact service the creator line stays as it is.
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        XS_ContactData own;
        contacts->getMyContactData(own);
        const QString address = QStringLiteral("sip:") + m_rowConf.chairNumber;
        if (own.serviceNumber == m_rowConf.chairNumber) {
            m_chairName = own.name;
        } else {
            QString remark;
            if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService())
                if (const XS_PresContactPresenceSP object = presence->getPresence(address))
                    remark = object->getData().remarkName;
            m_chairName = remark;
            // The contact lookup may have no name yet, so a later answer is awaited in
            // slotContactInfoGetRst. redraw runs many times, and the unique connection keeps that
            // slot from being called once per run.
            if (remark.isEmpty()) {
                XS_ContactData chair;
                contacts->getContactInfo(address, chair);
                m_chairName = chair.name;
                connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Meeting_MeetingItemWidget::slotContactInfoGetRst,
                        Qt::UniqueConnection);
            }
        }
        elideCreator();
    }
    m_addMeeting->setText(tr("加入会议"));
}

void KQ_Meeting_MeetingItemWidget::elideCreator()
{
    const QString full = tr("创建者:%1").arg(m_chairName);
    // The text is cut to the label's present width, so this has to run again when either the name
    // or the width changes. The tool tip keeps the full name.
    m_meetingCreater->setText(m_meetingCreater->fontMetrics().elidedText(full, Qt::ElideRight, m_meetingCreater->width()));
    m_meetingCreater->setToolTip(htmlToolTip(m_chairName));
}

void KQ_Meeting_MeetingItemWidget::slotStateChanged(ZELQ_INT iNewState)
{
    // A repeated state costs no redraw. Otherwise only this field of the copy changes; the rest
    // waits for the next slotConfInfoChanged.
    if (iNewState == m_rowConf.state)
        return;
    m_rowConf.state = iNewState;
    redraw();
}

void KQ_Meeting_MeetingItemWidget::slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo)
{
    // The signal reports on any contact the service looked up, so the number inside the record is
    // compared with the chair's before the name is taken.
    Q_UNUSED(strServiceNum)
    if (m_rowConf.chairNumber != strContactInfo.serviceNumber)
        return;
    m_chairName = strContactInfo.name;
    elideCreator();
}

void KQ_Meeting_MeetingItemWidget::resizeEvent(QResizeEvent* event)
{
    // The creator's label changes its width with the row, and a text cut for the old width would
    // be too short or clipped.
    KQ_Common_AbstractItemWidget::resizeEvent(event);
    elideCreator();
}

void KQ_Meeting_MeetingItemWidget::enterEvent(QEnterEvent* event)
{
    // Tested at each entry, since the conference may have begun since the last one.
    if (canChange()) {
        m_editMeeting->show();
        m_cancelMeeting->show();
    }
    KQ_Common_AbstractItemWidget::enterEvent(event);
}

void KQ_Meeting_MeetingItemWidget::leaveEvent(QEvent* event)
{
    // A wider test than the one on entry, on purpose: if the conference begins while the pointer
    // is on the row, canChange turns false, yet the buttons already shown still have to go.
    if (isChair()) {
        m_editMeeting->hide();
        m_cancelMeeting->hide();
    }
    KQ_Common_AbstractItemWidget::leaveEvent(event);
}

void KQ_Meeting_MeetingItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto data = item();
    // An ended conference, or a row without data, opens nothing; the event still goes on to the
    // base class.
    if (event->button() == Qt::LeftButton && data && data->confState() != EN_MEETING_STATE_ENDED)
        slotLookDetail();
    KQ_Common_AbstractItemWidget::mouseDoubleClickEvent(event);
}

void KQ_Meeting_MeetingItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const auto data = item();
    if (!data)
        return;
    // The menu is built for the state at the moment of the click; -1 means there is nothing to
    // offer and no menu opens.
    const int type = menuTypeFor(isChair(), data->confState());
    if (type < 0)
        return;
    // Made without a parent for this one use. exec returns when the menu has closed, and
    // deleteLater then frees it once control is back in the event loop.
    auto* menu = new KQ_Meeting_WRightMenu(type);
    connect(menu, &KQ_Meeting_WRightMenu::sigLookDetail, this, &KQ_Meeting_MeetingItemWidget::slotLookDetail);
    connect(menu, &KQ_Meeting_WRightMenu::sigAddMeeting, this, &KQ_Meeting_MeetingItemWidget::slotAddMeeting);
    connect(menu, &KQ_Meeting_WRightMenu::sigEditMeeting, this, &KQ_Meeting_MeetingItemWidget::slotEditMeeting);
    connect(menu, &KQ_Meeting_WRightMenu::sigCancelMeeting, this, &KQ_Meeting_MeetingItemWidget::slotCancelMeeting);
    connect(menu, &KQ_Meeting_WRightMenu::sigEndMeeting, this, &KQ_Meeting_MeetingItemWidget::slotEndMeeting);
    menu->exec(event->globalPos());
    menu->deleteLater();
}

// ---- Detail, edit, join, cancel, end ----

void KQ_Meeting_MeetingItemWidget::openDetail(bool edit)
{
    // Made at first use and kept for the life of the row, so later calls fill the same window
    // again.
    if (!m_detailWindow)
        m_detailWindow = new KQ_Meeting_WDetail(m_rowConf.conferenceId);
    // An open window is refilled only if the mode changes. Choosing edit again during an edit just
    // brings the window forward and leaves the typed input alone.
    if (m_detailWindow->isVisible()) {
        if (edit && m_detailWindow->isDetailMode())
            m_detailWindow->showEdit(isChair(), m_rowConf);
        else if (!edit && !m_detailWindow->isDetailMode())
            m_detailWindow->showDetail(isChair(), m_rowConf);
        m_detailWindow->show();
        m_detailWindow->activateWindow();
        return;
    }
    // Without data there is nothing to fill in, so a closed window is not shown.
    if (!item()) {
        centreOnDesktop(m_detailWindow);
        return;
    }
    // Filled first, so that it is centred by the size of what it shows.
    if (edit)
        m_detailWindow->showEdit(isChair(), m_rowConf);
    else
        m_detailWindow->showDetail(isChair(), m_rowConf);
    centreOnDesktop(m_detailWindow);
    m_detailWindow->show();
}

void KQ_Meeting_MeetingItemWidget::slotLookDetail()
{
    openDetail(false);
}

void KQ_Meeting_MeetingItemWidget::slotEditMeeting()
{
    // Tested again here because the conference may have begun between showing the button or menu
    // and the click.
    if (!canChange())
        return;
    openDetail(true);
}

void KQ_Meeting_MeetingItemWidget::slotAddMeeting()
{
    const auto data = item();
    if (!data)
        return;
    // The join button shows while the conference runs; the menu offers it to a guest before.
    const int state = data->confState();
    if (state != EN_MEETING_STATE_RUNNING && !(state == EN_MEETING_STATE_NOT_STARTED && !isChair()))
        return;
    // Any answer but 0 stops the join. Without a call state object the check is skipped and the
    // join goes ahead.
    if (const KQ_Model_CallStateSP calls = KQ_Model_CallState::getInstance())
        if (calls->checkCanStart(3, true) != 0)
            return;
    // Only starts the join; its outcome is not read here but handled in slotJoinResult.
    if (const XS_MeetingScheduledConfSP conf = scheduledConf(data->conferenceId()))
        conf->join();
}

void KQ_Meeting_MeetingItemWidget::slotCancelMeeting()
{
    if (!canChange())
        return;
    // The prompt returns only when answered, and just the value 1 goes on to cancel.
    if (showMeetingTips(tr("是否取消会议"), true) != 1)
        return;
    // The data is looked up after the prompt, so a row that lost it in the meantime cancels
    // nothing.
    if (const auto data = item())
        if (const XS_MeetingScheduledConfSP conf = scheduledConf(data->conferenceId()))
            conf->cancel();
}

void KQ_Meeting_MeetingItemWidget::slotEndMeeting()
{
    const auto data = item();
    const QString id = data ? data->conferenceId() : QString();
    if (id.isEmpty()) {
        qDebug() << "KQ_Meeting_MeetingItemWidget::slotEndMeeting strId is NULL";
        return;
    }
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    // Goes through the conference's control object, not the schedule entry that cancel uses. The
    // chair test comes last, right before the call, and anyone else's request ends without effect.
    if (const XS_MeetingConfControlSP control = service ? service->getConfControl(id) : XS_MeetingConfControlSP())
        if (isChair())
            control->endConference();
}

void KQ_Meeting_MeetingItemWidget::followControls()
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    const XS_MeetingConfControlSP control = service ? service->getConfControl(m_rowConf.conferenceId) : XS_MeetingConfControlSP();
    if (!control)
        return;
    // The member replaces the control held before; if none was found above, the earlier one stays
    // held.
    m_control = control;
    // Disconnected first: one connection however often the user joins.
    disconnect(control.data(), &XS_MeetingConfControl::sigConfHangupRst, this, &KQ_Meeting_MeetingItemWidget::slotHangupRst);
    disconnect(control.data(), &XS_MeetingConfControl::sigLoginResult, this, &KQ_Meeting_MeetingItemWidget::slotLoginResult);
    // Queued, so the row changes its height from the event loop and not in the middle of the
    // control's own work.
    connect(control.data(), &XS_MeetingConfControl::sigConfHangupRst, this, &KQ_Meeting_MeetingItemWidget::slotHangupRst, Qt::QueuedConnection);
    connect(control.data(), &XS_MeetingConfControl::sigLoginResult, this, &KQ_Meeting_MeetingItemWidget::slotLoginResult, Qt::QueuedConnection);
    if (const XS_MeetingJoinControlSP join = control->getJoinControl()) {
        disconnect(join.data(), &XS_MeetingJoinControl::sigJoinConfRst, this, &KQ_Meeting_MeetingItemWidget::slotJoinConfRst);
        disconnect(join.data(), &XS_MeetingJoinControl::sigLeaveConfRst, this, &KQ_Meeting_MeetingItemWidget::slotLeaveConfRst);
        connect(join.data(), &XS_MeetingJoinControl::sigJoinConfRst, this, &KQ_Meeting_MeetingItemWidget::slotJoinConfRst, Qt::QueuedConnection);
        connect(join.data(), &XS_MeetingJoinControl::sigLeaveConfRst, this, &KQ_Meeting_MeetingItemWidget::slotLeaveConfRst, Qt::QueuedConnection);
    }
}

void KQ_Meeting_MeetingItemWidget::slotJoinResult(XS_MeetingOperateRst operateRst)
{
    // A result of 1 ends here with a message chosen by the error code, the default covering codes
    // without a text of their own. Otherwise the row begins to listen to the control, whose
    // signals later hide the join area.
    if (operateRst.result == 1) {
        QString text;
        switch (operateRst.errorCode) {
        case EN_MEETING_ERR_AUTHENTICATION: text = tr("用户鉴权失败!"); break;
        case EN_MEETING_ERR_CONF_ENDED: text = tr("会议已经结束!"); break;
        case EN_MEETING_ERR_CONF_LOCKED: text = tr("会议被锁定!"); break;
        default: text = tr("加人会议失败!"); break;
        }
        showMeetingTips(text, false);
        return;
    }
    followControls();
}

void KQ_Meeting_MeetingItemWidget::slotDispayResult(XS_MeetingOperateRst operateRst)
{
    if (operateRst.result != 0)
        return;
    // Read into a local first: m_rowConf must still hold the old values for the comparison below.
    const XS_MeetingManageConfInfo fresh = freshRecord();
    followControls();
    // The answer brings who is in the conference now.
    const bool join = meetingJoinable(m_rowConf.state, m_rowConf.conferenceId);
    // True when the area is hidden but wanted, or shown but not wanted, so the height signal goes
    // out only on a real change. isHidden reads the widget's own flag; isVisible would also be
    // false while a parent is hidden.
    if (m_addWidget->isHidden() == join)
        showJoinArea(join);
    // An answer equal in these ten fields ends here without repainting or refilling the window.
    // Both subjects come from freshRecord, so a chat's name is compared with a chat's name and not
    // with the tag. A field newly shown in the row belongs in this list.
    const bool differs = fresh.duration != m_rowConf.duration || fresh.startTime != m_rowConf.startTime || fresh.mediaType != m_rowConf.mediaType
        || fresh.attendeeCount != m_rowConf.attendeeCount || fresh.state != m_rowConf.state || fresh.templateId != m_rowConf.templateId
        || fresh.subject != m_rowConf.subject || fresh.chairPassword != m_rowConf.chairPassword || fresh.guestPassword != m_rowConf.guestPassword
        || fresh.accessId != m_rowConf.accessId;
    if (!differs)
        return;
    m_rowConf = fresh;
    if (m_detailWindow && m_detailWindow->isVisible()) {
        if (m_detailWindow->isDetailMode())
            m_detailWindow->showDetail(isChair(), m_rowConf);
        else
            m_detailWindow->showEdit(isChair(), m_rowConf);
    }
    // Sets the height and repaints from the new record, with false so that no further detail
    // request is sent.
    slotConfInfoChanged(false);
}

void KQ_Meeting_MeetingItemWidget::slotModifyResult(XS_MeetingOperateRst operateRst)
{
    if (operateRst.result != 0) {
        showMeetingPrompt(tr("会议修改失败"));
        return;
    }
    // Asks for the detail again, so the row takes over the values the service now holds and not
    // those typed in the edit window.
    slotConfInfoChanged(true);
}

void KQ_Meeting_MeetingItemWidget::slotCancelResult(XS_MeetingOperateRst operateRst)
{
    // A cancellation that went through removes the row; a refused one is told.
    if (operateRst.result != 0)
        showMeetingPrompt(tr("取消会议失败"));
}

void KQ_Meeting_MeetingItemWidget::slotCallArrived(ZELQ_ULONG dwCallId)
{
    if (!m_callService)
        return;
    // Every call is watched, not just one of this conference, as the id alone does not tell them
    // apart here. A call already gone gives null and is passed over.
    if (const XS_CallCallSP call = m_callService->getCall(dwCallId))
        connect(call.data(), &XS_CallCall::sigCallTermed, this, &KQ_Meeting_MeetingItemWidget::slotCallTermed, Qt::QueuedConnection);
}

void KQ_Meeting_MeetingItemWidget::slotCallTermed(ZELQ_INT iStateCode)
{
    // Whichever call ended, the user can join again if this row's conference is still running; in
    // any other state the row stays as it is.
    Q_UNUSED(iStateCode)
    if (m_rowConf.state == EN_MEETING_STATE_RUNNING)
        showJoinArea(true);
}

void KQ_Meeting_MeetingItemWidget::slotLoginResult(ZELQ_INT iResult, ZELQ_INT iStateCode)
{
    // 0 means the user is in, so the offer to join goes away. Any other result leaves the area as
    // it was.
    Q_UNUSED(iStateCode)
    if (iResult == 0)
        showJoinArea(false);
}

void KQ_Meeting_MeetingItemWidget::slotHangupRst(XS_MeetingOperateRst operateRst)
{
    // Hanging up brings the join area back whatever the result says.
    Q_UNUSED(operateRst)
    showJoinArea(true);
}

void KQ_Meeting_MeetingItemWidget::slotJoinConfRst(ZELQ_INT iResult)
{
    // Like the login, only 0 takes the join area away, so after a failed attempt the button is
    // still there for another.
    if (iResult == 0)
        showJoinArea(false);
}

void KQ_Meeting_MeetingItemWidget::slotLeaveConfRst(ZELQ_INT iResult)
{
    // Shown again without regard to the result, as after hanging up.
    Q_UNUSED(iResult)
    showJoinArea(true);
}
