/*
 * Builds a booking form, fills it for a new conference or from a template, and turns it into the
 * record the schedule manager books. initNewMeeting prepares the form and clearForm empties it on
 * closing or booking, so initNewMeeting has to run before the next showing. The date is kept in
 * m_selectedDate, the people in m_memberModel and the wanted head count in m_chosenCount;
 * showListedCount joins the last two into the count field. A template comes in two steps:
 * slotShowTemplateToUI shows what is at hand and notes the id in m_awaitedTemplate, then
 * slotTemplateDispalyRst adds the participants once the answer arrives.
 */
#include "kq_meeting_wcreatemeeting.h"

#include "kq_common_clock.h"
#include "kq_common_functions.h"
#include "kq_common_wcombobox.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_meeting_datepicker.h"
#include "kq_meeting_durationcombos.h"
#include "kq_meeting_formchecks.h"
#include "kq_meeting_formlayout.h"
#include "kq_meeting_functions.h"
#include "kq_meeting_partlistview.h"
#include "kq_meeting_wcalendardialog.h"
#include "kq_meeting_wcreatetitlebar.h"
#include "kq_meeting_wsavetemplet.h"
#include "kq_model_meetingmembermodel.h"
#include "xs_contact.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Sets up the combos of this form alike; the template box uses it too, with 6 for visible where
// the time lists pass 5. The object name is what selectors in the style sheet can match, so
// renaming one here can lose its styling.
KQ_Common_WComboBox* timeCombo(const char* name, QWidget* parent, int visible)
{
    auto* combo = new KQ_Common_WComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setFocusPolicy(false);
    combo->setItemHeight(visible, 26);
    return combo;
}

} // namespace

