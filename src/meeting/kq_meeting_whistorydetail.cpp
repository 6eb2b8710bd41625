/*
 * Shows one conference read-only, in two passes. The constructor builds the form, asks the
 * conference for its details and at once fills the fields from the record it already holds. When
 * the answer arrives, slotDisplayDetail fills the same fields again and loads the participants,
 * which come only from that answer. A failed query brings up a tip and closes the window.
 */
#include "kq_meeting_whistorydetail.h"

#include "kq_common_functions.h"
#include "kq_common_wspacer.h"
#include "kq_meeting_formchecks.h"
#include "kq_meeting_formlayout.h"
#include "kq_meeting_functions.h"
#include "kq_meeting_partlistview.h"
#include "kq_meeting_wcreatetitlebar.h"
#include "kq_model_meetingmembermodel.h"
#include "xs_contact.h"
#include "xs_im.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

KQ_Meeting_WHistoryDetail::KQ_Meeting_WHistoryDetail(XS_MeetingScheduledConfSP conference, QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_conference(conference)
{
    // Closing destroys the window, so it has to be created with new, and a pointer kept elsewhere
    // dangles once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("KQ_Meeting_WHistoryDetail"));

    m_titleBar = new KQ_Meeting_WCreateTitleBar(this);
    m_subjectEdit = formValue("m_subjectEdit", this);
    m_showMeetingType = formValue("m_showMeetingType", this);
    m_showMeetingType->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_dateEdit = formValue("m_dateEdit", this);
    m_startTimeEdit = formValue("m_startTimeEdit", this);
    m_durTime = formValue("m_durTime", this);
    m_countEdit = formValue("m_countEdit", this);
    m_personList = new KQ_Meeting_PartListView(this);
    m_personList->setObjectName(QStringLiteral("m_personList"));
    m_personList->setContentsMargins(0, 0, 0, 0);
    m_memberModel = new KQ_Model_MeetingMemberModel();
    m_personList->setModel(m_memberModel);
    m_meetingRecord = new QPushButton(tr("会议录音"), this);
    m_meetingRecord->setObjectName(QStringLiteral("m_meetingRecord"));
    m_meetingRecord->hide();

    QLabel* countLabel = formLabel(tr("与会人数："), "m_personCount", this);
    countLabel->setWordWrap(true);
    QHBoxLayout* typeRow = formRow(formLabel(tr("会议类型："), "m_meetingType", this), 20, m_showMeetingType);
    typeRow->addWidget(formSpacer("m_rightTypeSpace", this));
    QHBoxLayout* countRow = formRow(countLabel, 5, m_countEdit);
    countRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* personLabel = formLabel(tr("与会人："), "m_person", this);
    // No value goes beside this caption; the row is handed to formAddParticipants below together
    // with the list.
    QHBoxLayout* personRow = formRow(personLabel, 0, nullptr);
    personRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* recordRow = new QHBoxLayout;
    recordRow->addWidget(m_meetingRecord);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(formSpacer("m_titleToInfoSpacer", this));
    layout->addLayout(formRow(formLabel(tr("会议主题："), "m_subject", this), 10, m_subjectEdit));
    layout->addLayout(typeRow);
    layout->addLayout(formFramed(formLine("m_infoSegmentation", this), kFormSide));
    layout->addWidget(formSpacer("m_infoTodateSpacer", this));
    layout->addLayout(formRow(formLabel(tr("日期："), "m_date", this), 5, m_dateEdit));
    layout->addLayout(formRow(formLabel(tr("开始时间："), "m_startTime", this), 5, m_startTimeEdit));
    layout->addLayout(formRow(formLabel(tr("会议时长："), "m_timeDuration", this), 5, m_durTime));
    layout->addLayout(countRow);
    layout->addWidget(formSpacer("m_dateToBottom", this));
    formAddParticipants(layout, personRow, m_personList, this);
    layout->addLayout(recordRow);
    layout->addSpacing(5);

    setWindowTitle(tr("会议详情"));
    m_titleBar->setTitle(tr("会议详情"));
    attachTitleBar(m_titleBar, this);
    connect(m_meetingRecord, &QPushButton::clicked, this, &KQ_Meeting_WHistoryDetail::slotMeetingRecord);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_whistorydetail.qss")));
    // Has to follow the building of the rows, because formCaptions can only find captions that
    // already exist.
    fitCaptionColumn(formCaptions(this), 0, kFormCaptionRoom);

    // The signal is connected before display() so that even an immediate answer is caught. With a
    // null conference nothing is queried and the fields stay blank.
    if (m_conference) {
        connect(m_conference.data(), &XS_MeetingScheduledConf::sigDispayResult, this, &KQ_Meeting_WHistoryDetail::slotDisplayDetail);
        m_conference->display(1);
        fill(m_conference->getConfInfo());
    }
}

KQ_Meeting_WHistoryDetail::~KQ_Meeting_WHistoryDetail() = default;

// Returns the contact's name, with the second name after a space, or else the user part of the
// address. The result is empty for an empty account or when there is no contact service.
QString KQ_Meeting_WHistoryDetail::displayNameOf(const QString& account)
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (account.isEmpty() || !contacts)
        return QString();
    QString key = account;
    if (!key.contains(QLatin1Char(':')) && key.contains(QLatin1Char('@')))
        key = QStringLiteral("sip:") + key;
    // The lookup's outcome is judged by the name alone: if data stays empty, the code falls
    // through to the address.
    XS_ContactData data;
    contacts->getContactInfo(key, data);
    QString text = data.name;
    if (!data.secondName.isEmpty())
        text += QLatin1Char(' ') + data.secondName;
    if (!text.isEmpty())
        return text;
    static const QRegularExpression sipUser(QStringLiteral("sip:(.*)@(.*)"));
    return QString(key).replace(sipUser, QStringLiteral("\\1"));
}

