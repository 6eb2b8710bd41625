/*
 * Shows one booked conference in two modes of the same window, a read-only detail and an edit form
 * that only the chair can save. showDetail and showEdit copy the record into m_opened, which stays
 * as given, and m_working, which takes picks of date, start and duration at once. showMode swaps
 * the widgets and fillForm writes m_working into them. slotCancel returns from editing to the
 * detail with m_opened, while slotSaveMeeting reads the remaining fields into m_working, checks it
 * and hands it to the conference. While the edit form is visible, a timer keeps reloading the
 * template list.
 */
#include "kq_meeting_wdetail.h"

#include "kq_common_clock.h"
#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"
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
#include "kq_model_callstate.h"
#include "kq_model_meetingmembermodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Goes into the record as template id when the box has no current row; see selectedTemplateId.
constexpr int kDetailNoTemplate = 2147483647;
// The gap in pixels between caption and value in detail mode. infoRow uses the same 5, so both
// have to change together to keep the values in one column.
constexpr int kDetailValueGap = 5;

// Looked up at each use instead of being kept. The result is null without a meeting service, so
// callers have to test it.
XS_MeetingTemplateManagerSP detailTemplateManager()
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    return service ? service->getTemplateManager() : XS_MeetingTemplateManagerSP();
}

// Not editable, so the user can only pick listed rows and the slots can rely on the item data of
// the row they get.
KQ_Common_WComboBox* combo(const char* name, QWidget* parent, int visible)
{
    auto* box = new KQ_Common_WComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFocusPolicy(false);
    box->setItemHeight(visible, 26);
    box->setEditable(false);
    return box;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A detail row of m_onlyDetailInfo: name, 5 px, a value the mouse can select.
QHBoxLayout* infoRow(const QString& name, const char* nameObject, QLabel* value, QWidget* parent)
{
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return formRow(formLabel(name, nameObject, parent), 5, value);
}

} // namespace