// Works in a fixed order: create the fields, lay them out, connect them, apply the style, then
// load the templates. The later steps use the pointers set by the earlier ones, so a new field has
// to be created before the rows that hold it.
KQ_Meeting_WCreateMeeting::KQ_Meeting_WCreateMeeting(QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    // Without a frame the system gives no title strip, so m_titleBar has to supply moving,
    // minimising and closing.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("KQ_Meeting_WCreateMeeting"));

    m_titleBar = new KQ_Meeting_WCreateTitleBar(this);
    m_templetBox = timeCombo("m_templetBox", this, 6);
    m_templetBox->setEditable(false);
    m_subjectEdit = new QLineEdit(this);
    m_subjectEdit->setObjectName(QStringLiteral("m_subjectEdit"));
    // The limit also holds for text set from code: QLineEdit cuts a longer template subject to its
    // first 64 characters.
    m_subjectEdit->setMaxLength(64);
    m_subjectEdit->setPlaceholderText(tr("请输入会议主题"));
    auto* star = new QLabel(QStringLiteral("*"), this);
    star->setObjectName(QStringLiteral("m_showStar"));
    formMediaChoices(this, &m_audioType, &m_videoType);
    m_dateEdit = formDateField(this, &m_showCalendar);
    m_startTimeHour = timeCombo("m_startTimeHour", this, 5);
    m_startTimeMinute = timeCombo("m_startTimeMinute", this, 5);
    // The start and duration lists are filled once, here. clearForm leaves them alone, so they
    // must not be emptied elsewhere without refilling.
    KQ_Meeting_FormChecks::fillStartCombos(m_startTimeHour, m_startTimeMinute);
    m_durTimeHour = timeCombo("m_durTimeHour", this, 5);
    KQ_Meeting_DurationCombos::fillHours(m_durTimeHour);
    m_durTimeMinute = timeCombo("m_durTimeMinute", this, 5);
    KQ_Meeting_DurationCombos::fillMinutes(m_durTimeMinute);
    m_countEdit = new QLineEdit(this);
    m_countEdit->setObjectName(QStringLiteral("m_countEdit"));
    // Lets the user type digits only; with the length limit that gives 0 to 999. An empty field is
    // also accepted, and toInt reads it as 0. The edit is the validator's parent and deletes it.
    m_countEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01234565789]*")), m_countEdit));
    m_countEdit->setMaxLength(3);
    m_showAddPerson = new QPushButton(tr("    添加"), this);
    m_showAddPerson->setObjectName(QStringLiteral("m_showAddPerson"));
    m_showAddPerson->setFocusPolicy(Qt::NoFocus);
    m_personList = new KQ_Meeting_PartListView(this);
    m_personList->setObjectName(QStringLiteral("m_personList"));
    m_personList->setContentsMargins(0, 0, 0, 0);
    m_personList->setEditStatus(true);
    // One model serves the whole form: the list shows it, the slots fill it, and its row signals
    // drive the count field.
    m_memberModel = new KQ_Model_MeetingMemberModel();
    m_personList->setModel(m_memberModel);
    m_saveTemplet = new QPushButton(tr("存为模版"), this);
    m_saveTemplet->setObjectName(QStringLiteral("m_saveTemplet"));
    m_createMeeting = new QPushButton(tr("确定"), this);
    m_createMeeting->setObjectName(QStringLiteral("m_createMeeting"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("m_cancel"));
    // Without focus a click on these buttons leaves the text cursor where it was, and Tab passes
    // them by.
    for (QPushButton* b : {m_saveTemplet, m_createMeeting, m_cancel})
        b->setFocusPolicy(Qt::NoFocus);
    // Has to come after formDateField, which sets both the calendar button and the date edit
    // handed over here.
    m_datePicker = new KQ_Meeting_DatePicker(m_showCalendar, m_dateEdit, this);

    // Each row is a caption, a gap and a field. The space between rows comes from the rows' bottom
    // margins, because the enclosing layouts have a spacing of 0.
    QHBoxLayout* templetRow = formRow(formLabel(tr("会议模版："), "m_templet", this), kFormFieldGap, m_templetBox);
    templetRow->setContentsMargins(0, 0, 0, 4);
    QHBoxLayout* subjectRow = formRow(formLabel(tr("会议主题："), "m_subject", this), kFormFieldGap, m_subjectEdit);
    subjectRow->addWidget(star);
    subjectRow->setContentsMargins(0, 0, 0, 9);
    QHBoxLayout* typeRow = formRow(formLabel(tr("会议类型："), "m_meetingType", this), 20, m_audioType);
    typeRow->addWidget(m_videoType);
    typeRow->addWidget(formSpacer("m_rightTypeSpace", this));
    typeRow->setContentsMargins(0, 0, 0, 10);
    auto* info = new QVBoxLayout;
    info->setSpacing(0);
    info->addLayout(templetRow);
    info->addLayout(subjectRow);
    info->addLayout(typeRow);

    QHBoxLayout* dateRow = formRow(formLabel(tr("日期："), "m_date", this), kFormFieldGap, m_dateEdit);
    dateRow->setContentsMargins(0, 0, 0, 4);
    QHBoxLayout* startRow = formRow(formLabel(tr("开始时间："), "m_startTime", this), kFormFieldGap, m_startTimeHour);
    startRow->addSpacing(4);
    startRow->addWidget(m_startTimeMinute);
    startRow->setContentsMargins(0, 0, 0, 4);
    QHBoxLayout* durationRow = formRow(formLabel(tr("会议时长："), "m_timeDuration", this), kFormFieldGap, m_durTimeHour);
    durationRow->addSpacing(4);
    durationRow->addWidget(m_durTimeMinute);
    QLabel* countLabel = formLabel(tr("与会人数："), "m_personCount", this);
    // The caption may wrap onto a second line, which is why the row is aligned to the top below.
    countLabel->setWordWrap(true);
    QHBoxLayout* countRow = formRow(countLabel, kFormFieldGap, m_countEdit);
    countRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* times = new QVBoxLayout;
    times->setSpacing(0);
    times->addLayout(dateRow);
    times->addLayout(startRow);
    times->addLayout(durationRow);
    times->addLayout(countRow);

    QHBoxLayout* personHeader = formRow(formLabel(tr("与会人："), "m_person", this), kFormFieldGap, m_showAddPerson);
    personHeader->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHBoxLayout* buttons = formRow();
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->addWidget(m_saveTemplet);
    buttons->addSpacing(48);
    buttons->addWidget(m_createMeeting);
    buttons->addSpacing(4);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(formSpacer("m_titleToInfoSpacer", this));
    layout->addLayout(info);
    layout->addLayout(formFramed(formLine("m_infoSegmentation", this), kFormSide));
    layout->addWidget(formSpacer("m_infoTodateSpacer", this));
    layout->addLayout(times);
    layout->addWidget(formSpacer("m_dateToBottom", this));
    formAddParticipants(layout, personHeader, m_personList, this);
    layout->addLayout(buttons);
    layout->addSpacing(5);

    attachTitleBar(m_titleBar, this);
    connect(m_cancel, &QPushButton::clicked, this, &KQ_Meeting_WCreateMeeting::slotClose);
    connect(m_createMeeting, &QPushButton::clicked, this, &KQ_Meeting_WCreateMeeting::slotCreateMeeting);
    connect(m_showAddPerson, &QPushButton::clicked, this, &KQ_Meeting_WCreateMeeting::slotShowAddPerson);
    connect(m_showCalendar, &QPushButton::clicked, this, &KQ_Meeting_WCreateMeeting::slotShowCalendar);
    connect(m_saveTemplet, &QPushButton::clicked, this, &KQ_Meeting_WCreateMeeting::slotSaveTemplet);
    connect(m_datePicker->calendar(), &KQ_Meeting_WCalendarDialog::sigDateSelect, this, &KQ_Meeting_WCreateMeeting::slotSelectDate);
    connect(m_datePicker->calendar(), &KQ_Meeting_WCalendarDialog::sigWindowDeactivate, this, &KQ_Meeting_WCreateMeeting::slotCalendarDeactivate);
    // The signal reports a pick by the user. initNewMeeting and slotRefreshRst set the row from
    // code, so they call the slot themselves when the template should fill the form.
    connect(m_templetBox, qOverload<int>(&KQ_Common_WComboBox::activated), this, &KQ_Meeting_WCreateMeeting::slotShowTemplateToUI);
    connect(m_durTimeHour, &KQ_Common_WComboBox::sigClickCombox, this, &KQ_Meeting_WCreateMeeting::slotDurTimeHourClicked);
    connect(m_durTimeMinute, &KQ_Common_WComboBox::sigClickCombox, this, &KQ_Meeting_WCreateMeeting::slotDurTimeMiniteClicked);
    // The count follows the people listed, whoever adds or removes them.
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_memberModel, changed, this, &KQ_Meeting_WCreateMeeting::showListedCount);
    // A reset is watched as well, so the count stays right whether the model reports a change row
    // by row or as a whole.
    connect(m_memberModel, &QAbstractItemModel::modelReset, this, &KQ_Meeting_WCreateMeeting::showListedCount);
    // textEdited fires for typing but not for setText, so the numbers showListedCount writes are
    // not taken for the user's wish. With textChanged, a wish for 10 would become 12 once 12
    // people were listed, and would stay 12 after some were removed.
    connect(m_countEdit, &QLineEdit::textEdited, this, [this](const QString& text) { m_chosenCount = text.toInt(); });

    setWindowTitle(tr("预定会议"));
    m_titleBar->setTitle(tr("预定会议"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_wcreatemeeting.qss")));
    // Measured after the style sheet is set, because fonts from it can change the width of the
    // captions.
    fitCaptionColumn(formCaptions(this), 0, kFormCaptionRoom);

    // Kept for fillConfInfo, which needs it to choose the media type of the booking.
    m_mediaTypes = formOfferedMedia(m_audioType, m_videoType);
    // With no manager at this point the template signals stay unconnected for the life of the
    // window, as no later code connects them.
    if (const XS_MeetingTemplateManagerSP manager = templateManager()) {
        connect(manager.data(), &XS_MeetingTemplateManager::sigRefreshRst, this, &KQ_Meeting_WCreateMeeting::slotRefreshRst);
        connect(manager.data(), &XS_MeetingTemplateManager::sigRemoveTemplateRst, this, &KQ_Meeting_WCreateMeeting::slotRemoveTemplate);
        connect(manager.data(), &XS_MeetingTemplateManager::sigDispayTemplateResult, this, &KQ_Meeting_WCreateMeeting::slotTemplateDispalyRst);
        loadTemplates();
    }
}

KQ_Meeting_WCreateMeeting::~KQ_Meeting_WCreateMeeting() = default;

// Refills the box without choosing a row; initNewMeeting and slotRefreshRst set the current row
// afterwards.
void KQ_Meeting_WCreateMeeting::loadTemplates()
{
    KQ_Meeting_FormChecks::loadTemplates(m_templetBox, false);
}

// Combines the two duration combos by their values, not their rows: 1 hour and 30 minutes give 90.
int KQ_Meeting_WCreateMeeting::durationMinutes()
{
    return KQ_Meeting_DurationCombos::selectedValue(m_durTimeHour) * 60 + KQ_Meeting_DurationCombos::selectedValue(m_durTimeMinute);
}

// The order matters. The first template is applied first, then the date is set and the list is
// rebuilt with the user alone, under a subject made from the user's name. So the template's
// duration, media type and count stay, while its subject and any participants already at hand are
// replaced. Its participants can still arrive through slotTemplateDispalyRst if the window is
// visible by then.
void KQ_Meeting_WCreateMeeting::initNewMeeting()
{
    loadTemplates();
    if (m_templetBox->count() > 0) {
        m_templetBox->setCurrentIndex(0);
        slotShowTemplateToUI(0);
    }
    // Read once and used for both date and time, so the two agree even if midnight passes while
    // this runs.
    const QDateTime now = KQ_Common_Clock::now();
    slotSelectDate(now.date());
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        XS_ContactData own;
        contacts->getMyContactData(own);
        m_ownPartInfo = XS_MeetingManagePartInfo();
        // Role 1 marks the chair; slotShowTemplateToUI tests for the same value.
        m_ownPartInfo.role = 1;
        m_ownPartInfo.serviceNumber = own.serviceNumber;
        m_ownPartInfo.name = own.name;
        m_ownPartInfo.number = own.number;
        m_ownPartInfo.email = own.email;
        // Emptied first so that the user's own entry is row 0. slotSaveTemplet relies on that when
        // it drops the first entry.
        m_memberModel->removeAll();
        m_memberModel->addMember(m_ownPartInfo);
        m_subjectEdit->setText(own.name + tr("的会议"));
    }
    // The next multiple of ten minutes; past 23:50 midnight of the next day.
    int hour = now.time().hour();
    // Always moves on, even from an exact multiple: 14:23 gives 30, 14:30 gives 40, and 14:55
    // gives 60, which becomes 15:00 below. The proposed start is therefore later than now.
    int minute = (now.time().minute() / 10 + 1) * 10;
    if (minute == 60) {
        minute = 0;
        if (++hour == 24) {
            hour = 0;
            // Replaces the date set above: at 23:52 the proposal is 0:00 of the following day.
            slotSelectDate(now.date().addDays(1));
        }
    }
    KQ_Meeting_DurationCombos::select(m_startTimeHour, hour);
    KQ_Meeting_DurationCombos::select(m_startTimeMinute, minute);
}

