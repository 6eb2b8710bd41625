/*
 * Fills and places a small card about one group and decides when it disappears. A call to
 * slotShowGroupCard stores the group record, rewrites the labels and moves the card beside the
 * given position; the buttons then act on the stored group id. Visibility is shared between
 * m_hideTimer and m_pointerInside: leaving the row or the card starts the timer, while entering
 * the card or showing another group stops it. Chat and voice leave through sigShowIM, the other
 * actions go straight to the group helpers.
 */
#include "kq_group_wgroupcard.h"

#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"
#include "kq_group.h"
#include "kq_group_functions.h"
#include "kq_model_uisetting.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

KQ_Group_WGroupCard::KQ_Group_WGroupCard(QWidget* parent)
    : KQ_Common_WCard(parent)
    , m_titlePicLab(new QLabel(this))
    , m_groupNameLab(new QLabel(this))
    , m_groupAdmLab(new QLabel(this))
    , m_groupSummaryLab(new QLabel(this))
    , m_groupAnnoLab(new QLabel(this))
    , m_labelGroupSum(new QLabel(this))
    , m_labelGroupAnno(new QLabel(this))
    , m_btnImTalk(new QPushButton(this))
    , m_btnAudioCall(new QPushButton(this))
    , m_btnVideoCall(new QPushButton(this))
    , m_btnDataShare(new QPushButton(this))
    , m_btnSendEmail(new QPushButton(this))
    , m_btnLine(new QPushButton(this))
    , m_hideTimer(new QTimer(this))
    , m_pointerInside(false)
{
    setObjectName(QStringLiteral("KQ_Group_WGroupCard"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_group_wgroupcard.qss")));
    const struct
    {
        QWidget* widget;
        const char* name;
    } names[] = {{m_titlePicLab, "m_titlePicLab"},     {m_groupNameLab, "m_groupNameLab"},       {m_groupAdmLab, "m_groupAdmLab"},
                 {m_groupSummaryLab, "m_groupSummaryLab"}, {m_groupAnnoLab, "m_groupAnnoLab"},   {m_labelGroupSum, "m_labelGroupSum"},
                 {m_labelGroupAnno, "m_labelGroupAnno"},   {m_btnImTalk, "m_btnImTalk"},         {m_btnAudioCall, "m_btnAudioCall"},
                 {m_btnVideoCall, "m_btnVideoCall"},       {m_btnDataShare, "m_btnDataShare"},   {m_btnSendEmail, "m_btnSendEmail"},
                 {m_btnLine, "m_btnLine"}};
    // The object names are set from one table so that style sheet rules and lookups by name can
    // address each widget.
    for (const auto& entry : names)
        entry.widget->setObjectName(QLatin1String(entry.name));
    // These labels show text that users typed. Plain text format keeps QLabel from guessing that a
    // name or summary containing tags is rich text and rendering it.
    for (QLabel* label : {m_groupNameLab, m_groupAdmLab, m_groupSummaryLab, m_groupAnnoLab, m_labelGroupSum, m_labelGroupAnno})
        label->setTextFormat(Qt::PlainText);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(0);
    outer->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout();
    top->setContentsMargins(15, 15, 15, 4);
    top->setSpacing(0);
    auto* picture = new QVBoxLayout();
    picture->addWidget(m_titlePicLab);
    picture->addStretch();
    top->addLayout(picture);
    top->addSpacing(15);
    auto* info = new QVBoxLayout();
    info->setSpacing(0);
    info->addWidget(m_groupNameLab);
    info->addWidget(m_groupAdmLab);
    info->addSpacing(4);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    for (QPushButton* button : {m_btnImTalk, m_btnAudioCall, m_btnVideoCall, m_btnDataShare}) {
        buttons->addWidget(button);
        buttons->addSpacing(4);
    }
    buttons->addWidget(m_btnSendEmail);
    buttons->addStretch();
    info->addLayout(buttons);
    top->addLayout(info);
    outer->addLayout(top);

    auto* line = new QHBoxLayout();
    line->setContentsMargins(15, 0, 15, 0);
    line->addWidget(m_btnLine);
    outer->addLayout(line);

    auto* texts = new QHBoxLayout();
    texts->setContentsMargins(15, 15, 15, 0);
    texts->setSpacing(0);
    texts->addSpacing(10);
    auto* captions = new QVBoxLayout();
    captions->setSpacing(0);
    captions->addWidget(m_labelGroupSum);
    captions->addSpacing(20);
    captions->addWidget(m_labelGroupAnno);
    captions->addStretch();
    m_labelGroupSum->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_labelGroupAnno->setAlignment(Qt::AlignRight | Qt::AlignTop);
    texts->addLayout(captions);
    texts->addSpacing(5);
    auto* values = new QVBoxLayout();
    values->setSpacing(0);
    values->addWidget(m_groupSummaryLab);
    values->addSpacing(5);
    values->addWidget(m_groupAnnoLab);
    values->addStretch();
    m_groupSummaryLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_groupAnnoLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texts->addLayout(values, 1);
    outer->addLayout(texts);

    // The right to hold meetings is read once, here, so a later change of that right does not
    // alter a card that already exists.
    m_btnVideoCall->setVisible(meetingServiceHasRight2());
    connect(m_hideTimer, &QTimer::timeout, this, &KQ_Group_WGroupCard::slotTimerout);
    connect(m_btnImTalk, &QPushButton::clicked, this, &KQ_Group_WGroupCard::slotBtnImTalkClicked);
    connect(m_btnAudioCall, &QPushButton::clicked, this, &KQ_Group_WGroupCard::slotBtnAudioCallClicked);
    connect(m_btnVideoCall, &QPushButton::clicked, this, &KQ_Group_WGroupCard::slotBtnVideoClicked);
    connect(m_btnDataShare, &QPushButton::clicked, this, &KQ_Group_WGroupCard::slotBtnDataShareClicked);
    connect(m_btnSendEmail, &QPushButton::clicked, this, &KQ_Group_WGroupCard::slotBtnSendEmailClicked);
    updateTexts();
}

KQ_Group_WGroupCard::~KQ_Group_WGroupCard() = default;

QSharedPointer<KQ_Group_WGroupCard> KQ_Group_WGroupCard::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Group_WGroupCard>();
}

// Writes the fixed captions and the values of m_groupInfo. It runs from the constructor, when the
// record still has its default values, and again on each show, so everything in it has to bear
// repetition.
void KQ_Group_WGroupCard::updateTexts()
{
    m_btnImTalk->setToolTip(tr("发起即时消息"));
    m_btnAudioCall->setToolTip(tr("发起多人语音"));
    m_btnVideoCall->setToolTip(tr("发起视频会议"));
    m_btnDataShare->setToolTip(tr("发起数据共享"));
    m_btnSendEmail->setToolTip(tr("发送邮件"));
    m_groupSummaryLab->setWordWrap(true);
    m_groupAnnoLab->setWordWrap(true);
    m_titlePicLab->setCursor(Qt::PointingHandCursor);
    // Repeating this call is harmless: Qt moves a filter that is already installed instead of
    // adding it twice, so one press is still handled once.
    m_titlePicLab->installEventFilter(this);
    m_groupNameLab->setToolTip(htmlToolTip(m_groupInfo.name));
    // The label gets a shortened name, while the tool tip above is made from the full one.
    m_groupNameLab->setText(elideTitleTextAtSize(m_groupInfo.name, 222, 18));
    m_groupAdmLab->setText(m_groupInfo.adminAccount);
    m_labelGroupSum->setText(tr("群组简介："));
    m_labelGroupAnno->setText(tr("群组公告："));
    m_groupSummaryLab->setText(m_groupInfo.summary);
    m_groupSummaryLab->setToolTip(htmlToolTip(m_groupInfo.summary));
    m_groupAnnoLab->setText(m_groupInfo.announcement);
    m_groupAnnoLab->setToolTip(htmlToolTip(m_groupInfo.announcement));
    for (QLabel* label : {m_groupNameLab, m_groupAdmLab, m_groupSummaryLab, m_groupAnnoLab, m_labelGroupSum, m_labelGroupAnno})
        label->adjustSize();
    for (QLabel* label : {m_groupNameLab, m_groupAdmLab, m_groupSummaryLab, m_groupAnnoLab})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// Shows the card for info next to the point x, y. The size passed in, not the card's own current
// size, is used for all placement sums.
void KQ_Group_WGroupCard::slotShowGroupCard(XS_GroupInfo info, int x, int y, QSize size)
{
    m_groupInfo = info;
    updateTexts();
    // A hide started for the previously shown group may still be running; without this stop it
    // would close the card on the new group.
    m_hideTimer->stop();
    int border = 0;
    int offset = 300;
    // The offset of 300 stays in force when there is no setting object or the main frame is not
    // valid. Otherwise it follows the frame: a width of 320 and a border of 8 give 320 - 32 + 4 =
    // 292.
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance()) {
        border = setting->getBorderWidth();
        const QRect frame = setting->getMainFrameRect();
        if (frame.isValid())
            offset = frame.width() - 4 * border + 4;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().bottom() + 1 : 0;
    // QRect::bottom() is the last row inside the area, hence the + 1 above. With 1040 available, y
    // 100 and height 200 the card fits and opens at 100 plus the border; with y 900 it would end
    // at 1100, so it moves up to 1040 - 200 = 840.
    const int top = y + size.height() < available ? y + border : available - size.height();
    // The card goes to the left of x when it fits there: x 500 and width 380 give 120. With x 200
    // it would start off the screen, so it goes right, to 200 + offset.
    const int left = x >= size.width() ? x - size.width() : x + offset;
    move(left, top);
    show();
}

// Asks for the card to go rather than hiding it, which leaves HideDelayMs for the pointer to
// travel from the row onto the card. With the pointer already on the card the request is ignored.
void KQ_Group_WGroupCard::slotHideGroupCard()
{
    if (!m_pointerInside)
        m_hideTimer->start(HideDelayMs);
}

void KQ_Group_WGroupCard::slotTimerout()
{
    hide();
    // The timer is not single-shot, so it would keep firing every HideDelayMs if it were not
    // stopped.
    m_hideTimer->stop();
}

// Stopping the timer here is what cancels the hide that leaving the row began.
void KQ_Group_WGroupCard::enterEvent(QEnterEvent* event)
{
    m_pointerInside = true;
    m_hideTimer->stop();
    show();
    KQ_Common_WCard::enterEvent(event);
}

void KQ_Group_WGroupCard::leaveEvent(QEvent* event)
{
    m_pointerInside = false;
    m_hideTimer->start(HideDelayMs);
    KQ_Common_WCard::leaveEvent(event);
}

// A QLabel has no clicked signal, so the press on the picture is caught here. It opens the group's
// details through the controller, if there is one, and hides the card at once instead of waiting
// for the timer.
bool KQ_Group_WGroupCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_titlePicLab && event->type() == QEvent::MouseButtonPress) {
        if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
            controller->slotShowGroupDetail(m_groupInfo.groupId);
        event->ignore();
        hide();
        return true;
    }
    return KQ_Common_WCard::eventFilter(watched, event);
}

void KQ_Group_WGroupCard::slotBtnImTalkClicked()
{
    emit sigShowIM(KQ_Group_Actions::groupChat(m_groupInfo.groupId, EN_MEDIA_MODE_NONE));
}

void KQ_Group_WGroupCard::slotBtnAudioCallClicked()
{
    emit sigShowIM(KQ_Group_Actions::groupChat(m_groupInfo.groupId, EN_MEDIA_MODE_AUDIO));
}

void KQ_Group_WGroupCard::slotBtnVideoClicked()
{
    KQ_Group_Actions::scheduleConference(KQ_Group_Actions::videoMediaType(), m_groupInfo.groupId);
}

void KQ_Group_WGroupCard::slotBtnDataShareClicked()
{
    KQ_Group_Actions::scheduleConference(4, m_groupInfo.groupId);
}

void KQ_Group_WGroupCard::slotBtnSendEmailClicked()
{
    // The card is closed directly, without the delay, before the mail action runs.
    hide();
    KQ_Group_Actions::mailMembers(m_groupInfo.groupId);
}