// Creates the widgets of both modes at once: most values have an editor and a label side by side
// in the same row, and showMode shows one of them. The id given here identifies the conference
// until showDetail or showEdit supplies a record.
KQ_Meeting_WDetail::KQ_Meeting_WDetail(QString conferenceId, QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_conferenceId(conferenceId)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("KQ_Meeting_WDetail"));

    m_titleBar = new KQ_Meeting_WCreateTitleBar(this);
    m_templetBox = combo("m_templetBox", this, 6);
    m_subjectEdit = new QLineEdit(this);
    m_subjectEdit->setObjectName(QStringLiteral("m_subjectEdit"));
    m_subjectEdit->setMaxLength(64);
    m_showSubject = formValue("m_showSubject", this);
    m_showMeetingType = formValue("m_showMeetingType", this);
    m_showMeetingType->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    formMediaChoices(this, &m_audioType, &m_videoType);
    m_dateEdit = formDateField(this, &m_showCalendar);
    m_showData = formValue("m_showData", this);
    m_startTimeHour = combo("m_startTimeHour", this, 5);
    m_startTimeMinute = combo("m_startTimeMinute", this, 5);
    KQ_Meeting_FormChecks::fillStartCombos(m_startTimeHour, m_startTimeMinute);
    m_showStartHour = formValue("m_showStartHour", this);
    m_showStartMinute = formValue("m_showStartMinute", this);
    m_durTimeHour = combo("m_durTimeHour", this, 5);
    KQ_Meeting_DurationCombos::fillHours(m_durTimeHour);
    m_durTimeMinute = combo("m_durTimeMinute", this, 5);
    KQ_Meeting_DurationCombos::fillMinutes(m_durTimeMinute);
    m_showDurHour = formValue("m_showDurHour", this);
    m_showDurMinute = formValue("m_showDurMinute", this);
    m_countEdit = new QLineEdit(this);
    m_countEdit->setObjectName(QStringLiteral("m_countEdit"));
    // Accepts digits or nothing, at most three. slotSaveMeeting reads an empty field as 0 and then
    // raises it to the number of people listed.
    m_countEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01234565789]*")), m_countEdit));
    m_countEdit->setMaxLength(3);
    m_showCount = formValue("m_showCount", this);

    // The ids and passwords sit in one widget, so showMode can show or hide the whole block in one
    // step.
    m_onlyDetailInfo = new KQ_Common_QssWidget(this);
    m_onlyDetailInfo->setObjectName(QStringLiteral("m_onlyDetailInfo"));
    m_showJoinID = formValue("m_showJoinID", m_onlyDetailInfo);
    m_showMeetingID = formValue("m_showMeetingID", m_onlyDetailInfo);
    // A widget of its own inside that block, so that the chair password can be hidden from other
    // participants while the rest stays.
    m_adimnWidget = new KQ_Common_QssWidget(m_onlyDetailInfo);
    m_adimnWidget->setObjectName(QStringLiteral("m_adimnWidget"));
    m_showAdminPasword = formValue("m_showAdminPasword", m_adimnWidget);
    m_showGuestPasword = formValue("m_showGuestPasword", m_onlyDetailInfo);
    auto* adminRow = new QHBoxLayout(m_adimnWidget);
    adminRow->setContentsMargins(0, 0, 0, 0);
    adminRow->setSpacing(0);
    adminRow->setAlignment(Qt::AlignLeft);
    adminRow->addLayout(infoRow(tr("主席密码："), "m_adminPasword", m_showAdminPasword, m_adimnWidget));
    auto* detailInfo = new QVBoxLayout(m_onlyDetailInfo);
    detailInfo->setContentsMargins(0, 0, 0, 0);
    detailInfo->setSpacing(0);
    detailInfo->addLayout(infoRow(tr("接入ID："), "m_joinID", m_showJoinID, m_onlyDetailInfo));
    detailInfo->addLayout(infoRow(tr("会议ID："), "m_meetingID", m_showMeetingID, m_onlyDetailInfo));
    detailInfo->addWidget(m_adimnWidget);
    detailInfo->addLayout(infoRow(tr("来宾密码："), "m_guestPasword", m_showGuestPasword, m_onlyDetailInfo));

    m_showAddPerson = button(tr("    添加"), "m_showAddPerson", this);
    m_personList = new KQ_Meeting_PartListView(this);
    m_personList->setObjectName(QStringLiteral("m_personList"));
    m_personList->setContentsMargins(0, 0, 0, 0);
    m_memberModel = new KQ_Model_MeetingMemberModel();
    m_personList->setModel(m_memberModel);
    m_saveTemplet = button(tr("存为模版"), "m_saveTemplet", this);
    m_createMeeting = button(tr("保存"), "m_createMeeting", this);
    m_cancel = button(tr("取消"), "m_cancel", this);
    m_editeMeeting = button(tr("编辑会议"), "m_editeMeeting", this);
    m_cancelMeeting = button(tr("取消会议"), "m_cancelMeeting", this);
    m_addMeeting = button(tr("加入会议"), "m_addMeeting", this);
    m_endMeeting = button(tr("结束会议"), "m_endMeeting", this);
    m_endMeeting->hide();
    m_datePicker = new KQ_Meeting_DatePicker(m_showCalendar, m_dateEdit, this);
    m_templateTimer = new QTimer(this);
    // Fires once per start. loadTemplates starts it again while the edit form is visible, so the
    // five-second reloads stop by themselves when the window is hidden or shows the detail.
    m_templateTimer->setSingleShot(true);
    m_templateTimer->setInterval(5000);

    QLabel* templetLabel = formLabel(tr("会议模版："), "m_templet", this);
    QHBoxLayout* templetRow = formRow(templetLabel, kFormFieldGap, m_templetBox);
    QHBoxLayout* subjectRow = formRow(formLabel(tr("会议主题："), "m_subject", this), kFormFieldGap, m_subjectEdit);
    subjectRow->addWidget(m_showSubject);
    QHBoxLayout* typeRow = formRow(formLabel(tr("会议类型："), "m_meetingType", this), 20, m_showMeetingType);
    typeRow->addWidget(m_audioType);
    typeRow->addWidget(m_videoType);
    typeRow->addWidget(formSpacer("m_rightTypeSpace", this));
    QHBoxLayout* dateRow = formRow(formLabel(tr("日期："), "m_date", this), kFormFieldGap, m_dateEdit);
    dateRow->addWidget(m_showData);
    QHBoxLayout* startRow = formRow(formLabel(tr("开始时间："), "m_startTime", this), kFormFieldGap, m_startTimeHour);
    startRow->addWidget(m_showStartHour);
    startRow->addSpacing(4);
    startRow->addWidget(m_startTimeMinute);
    startRow->addWidget(m_showStartMinute);
    QHBoxLayout* durationRow = formRow(formLabel(tr("会议时长："), "m_timeDuration", this), kFormFieldGap, m_durTimeHour);
    durationRow->addWidget(m_showDurHour);
    durationRow->addSpacing(4);
    durationRow->addWidget(m_durTimeMinute);
    durationRow->addWidget(m_showDurMinute);
    QLabel* countLabel = formLabel(tr("与会人数："), "m_personCount", this);
    countLabel->setWordWrap(true);
    QHBoxLayout* countRow = formRow(countLabel, kFormFieldGap, m_countEdit);
    countRow->addWidget(m_showCount);
    countRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The gaps after the captions: the fields' and the detail values' own.
    m_typeGap = typeRow->itemAt(1)->spacerItem();
    for (QHBoxLayout* row : {subjectRow, dateRow, startRow, durationRow, countRow})
        m_fieldGaps << row->itemAt(1)->spacerItem();
    QHBoxLayout* personHeader = formRow(formLabel(tr("与会人："), "m_person", this), kFormFieldGap, m_showAddPerson);
    // The button rows keep the separators' side margins: inside the panel, not on its edge.
    QHBoxLayout* editButtons = formRow();
    editButtons->setContentsMargins(20, 0, 20, 0);
    editButtons->addWidget(m_saveTemplet);
    editButtons->addSpacing(48);
    editButtons->addWidget(m_createMeeting);
    editButtons->addSpacing(4);
    editButtons->addWidget(m_cancel);
    QHBoxLayout* detailButtons = formRow();
    detailButtons->setContentsMargins(20, 0, 20, 0);
    detailButtons->addWidget(m_editeMeeting);
    detailButtons->addSpacing(4);
    detailButtons->addWidget(m_cancelMeeting);
    QHBoxLayout* joinButtons = formRow();
    joinButtons->setContentsMargins(20, 0, 20, 0);
    joinButtons->addWidget(m_addMeeting);
    joinButtons->addWidget(m_endMeeting);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(formSpacer("m_titleToInfoSpacer", this));
    layout->addLayout(templetRow);
    layout->addLayout(subjectRow);
    layout->addLayout(typeRow);
    layout->addWidget(m_onlyDetailInfo);
    layout->addLayout(formFramed(formLine("m_infoSegmentation", this), kFormSide));
    layout->addWidget(formSpacer("m_infoTodateSpacer", this));
    layout->addLayout(dateRow);
    layout->addLayout(startRow);
    layout->addLayout(durationRow);
    layout->addLayout(countRow);
    layout->addWidget(formSpacer("m_dateToBottom", this));
    formAddParticipants(layout, personHeader, m_personList, this);
    // The button rows of both modes are in the layout together; showMode and showActions decide
    // which buttons can be seen.
    layout->addLayout(editButtons);
    layout->addLayout(detailButtons);
    layout->addLayout(joinButtons);
    layout->addSpacing(3);

    // A widget that belongs to one mode has to be in the matching list, or it shows in both. The
    // template caption is listed because the detail has no template row; the other captions serve
    // both modes. The action buttons are left out, as they depend on the chair and the state too.
    m_editWidgets = {templetLabel, m_templetBox, m_subjectEdit, m_audioType, m_videoType, m_dateEdit, m_startTimeHour, m_startTimeMinute,
                     m_durTimeHour, m_durTimeMinute, m_countEdit, m_showAddPerson, m_saveTemplet, m_createMeeting, m_cancel};
    m_detailWidgets = {m_showSubject, m_showMeetingType, m_showData, m_showStartHour, m_showStartMinute, m_showDurHour, m_showDurMinute,
                       m_showCount, m_onlyDetailInfo};

    attachTitleBar(m_titleBar, this);
    connect(m_cancel, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotCancel);
    connect(m_createMeeting, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotSaveMeeting);
    connect(m_showAddPerson, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotShowAddPerson);
    connect(m_showCalendar, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotShowCalendar);
    connect(m_saveTemplet, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotSaveTemplet);
    connect(m_addMeeting, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotAddMeeting);
    connect(m_editeMeeting, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotEidtMeeting);
    connect(m_cancelMeeting, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotCancelMeeting);
    connect(m_endMeeting, &QPushButton::clicked, this, &KQ_Meeting_WDetail::slotEndMeeting);
    connect(m_datePicker->calendar(), &KQ_Meeting_WCalendarDialog::sigDateSelect, this, &KQ_Meeting_WDetail::slotSelectDate);
    connect(m_datePicker->calendar(), &KQ_Meeting_WCalendarDialog::sigWindowDeactivate, this, &KQ_Meeting_WDetail::slotCalendarDeactivate);
    connect(m_templetBox, qOverload<int>(&KQ_Common_WComboBox::activated), this, &KQ_Meeting_WDetail::slotShowTemplateToUI);
    connect(m_templateTimer, &QTimer::timeout, this, &KQ_Meeting_WDetail::slotTimeOutRefurbishTemplate);
    // These four slots write the user's picks straight into m_working. Rows set from code do not
    // emit activated, so fillForm cannot alter the copy while it fills the combos.
    connect(m_startTimeHour, qOverload<int>(&KQ_Common_WComboBox::activated), this, &KQ_Meeting_WDetail::slotStartHour);
    connect(m_startTimeMinute, qOverload<int>(&KQ_Common_WComboBox::activated), this, &KQ_Meeting_WDetail::slotStartMinute);
    connect(m_durTimeHour, qOverload<int>(&KQ_Common_WComboBox::activated), this, &KQ_Meeting_WDetail::slotDurHour);
    connect(m_durTimeMinute, qOverload<int>(&KQ_Common_WComboBox::activated), this, &KQ_Meeting_WDetail::slotDurMinute);
    connect(m_durTimeHour, &KQ_Common_WComboBox::sigClickCombox, this, &KQ_Meeting_WDetail::slotDurTimeHourClicked);
    connect(m_durTimeMinute, &KQ_Common_WComboBox::sigClickCombox, this, &KQ_Meeting_WDetail::slotDurTimeMiniteClicked);

    m_titleBar->setTitle(tr("新建会议"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_wdetail.qss")));
    if (const XS_MeetingServiceSP service = XS_MeetingFactory::getService())
        m_mediaTypes = service->getMediaTypes();
    showMode(true);
    // There is no record yet to judge these actions by; showActions decides about them once
    // showDetail has one.
    m_editeMeeting->hide();
    m_cancelMeeting->hide();
    m_addMeeting->hide();
    reloadParticipants();
}

KQ_Meeting_WDetail::~KQ_Meeting_WDetail() = default;

// Prefers the id of the record shown and falls back on the constructor's. The conference is looked
// up at each call, and the result is null if the service, the manager or the conference is
// missing, so callers test it.
XS_MeetingScheduledConfSP KQ_Meeting_WDetail::conference() const
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    const XS_MeetingScheduleManagerSP schedule = service ? service->getScheduleManager() : XS_MeetingScheduleManagerSP();
    return schedule ? schedule->getConf(m_working.conferenceId.isEmpty() ? m_conferenceId : m_working.conferenceId) : XS_MeetingScheduledConfSP();
}