// Run on closing and after a booking. The count field is cleared before the model is emptied, and
// stays empty because showListedCount does nothing for an empty list.
void KQ_Meeting_WCreateMeeting::clearForm()
{
    m_chosenCount = 0;
    m_countEdit->clear();
    m_selectedDate = QDate();
    m_videoType->setChecked(false);
    m_audioType->setChecked(true);
    m_templetBox->clear();
    // No current row means no template: slotTemplateDispalyRst then ignores a late answer, and
    // slotRefreshRst applies the first template it gets.
    m_templetBox->setCurrentIndex(-1);
    m_dateEdit->clear();
    m_datePicker->hide();
    m_memberModel->removeAll();
}

// Only reads the form and checks nothing; the checks are in slotCreateMeeting. The start is in
// local time, with seconds set to 0.
XS_MeetingManageConfInfo KQ_Meeting_WCreateMeeting::fillConfInfo()
{
    XS_MeetingManageConfInfo info;
    info.startTime = QDateTime(m_selectedDate, QTime(KQ_Meeting_DurationCombos::selectedValue(m_startTimeHour),
                                                     KQ_Meeting_DurationCombos::selectedValue(m_startTimeMinute), 0, 0));
    info.immediate = 0;
    info.presetCode = 56;
    info.duration = durationMinutes();
    // Sized for at least the people listed.
    info.attendeeCount = qMax(m_countEdit->text().toInt(), m_memberModel->rowCount());
    info.subject = m_subjectEdit->text();
    info.mediaType = KQ_Meeting_FormChecks::bookedMediaType(m_videoType->isChecked(), m_mediaTypes);
    info.language = meetingWebLanguage();
    const int row = m_templetBox->currentIndex();
    // The box keeps the template's id as item data, so the row number itself never reaches the
    // record.
    info.templateId = row < 0 ? kNoTemplate : m_templetBox->itemData(row, Qt::UserRole).toInt();
    info.presetFlag = 1;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        XS_ContactData own;
        contacts->getMyContactData(own);
        info.chairNumber = own.number;
    }
    return info;
}