void KQ_Meeting_WHistoryDetail::fill(const XS_MeetingManageConfInfo& info)
{
    // A subject containing kChatTag belongs to a chat, and the text after the tag is the key for
    // finding it. If the chat isn't found, the title is built from the chair's name; without the
    // IM service the subject field is left as it was.
    const int tag = info.subject.indexOf(kChatTag);
    if (tag >= 0) {
        if (const XS_ImServiceSP im = XS_ImFactory::getService()) {
            const XS_ImUnifiedChatSP chat = im->getConfChat(info.subject.mid(tag + kChatTag.size()));
            m_subjectEdit->setText(chat ? chat->getName() : displayNameOf(info.chairNumber) + tr("的即时会议"));
        }
    } else {
        m_subjectEdit->setText(info.subject);
    }
    m_showMeetingType->setText(formMediaName(KQ_Meeting_FormChecks::isVideoType(info.mediaType)));
    m_countEdit->setText(QString::number(info.attendeeCount));
    // The duration is in minutes: 135 shows as 2 hours 15 minutes.
    m_durTime->setText(QString::number(info.duration / 60) + tr("小时") + QString::number(info.duration % 60) + tr("分钟"));
    // Convert before taking either part, since the date can shift too: 23:30 UTC is 07:30 the next
    // day at UTC+8. The time is padded to two digits (09:05), the date is not (2024-3-7).
    const QDateTime start = info.startTime.toLocalTime();
    m_startTimeEdit->setText(QStringLiteral("%1:%2").arg(start.time().hour(), 2, 10, QLatin1Char('0')).arg(start.time().minute(), 2, 10, QLatin1Char('0')));
    m_dateEdit->setText(QStringLiteral("%1-%2-%3").arg(start.date().year()).arg(start.date().month()).arg(start.date().day()));
}

void KQ_Meeting_WHistoryDetail::slotDisplayDetail(XS_MeetingOperateRst operateRst)
{
    if (operateRst.result != 0 || !m_conference) {
        {
            // The flag lets only the first failure show the tip and close. The lock ends with this
            // block, so a failure reported while the tip is up returns at the flag instead of
            // blocking on the mutex.
            QMutexLocker lock(&m_failureMutex);
            if (m_failureShown)
                return;
            m_failureShown = true;
        }
        showMeetingTips(tr("查询会议详情失败！"), true);
        close();
        return;
    }
    fill(m_conference->getConfInfo());
    const QVector<XS_MeetingManagePartInfo> parts = m_conference->getParticipants();
    // An answer without participants leaves the list as it stands.
    if (parts.isEmpty())
        return;
    // Cleared first, so a repeated answer replaces the rows instead of doubling them.
    m_memberModel->removeAll();
    for (const XS_MeetingManagePartInfo& part : parts)
        m_memberModel->addMember(part);
}

void KQ_Meeting_WHistoryDetail::slotClose()
{
    close();
}

void KQ_Meeting_WHistoryDetail::slotMeetingRecord()
{
}