// Drops the list and loads it again for the same id that conference() uses. People added or
// removed during an edit are lost here, which is what going back to the detail needs. m_working
// has to be set first.
void KQ_Meeting_WDetail::reloadParticipants()
{
    m_memberModel->removeAll();
    m_memberModel->setConference(m_working.conferenceId.isEmpty() ? m_conferenceId : m_working.conferenceId);
}

// Switches the visible widgets only and does not touch m_detailMode or the values; showDetail and
// showEdit do that.
void KQ_Meeting_WDetail::showMode(bool detail)
{
    // The detail's values stand in one column (caption, 5 px, value), the edit's fields in another.
    for (QSpacerItem* gap : std::as_const(m_fieldGaps))
        gap->changeSize(detail ? kDetailValueGap : kFormFieldGap, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_typeGap->changeSize(detail ? kDetailValueGap : 20, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // Changing a spacer's size does not tell the layout, so without this the old gaps could
    // remain.
    if (layout())
        layout()->invalidate();
    for (QWidget* w : std::as_const(m_detailWidgets))
        w->setVisible(detail);
    for (QWidget* w : std::as_const(m_editWidgets))
        w->setVisible(!detail);
    // Entering edit mode hides the actions, but entering detail mode does not show them:
    // showActions has to follow, as it knows the state and the chair.
    if (!detail) {
        for (QPushButton* b : {m_editeMeeting, m_cancelMeeting, m_addMeeting, m_endMeeting})
            b->hide();
    }
    m_personList->setEditStatus(!detail);
}

// Writes count, duration, start and date from m_working into the editors and the labels alike,
// whichever mode is on. Subject and media type are left to the callers.
void KQ_Meeting_WDetail::fillForm()
{
    m_countEdit->setText(QString::number(m_working.attendeeCount));
    m_showCount->setText(QString::number(m_working.attendeeCount));
    // 135 minutes select 2 hours and 15 minutes.
    KQ_Meeting_DurationCombos::select(m_durTimeHour, m_working.duration / 60);
    KQ_Meeting_DurationCombos::select(m_durTimeMinute, m_working.duration % 60);
    // The time and the date below are both taken after conversion to local time; converting only
    // one could show the wrong day near midnight.
    const QTime start = m_working.startTime.toLocalTime().time();
    KQ_Meeting_DurationCombos::select(m_startTimeHour, start.hour());
    KQ_Meeting_DurationCombos::select(m_startTimeMinute, start.minute());
    // The start is a time of day. A translation writes it the clock's way ("09", ":05"), and its two
    // halves then read as one time on the hour's label: apart they would stand a gap from each other.
    const QString hourText = KQ_Meeting_FormChecks::startHourText(start.hour());
    const QString minuteText = KQ_Meeting_FormChecks::startMinuteText(start.minute());
    const bool clockWay = minuteText.startsWith(QLatin1Char(':'));
    m_showStartHour->setText(clockWay ? hourText + minuteText : hourText);
    m_showStartMinute->setText(clockWay ? QString() : minuteText);
    m_showDurHour->setText(KQ_Meeting_DurationCombos::hourText(m_working.duration / 60));
    m_showDurMinute->setText(KQ_Meeting_DurationCombos::minuteText(m_working.duration % 60));
    const QString date = KQ_Meeting_FormChecks::plainDate(m_working.startTime.toLocalTime().date());
    m_dateEdit->setText(date);
    m_showData->setText(date);
}

// Editing and cancelling need the chair and a conference that has not started. Joining depends on
// the state and the id alone, so it is open to other participants too. Relies on m_chair and
// m_working being set.
void KQ_Meeting_WDetail::showActions()
{
    const int state = m_working.state;
    m_adimnWidget->setVisible(m_chair);
    m_editeMeeting->setVisible(m_chair && meetingNotStarted(state));
    m_cancelMeeting->setVisible(m_chair && meetingNotStarted(state));
    m_addMeeting->setVisible(meetingJoinable(state, m_working.conferenceId));
    m_addMeeting->setEnabled(true);
    m_endMeeting->hide();
}

// Also the way back from editing, called with the untouched record. The members are set before the
// calls below, because reloadParticipants, fillForm and showActions read them.
void KQ_Meeting_WDetail::showDetail(bool chair, XS_MeetingManageConfInfo info)
{
    setWindowTitle(tr("会议详情"));
    m_titleBar->setTitle(tr("会议详情"));
    // Tells slotCancel that there is a detail to return to; slotClose takes it back.
    m_openedAsDetail = true;
    m_opened = info;
    m_working = info;
    m_chair = chair;
    m_detailMode = true;
    // The detail shows no template list, so there is nothing to reload.
    m_templateTimer->stop();
    showMode(true);
    reloadParticipants();
    m_showSubject->setText(info.subject);
    m_subjectEdit->setText(info.subject);
    if (KQ_Meeting_FormChecks::isVoiceType(info.mediaType))
        m_showMeetingType->setText(tr("语音会议"));
    else if (KQ_Meeting_FormChecks::isVideoType(info.mediaType))
        m_showMeetingType->setText(tr("视频会议"));
    m_showMeetingID->setText(info.conferenceId);
    m_showJoinID->setText(info.accessId);
    m_showGuestPasword->setText(info.guestPassword);
    if (chair) {
        m_adimnWidget->show();
        m_showAdminPasword->setText(info.chairPassword);
    } else {
        m_adimnWidget->hide();
        // Cleared as well as hidden, so that the chair password of a record shown earlier does not
        // stay in the label.
        m_showAdminPasword->clear();
        m_onlyDetailInfo->adjustSize();
    }
    fillForm();
    showActions();
    // The captions of the rows this mode shows set the caption column.
    fitCaptionColumn(formCaptions(this), 0, kFormCaptionRoom);
    // The two modes show different rows, so the window is fitted again after each switch.
    adjustSize();
}

// Puts a fresh copy of the record into the form. m_openedAsDetail is left as it is; slotCancel
// reads it to choose between going back to the detail and closing.
void KQ_Meeting_WDetail::showEdit(bool chair, XS_MeetingManageConfInfo info)
{
    setWindowTitle(tr("编辑会议"));
    m_titleBar->setTitle(tr("编辑会议"));
    m_opened = info;
    m_working = info;
    m_chair = chair;
    m_detailMode = false;
    showMode(false);
    reloadParticipants();
    m_subjectEdit->setText(info.subject);
    if (KQ_Meeting_FormChecks::isVoiceType(info.mediaType)) {
        m_showMeetingType->setText(tr("语音会议"));
        m_audioType->setChecked(true);
    } else if (KQ_Meeting_FormChecks::isVideoType(info.mediaType)) {
        m_showMeetingType->setText(tr("视频会议"));
        m_videoType->setChecked(true);
    }
    fillForm();
    // While the window is hidden this only fills the box; the timer then starts in showEvent.
    loadTemplates();
    const int row = KQ_Meeting_FormChecks::rowOf(m_templetBox, info.templateId);
    // Selecting the row does not apply the template, so the values of the conference stay in the
    // form. If its template is not in the list, row 0 is selected.
    m_templetBox->setCurrentIndex(row < 0 ? 0 : row);
    fitCaptionColumn(formCaptions(this), 0, kFormCaptionRoom);
    adjustSize();
}

// A show event also comes when a minimised window is restored, so a timer already running is left
// alone instead of being set back.
void KQ_Meeting_WDetail::showEvent(QShowEvent* event)
{
    KQ_Common_QssWindow::showEvent(event);
    // Edit mode filled while hidden: the template reload starts once the window shows.
    if (!m_detailMode && !m_templateTimer->isActive())
        m_templateTimer->start();
}

// Refills the box and, in a visible edit form, starts the next countdown, which leads back here
// through slotTimeOutRefurbishTemplate. Restoring the selection is the caller's part.
void KQ_Meeting_WDetail::loadTemplates()
{
    KQ_Meeting_FormChecks::loadTemplates(m_templetBox, true);
    if (isVisible() && !m_detailMode)
        m_templateTimer->start();
}

// Remembers the selected template by id, since its row can change with the reload. Only the
// selection is restored, so the fields the user has edited are not overwritten. If the template is
// gone, the box stays as loadTemplates left it.
void KQ_Meeting_WDetail::slotTimeOutRefurbishTemplate()
{
    const int row = m_templetBox->currentIndex();
    const int id = row < 0 ? -1 : m_templetBox->itemData(row, Qt::UserRole).toInt();
    loadTemplates();
    if (row >= 0) {
        const int again = KQ_Meeting_FormChecks::rowOf(m_templetBox, id);
        if (again >= 0)
            m_templetBox->setCurrentIndex(again);
    }
}

int KQ_Meeting_WDetail::selectedTemplateId() const
{
    const int row = m_templetBox->currentIndex();
    return row < 0 ? kDetailNoTemplate : m_templetBox->itemData(row, Qt::UserRole).toInt();
}

// Adds to the people already listed and removes none. An unknown id or an empty template changes
// nothing.
void KQ_Meeting_WDetail::addTemplateParticipants(int templateId)
{
    const XS_MeetingTemplateManagerSP manager = detailTemplateManager();
    if (const XS_MeetingTemplateSP object = manager ? manager->getTemplate(templateId) : XS_MeetingTemplateSP()) {
        const QList<XS_MeetingManagePartInfo> parts = object->getParticipants();
        if (!parts.isEmpty())
            m_memberModel->addMembers(parts);
    }
}

// Copies the template into the form and asks for its full record with display(). Date and start
// stay as they are, and the people already listed stay too. An unknown template leaves the form
// unchanged.
void KQ_Meeting_WDetail::slotShowTemplateToUI(int index)
{
    const XS_MeetingTemplateManagerSP manager = detailTemplateManager();
    const XS_MeetingTemplateSP object = manager ? manager->getTemplate(m_templetBox->itemData(index, Qt::UserRole).toInt()) : XS_MeetingTemplateSP();
    if (!object)
        return;
    object->display();
    const XS_MeetingTemplateInfo info = object->getInfo();
    m_subjectEdit->setText(info.subject);
    KQ_Meeting_DurationCombos::select(m_durTimeHour, info.duration / 60);
    KQ_Meeting_DurationCombos::select(m_durTimeMinute, info.duration % 60);
    // Set by hand, because selecting the rows from code does not run slotDurHour and
    // slotDurMinute, and saving reads the duration from m_working.
    m_working.duration = info.duration;
    m_countEdit->setText(QString::number(info.attendeeCount));
    if (KQ_Meeting_FormChecks::isVoiceType(info.mediaType))
        m_audioType->setChecked(true);
    else if (KQ_Meeting_FormChecks::isVideoType(info.mediaType))
        m_videoType->setChecked(true);
    const QList<XS_MeetingManagePartInfo> parts = object->getParticipants();
    if (!parts.isEmpty())
        m_memberModel->addMembers(parts);
}

void KQ_Meeting_WDetail::slotTemplateDispalyRst(XS_MeetingOperateRst operateRst, ZELQ_INT templateId)
{
    // The row is tested on its own because selectedTemplateId gives kDetailNoTemplate, not a
    // negative number, when nothing is selected.
    if (operateRst.result == 0 && isVisible() && m_templetBox->currentIndex() >= 0 && selectedTemplateId() == templateId)
        addTemplateParticipants(templateId);
}

// Start and duration are already in m_working through the slots of their fields; the rest is read
// here. Each refusal shows a message and returns with the window open, so the user can correct the
// entry and save again. m_opened is not touched, so cancelling still restores the old record.
void KQ_Meeting_WDetail::slotSaveMeeting()
{
    // Saving is the chair's, in edit mode.
    if (m_detailMode || !m_chair)
        return;
    m_working.subject = m_subjectEdit->text();
    m_working.templateId = selectedTemplateId();
    m_working.attendeeCount = m_countEdit->text().toInt();
    // If neither button is checked, the media type of the record is kept.
    if (m_videoType->isChecked())
        m_working.mediaType = meetingServiceHasRight1() ? 1 : 2;
    else if (m_audioType->isChecked())
        m_working.mediaType = 0;
    if (m_working.subject.isEmpty()) {
        showMeetingTips(tr("会议主题不能为空"), false);
        return;
    }
    QList<XS_MeetingManagePartInfo> parts;
    m_memberModel->partInfos(parts);
    // The count may not be lower than the list: 2 entered with 5 people listed becomes 5.
    if (m_working.attendeeCount < parts.size())
        m_working.attendeeCount = int(parts.size());
    // Converted so that the day and time checked are the ones the user sees, compared with the
    // local clock.
    const QDateTime start = m_working.startTime.toLocalTime();
    if (!KQ_Meeting_FormChecks::startTimeOk(start.date(), start.time().hour(), start.time().minute(), KQ_Common_Clock::now())) {
        showMeetingPrompt(tr("预订会议的时间必须晚于当前时间"));
        return;
    }
    if (KQ_Meeting_FormChecks::beyondOneYear(start.date(), KQ_Common_Clock::today())) {
        showMeetingPrompt(tr("会议日期不能大于一年"));
        return;
    }
    // The working copy holds the duration as picked (a combo shows none for minutes off the grid).
    const QString durationRefusal = KQ_Meeting_FormChecks::bookedDurationRefusal(m_working.duration / 60, m_working.duration % 60);
    if (!durationRefusal.isEmpty()) {
        showMeetingPrompt(durationRefusal);
        return;
    }
    if (const XS_MeetingScheduledConfSP conf = conference())
        conf->modify(m_working, parts);
    // A countdown still running would otherwise reload the templates once more after the window is
    // hidden.
    m_templateTimer->stop();
    hide();
}

// Stores the present form as a new template and leaves the conference itself unchanged. All
// branches meet at the end, where the dialog, which has no parent, is released.
void KQ_Meeting_WDetail::slotSaveTemplet()
{
    auto* dialog = new KQ_Meeting_wSaveTemplet();
    if (dialog->exec() == QDialog::Accepted) {
        if (const XS_MeetingTemplateManagerSP manager = detailTemplateManager()) {
            XS_MeetingTemplateInfo info;
            info.name = dialog->templetName();
            if (!KQ_Meeting_FormChecks::durationOk(KQ_Meeting_DurationCombos::selectedValue(m_durTimeHour),
                                                   KQ_Meeting_DurationCombos::selectedValue(m_durTimeMinute))) {
                showMeetingPrompt(tr("会议时长不能超过23小时45分钟"));
            } else {
                info.subject = m_subjectEdit->text();
                info.attendeeCount = m_countEdit->text().toInt();
                info.duration = m_working.duration;
                info.language = meetingWebLanguage();
                info.presetCode = 56;
                info.mediaType = m_videoType->isChecked() ? (meetingServiceHasRight1() ? 1 : 2) : 4;
                QList<XS_MeetingManagePartInfo> parts;
                m_memberModel->partInfos(parts);
                manager->create(info, parts, 0);
            }
        }
    }
    dialog->deleteLater();
}

void KQ_Meeting_WDetail::slotAddMeeting()
{
    // Joining takes the call-state model's leave first, as the meeting row does.
    if (m_working.state != EN_MEETING_STATE_RUNNING)
        return;
    // Any answer other than 0 stops the join. Without a call-state model the check is skipped and
    // the join goes on.
    if (const QSharedPointer<KQ_Model_CallState> calls = KQ_Model_CallState::getInstance())
        if (calls->checkCanStart(3, true) != 0)
            return;
    if (const XS_MeetingScheduledConfSP conf = conference())
        conf->join();
}

// Repeats the conditions showActions uses for the button, then asks the user; any answer but 1
// leaves the conference alone. The window stays open and m_working is not changed here.
void KQ_Meeting_WDetail::slotCancelMeeting()
{
    if (!m_chair || !meetingNotStarted(m_working.state))
        return;
    if (showMeetingTips(tr("是否取消会议"), true) != 1)
        return;
    if (const XS_MeetingScheduledConfSP conf = conference())
        conf->cancel();
}

void KQ_Meeting_WDetail::slotEidtMeeting()
{
    // Starts from m_opened, the record as shown. showEdit takes it by value, so assigning to
    // m_opened inside does not disturb its source.
    if (m_chair && meetingNotStarted(m_working.state))
        showEdit(m_chair, m_opened);
}

void KQ_Meeting_WDetail::slotEndMeeting()
{
}

void KQ_Meeting_WDetail::slotClose()
{
    // Taken back so that an edit opened directly later on is closed by Cancel instead of turning
    // into a detail.
    m_openedAsDetail = false;
    m_templateTimer->stop();
    hide();
}

// Works in steps: from an edit that began in the detail it goes back to the detail, and in the
// other cases it closes the window.
void KQ_Meeting_WDetail::slotCancel()
{
    if (m_openedAsDetail && !m_detailMode) {
        // Back to the record as it was shown: the edits were only in the copy.
        showDetail(m_chair, m_opened);
        return;
    }
    slotClose();
}

void KQ_Meeting_WDetail::slotShowAddPerson()
{
    m_picker = replaceContactPicker(m_picker.data(), this);
    // Connected on each opening, because the picker may have been replaced by a new object.
    connect(m_picker.data(), &QDialog::accepted, this, &KQ_Meeting_WDetail::slotEtpDialogAccept);
}

void KQ_Meeting_WDetail::slotEtpDialogAccept()
{
    addPickedContacts(m_picker.data(), m_memberModel);
}

void KQ_Meeting_WDetail::slotShowCalendar()
{
    m_datePicker->buttonClicked();
}

void KQ_Meeting_WDetail::slotCalendarDeactivate()
{
    m_datePicker->deactivated();
}

// Replaces the day and keeps the time of day, so a 14:30 start stays at 14:30. Nothing is checked
// here; slotSaveMeeting refuses a start that is past or too far ahead.
void KQ_Meeting_WDetail::slotSelectDate(QDate date)
{
    QDateTime start = m_working.startTime.toLocalTime();
    start.setDate(date);
    m_working.startTime = start;
    m_dateEdit->setText(KQ_Meeting_FormChecks::plainDate(date));
    m_datePicker->hide();
}

// Replaces the hour and keeps the minute: 14:05 with 16 picked becomes 16:05. The minute comes
// from m_working, not from its combo, so a minute the combo cannot show survives.
void KQ_Meeting_WDetail::slotStartHour(int iNum)
{
    QDateTime start = m_working.startTime.toLocalTime();
    start.setTime(QTime(m_startTimeHour->itemData(iNum, Qt::UserRole).toInt(), start.time().minute()));
    m_working.startTime = start;
}

// The counterpart of slotStartHour: keeps the hour and replaces the minute. Both work in local
// time, as fillForm shows it, and set the seconds to 0.
void KQ_Meeting_WDetail::slotStartMinute(int iNum)
{
    QDateTime start = m_working.startTime.toLocalTime();
    start.setTime(QTime(start.time().hour(), m_startTimeMinute->itemData(iNum, Qt::UserRole).toInt()));
    m_working.startTime = start;
}

void KQ_Meeting_WDetail::slotDurHour(int iNum)
{
    // Keeps the minutes part: 95 is 1 hour 35, and picking 2 hours gives 120 + 35 = 155.
    m_working.duration = m_durTimeHour->itemData(iNum, Qt::UserRole).toInt() * 60 + m_working.duration % 60;
}

void KQ_Meeting_WDetail::slotDurMinute(int iNum)
{
    // Takes off the old minutes part and adds the new one: 155 with 15 picked gives 155 - 35 + 15
    // = 135.
    m_working.duration = m_working.duration - m_working.duration % 60 + m_durTimeMinute->itemData(iNum, Qt::UserRole).toInt();
}

void KQ_Meeting_WDetail::slotDurTimeHourClicked()
{
    KQ_Meeting_DurationCombos::hourClicked(m_durTimeHour, m_durTimeMinute);
}

void KQ_Meeting_WDetail::slotDurTimeMiniteClicked()
{
    KQ_Meeting_DurationCombos::minuteClicked(m_durTimeHour, m_durTimeMinute);
}