// Holds no date or start time, since a template can be used on any day. The name and the
// participants come from slotSaveTemplet.
XS_MeetingTemplateInfo KQ_Meeting_WCreateMeeting::fillTemplateInfo()
{
    XS_MeetingTemplateInfo info;
    info.subject = m_subjectEdit->text();
    // Video has two values, chosen by the right the service reports; audio is stored as 4 in a
    // template.
    info.mediaType = m_videoType->isChecked() ? (meetingServiceHasRight1() ? 1 : 2) : 4;
    info.duration = durationMinutes();
    info.attendeeCount = m_countEdit->text().toInt();
    info.language = meetingWebLanguage();
    info.presetCode = 56;
    return info;
}

// Checks the subject, the start, the one-year limit and the duration in that order. The first
// failure shows its message and returns with the form untouched, so the user can correct it.
void KQ_Meeting_WCreateMeeting::slotCreateMeeting()
{
    // Taken before anything is cleared: info and parts are local copies, so clearForm below cannot
    // change what was booked.
    const XS_MeetingManageConfInfo info = fillConfInfo();
    if (info.subject.isEmpty()) {
        showMeetingPrompt(tr("请填写会议主题"));
        return;
    }
    QList<XS_MeetingManagePartInfo> parts;
    m_memberModel->partInfos(parts);
    if (!KQ_Meeting_FormChecks::startTimeOk(m_selectedDate, info.startTime.time().hour(), info.startTime.time().minute(), KQ_Common_Clock::now())) {
        showMeetingPrompt(tr("预订会议的时间必须晚于当前时间"));
        return;
    }
    if (KQ_Meeting_FormChecks::beyondOneYear(m_selectedDate, KQ_Common_Clock::today())) {
        showMeetingPrompt(tr("会议日期不能大于一年"));
        return;
    }
    // An empty text means the duration is accepted; otherwise the text is the message to show.
    const QString durationRefusal = KQ_Meeting_FormChecks::bookedDurationRefusal(KQ_Meeting_DurationCombos::selectedValue(m_durTimeHour),
                                                                                 KQ_Meeting_DurationCombos::selectedValue(m_durTimeMinute));
    if (!durationRefusal.isEmpty()) {
        showMeetingPrompt(durationRefusal);
        return;
    }
    // The participants include the user's own entry here, unlike in slotSaveTemplet.
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        if (const XS_MeetingScheduleManagerSP schedule = service->getScheduleManager())
            schedule->book(info, parts, 0);
    clearForm();
    hide();
}

// The dialog has no parent, so each way out of this method has to call deleteLater. The form is
// read only after the dialog is accepted, and it is neither cleared nor hidden, so the user can go
// on booking.
void KQ_Meeting_WCreateMeeting::slotSaveTemplet()
{
    auto* dialog = new KQ_Meeting_wSaveTemplet();
    if (dialog->exec() != QDialog::Accepted) {
        dialog->deleteLater();
        return;
    }
    const XS_MeetingTemplateManagerSP manager = templateManager();
    if (!manager) {
        dialog->deleteLater();
        return;
    }
    XS_MeetingTemplateInfo info = fillTemplateInfo();
    info.name = dialog->templetName();
    if (!KQ_Meeting_FormChecks::durationOk(KQ_Meeting_DurationCombos::selectedValue(m_durTimeHour),
                                           KQ_Meeting_DurationCombos::selectedValue(m_durTimeMinute))) {
        showMeetingPrompt(tr("会议时长不能超过23小时45分钟"));
        dialog->deleteLater();
        return;
    }
    // The user's own entry, first in the list, is no part of a template.
    QList<XS_MeetingManagePartInfo> parts;
    m_memberModel->partInfos(parts);
    // The list is empty when the contact service gave no own entry, and removeFirst must not be
    // called on an empty list.
    if (!parts.isEmpty())
        parts.removeFirst();
    manager->create(info, parts, 0);
    dialog->deleteLater();
}

// Overwrites the form with the template's values but leaves date and start time alone. If the
// manager or the template cannot be found, nothing changes.
void KQ_Meeting_WCreateMeeting::slotShowTemplateToUI(int row)
{
    const XS_MeetingTemplateManagerSP manager = templateManager();
    const int id = m_templetBox->itemData(row, Qt::UserRole).toInt();
    const XS_MeetingTemplateSP object = manager ? manager->getTemplate(id) : XS_MeetingTemplateSP();
    if (!object)
        return;
    // Set before display() is called, so that an answer is recognised however soon it comes.
    m_awaitedTemplate = id;
    object->display();
    const XS_MeetingTemplateInfo info = object->getInfo();
    // A template without a subject leaves the one already in the field.
    if (!info.subject.isEmpty())
        m_subjectEdit->setText(info.subject);
    // The duration is in minutes: 90 selects 1 hour and 30 minutes.
    KQ_Meeting_DurationCombos::select(m_durTimeHour, info.duration / 60);
    KQ_Meeting_DurationCombos::select(m_durTimeMinute, info.duration % 60);
    // Has to be set before the list changes below, because those changes run showListedCount,
    // which reads it. The field is also set directly, since the list may not change at all.
    m_chosenCount = info.attendeeCount;
    m_countEdit->setText(QString::number(info.attendeeCount));
    if (KQ_Meeting_FormChecks::isVoiceType(info.mediaType))
        m_audioType->setChecked(true);
    else if (KQ_Meeting_FormChecks::isVideoType(info.mediaType))
        m_videoType->setChecked(true);
    const QList<XS_MeetingManagePartInfo> parts = object->getParticipants();
    // The participants may not have arrived yet; the present list then stays and
    // slotTemplateDispalyRst adds them later.
    if (parts.isEmpty())
        return;
    // The user stays first; the chair when the template names nobody else.
    bool otherChair = false;
    // The user's own record in the template does not count, even with role 1. Only a chair with a
    // different service number makes the user an ordinary participant.
    for (const XS_MeetingManagePartInfo& p : parts)
        otherChair = otherChair || (p.role == 1 && p.serviceNumber != m_ownPartInfo.serviceNumber);
    XS_MeetingManagePartInfo own = m_ownPartInfo;
    own.role = otherChair ? 0 : 1;
    // Rebuilt rather than extended, to drop the people of the template picked before and keep the
    // user in row 0.
    m_memberModel->removeAll();
    m_memberModel->addMember(own);
    m_memberModel->addMembers(parts);
}

// Adds to the list without clearing it, so the user's entry and people added by hand stay.
void KQ_Meeting_WCreateMeeting::addTemplateParticipants(int templateId)
{
    const XS_MeetingTemplateManagerSP manager = templateManager();
    if (const XS_MeetingTemplateSP object = manager ? manager->getTemplate(templateId) : XS_MeetingTemplateSP()) {
        const QList<XS_MeetingManagePartInfo> parts = object->getParticipants();
        if (!parts.isEmpty())
            m_memberModel->addMembers(parts);
    }
}

void KQ_Meeting_WCreateMeeting::slotTemplateDispalyRst(XS_MeetingOperateRst operateRst, ZELQ_INT templateId)
{
    const int row = m_templetBox->currentIndex();
    // An answer counts only if it succeeded, the window is visible, and its id is both the
    // selected and the awaited one. If the user picks template 7 and then 9, the answer for 7 is
    // dropped.
    if (operateRst.result != 0 || !isVisible() || row < 0 || m_templetBox->itemData(row, Qt::UserRole).toInt() != templateId
        || templateId != m_awaitedTemplate)
        return;
    // Taken once: a later answer (another window asking) must not bring back people the user removed.
    m_awaitedTemplate = -1;
    addTemplateParticipants(templateId);
}

// Keeps the selection across a reload by id, because rows can shift: a template at row 2 may come
// back at row 1. If it is gone, row 0 is selected.
void KQ_Meeting_WCreateMeeting::slotRefreshRst()
{
    const int before = m_templetBox->currentIndex();
    // Read before loadTemplates, which replaces the items.
    const int rememberedId = before < 0 ? -1 : m_templetBox->itemData(before, Qt::UserRole).toInt();
    loadTemplates();
    if (m_templetBox->count() == 0)
        return;
    const int found = before < 0 ? -1 : KQ_Meeting_FormChecks::rowOf(m_templetBox, rememberedId);
    const int row = found < 0 ? 0 : found;
    m_templetBox->setCurrentIndex(row);
    // Applied only if nothing was selected before; otherwise a refresh would overwrite what the
    // user has entered.
    if (before < 0)
        slotShowTemplateToUI(row);
}

void KQ_Meeting_WCreateMeeting::slotRemoveTemplate(XS_MeetingOperateRst operateRst, ZELQ_INT templateId)
{
    if (operateRst.result != 0 || !isVisible() || m_templetBox->count() == 0)
        return;
    const int row = KQ_Meeting_FormChecks::rowOf(m_templetBox, templateId);
    if (row < 0)
        return;
    // Deselected first, because a combo box that loses its current row moves on to a neighbour,
    // and the booking would then carry that template's id. The fields filled from the removed
    // template keep their values.
    if (row == m_templetBox->currentIndex())
        m_templetBox->setCurrentIndex(-1);
    m_templetBox->removeItem(row);
}

void KQ_Meeting_WCreateMeeting::slotShowAddPerson()
{
    m_contactPicker = replaceContactPicker(m_contactPicker.data(), this);
    // Connected on each opening, since the picker may be a new object each time.
    connect(m_contactPicker.data(), &QDialog::accepted, this, &KQ_Meeting_WCreateMeeting::slotEtpDialogAccept);
}

void KQ_Meeting_WCreateMeeting::slotEtpDialogAccept()
{
    addPickedContacts(m_contactPicker.data(), m_memberModel);
}

void KQ_Meeting_WCreateMeeting::slotShowCalendar()
{
    m_datePicker->buttonClicked();
}

void KQ_Meeting_WCreateMeeting::slotCalendarDeactivate()
{
    m_datePicker->deactivated();
}

// Every new date goes through here. m_selectedDate is what gets booked and checked; the text is
// only for display and is never read back.
void KQ_Meeting_WCreateMeeting::slotSelectDate(QDate date)
{
    m_selectedDate = date;
    m_dateEdit->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
    m_datePicker->hide();
}

// With 10 wanted, 3 listed people show 10 and 12 show 12; when the list shrinks to 9 the field
// returns to 10.
void KQ_Meeting_WCreateMeeting::showListedCount()
{
    // Never fewer than listed; more when the template or the user asked for more.
    const int listed = m_memberModel->rowCount();
    // An empty list leaves the field alone, so clearing and refilling the model does not write a 0
    // in between.
    if (listed > 0)
        m_countEdit->setText(QString::number(qMax(listed, m_chosenCount)));
}

// Cancelling discards the entries, so nothing of them is left for the next booking.
void KQ_Meeting_WCreateMeeting::slotClose()
{
    clearForm();
    hide();
}

void KQ_Meeting_WCreateMeeting::slotDurTimeHourClicked()
{
    KQ_Meeting_DurationCombos::hourClicked(m_durTimeHour, m_durTimeMinute);
}

void KQ_Meeting_WCreateMeeting::slotDurTimeMiniteClicked()
{
    KQ_Meeting_DurationCombos::minuteClicked(m_durTimeHour, m_durTimeMinute);
}
