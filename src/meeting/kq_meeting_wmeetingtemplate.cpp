/*
 * Collects the fields of one conference template and hands them to the template manager or the
 * template object. m_info is the working copy behind all modes: showCreateMode or showTemplate
 * fills it, the duration slots change it as the user picks, and slotSaveTemplate reads the other
 * widgets into it. One of the two show methods has to run after construction, since the
 * constructor leaves the text fields blank. Editing and saving go back through showTemplate, so
 * one window can pass from view to edit and back. The participants are held in m_memberModel, not
 * in m_info.
 */
#include "kq_meeting_wmeetingtemplate.h"

#include "kq_common_functions.h"
#include "kq_common_wcombobox.h"
#include "kq_common_wspacer.h"
#include "kq_meeting_durationcombos.h"
#include "kq_meeting_formchecks.h"
#include "kq_meeting_formlayout.h"
#include "kq_meeting_functions.h"
#include "kq_meeting_partlistview.h"
#include "kq_meeting_wcreatetitlebar.h"
#include "kq_model_meetingmembermodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The template with exactly this name keeps its name and cannot be removed; showTemplate and
// slotRemoveTemplate both compare with it.
const QString kDefaultName = QStringLiteral("default");

// Looks the template up by id on each use instead of keeping a pointer in the window. The result
// is null when there is no manager, so callers test it before use.
XS_MeetingTemplateSP templateObject(int id)
{
    const XS_MeetingTemplateManagerSP manager = templateManager();
    return manager ? manager->getTemplate(id) : XS_MeetingTemplateSP();
}

} // namespace

KQ_Meeting_WMeetingTemplate::KQ_Meeting_WMeetingTemplate(QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    m_info.duration = 0;
    m_info.attendeeCount = 0;
    m_info.presetCode = 56;
    setObjectName(QStringLiteral("KQ_Meeting_WMeetingTemplate"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // close() also destroys the window, so it must be created with new, and a slot that calls
    // close() does nothing more with the members afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    m_titleBar = new KQ_Meeting_WCreateTitleBar(this);
    m_templetEdit = new QLineEdit(this);
    m_templetEdit->setObjectName(QStringLiteral("m_templetEdit"));
    m_templetEdit->setMaxLength(64);
    m_subjectEdit = new QLineEdit(this);
    m_subjectEdit->setObjectName(QStringLiteral("m_subjectEdit"));
    m_subjectEdit->setMaxLength(64);
    m_showMeetingType = new QLabel(this);
    m_showMeetingType->setObjectName(QStringLiteral("m_showMeetingType"));
    m_showMeetingType->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    formMediaChoices(this, &m_audioType, &m_videoType);
    KQ_Common_WSpacer* rightTypeSpace = formSpacer("m_rightTypeSpace", this);
    m_durTimeHour = new KQ_Common_WComboBox(this);
    m_durTimeHour->setObjectName(QStringLiteral("m_durTimeHour"));
    KQ_Meeting_DurationCombos::fillHours(m_durTimeHour);
    m_showDurTimeHour = new QLabel(this);
    m_showDurTimeHour->setObjectName(QStringLiteral("m_showDurTimeHour"));
    m_durTimeMinute = new KQ_Common_WComboBox(this);
    m_durTimeMinute->setObjectName(QStringLiteral("m_durTimeMinute"));
    KQ_Meeting_DurationCombos::fillMinutes(m_durTimeMinute);
    m_showDurTimeMinute = new QLabel(this);
    m_showDurTimeMinute->setObjectName(QStringLiteral("m_showDurTimeMinute"));
    m_countEdit = new QLineEdit(this);
    m_countEdit->setObjectName(QStringLiteral("m_countEdit"));
    m_countEdit->setMaxLength(3);
    // Accepts digits only, which with the length of 3 allows 0 to 999. Empty text passes as well;
    // toInt() turns it into 0, and slotSaveTemplate then raises that to at least 1.
    m_countValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01234565789]*")), this);
    m_countEdit->setValidator(m_countValidator);
    m_showAddPerson = new QPushButton(tr("    添加"), this);
    m_showAddPerson->setObjectName(QStringLiteral("m_showAddPerson"));
    m_personList = new KQ_Meeting_PartListView(this);
    m_personList->setObjectName(QStringLiteral("m_personList"));
    m_personList->setContentsMargins(0, 0, 0, 0);
    m_memberModel = new KQ_Model_MeetingMemberModel();
    m_personList->setModel(m_memberModel);
    m_saveTemplate = new QPushButton(tr("保存"), this);
    m_saveTemplate->setObjectName(QStringLiteral("m_saveTemplate"));
    m_editTemplate = new QPushButton(tr("编辑"), this);
    m_editTemplate->setObjectName(QStringLiteral("m_editTemplate"));
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("m_cancel"));
    m_removeTemplate = new QPushButton(tr("删除"), this);
    m_removeTemplate->setObjectName(QStringLiteral("m_removeTemplate"));

    QHBoxLayout* nameRow = formRow();
    nameRow->addWidget(formLabel(tr("模版名称："), "m_templet", this));
    nameRow->addSpacing(kFormFieldGap);
    nameRow->addWidget(m_templetEdit);
    QHBoxLayout* subjectRow = formRow();
    subjectRow->addWidget(formLabel(tr("会议主题："), "m_subject", this));
    subjectRow->addSpacing(kFormFieldGap);
    subjectRow->addWidget(m_subjectEdit);
    QHBoxLayout* typeRow = formRow();
    typeRow->addWidget(formLabel(tr("会议类型："), "m_meetingType", this));
    typeRow->addSpacing(15);
    // The label for viewing and the two radio buttons for editing share this row, and
    // showViewWidgets leaves only one set visible. The duration row and the button row work the
    // same way.
    typeRow->addWidget(m_showMeetingType);
    typeRow->addWidget(m_audioType);
    typeRow->addWidget(m_videoType);
    typeRow->addWidget(rightTypeSpace);
    auto* info = new QVBoxLayout;
    info->setSpacing(0);
    info->addLayout(nameRow);
    info->addLayout(subjectRow);
    info->addLayout(typeRow);
    info->addSpacing(10);

    QHBoxLayout* durationRow = formRow();
    durationRow->addWidget(formLabel(tr("时长："), "m_timeDuration", this));
    durationRow->addSpacing(kFormFieldGap);
    durationRow->addWidget(m_durTimeHour);
    durationRow->addWidget(m_showDurTimeHour);
    durationRow->addSpacing(4);
    durationRow->addWidget(m_durTimeMinute);
    durationRow->addWidget(m_showDurTimeMinute);
    QHBoxLayout* countRow = formRow();
    countRow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* countLabel = formLabel(tr("与会人数："), "m_personCount", this);
    countLabel->setWordWrap(true);
    countRow->addWidget(countLabel);
    countRow->addSpacing(kFormFieldGap);
    countRow->addWidget(m_countEdit);
    auto* dates = new QVBoxLayout;
    dates->setSpacing(0);
    dates->addLayout(durationRow);
    dates->addLayout(countRow);
    dates->addSpacing(10);

    QHBoxLayout* personHeader = formRow();
    personHeader->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    personHeader->addWidget(formLabel(tr("与会人："), "m_person", this));
    personHeader->addSpacing(kFormFieldGap);
    personHeader->addWidget(m_showAddPerson);
    QHBoxLayout* buttons = formRow();
    buttons->addSpacing(180);
    buttons->addWidget(m_saveTemplate);
    buttons->addWidget(m_editTemplate);
    buttons->addSpacing(4);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_removeTemplate);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addSpacing(10);
    layout->addLayout(info);
    layout->addLayout(formFramed(formLine("m_infoSegmentation", this), kFormSide));
    layout->addSpacing(10);
    layout->addLayout(dates);
    formAddParticipants(layout, personHeader, m_personList, this);
    layout->addLayout(buttons);
    layout->addSpacing(5);

    attachTitleBar(m_titleBar, this);
    connect(m_cancel, &QPushButton::clicked, this, &KQ_Meeting_WMeetingTemplate::slotClose);
    connect(m_saveTemplate, &QPushButton::clicked, this, &KQ_Meeting_WMeetingTemplate::slotSaveTemplate);
    connect(m_editTemplate, &QPushButton::clicked, this, &KQ_Meeting_WMeetingTemplate::slotEditTemplate);
    connect(m_removeTemplate, &QPushButton::clicked, this, &KQ_Meeting_WMeetingTemplate::slotRemoveTemplate);
    connect(m_showAddPerson, &QPushButton::clicked, this, &KQ_Meeting_WMeetingTemplate::slotShowAddPerson);
    // activated comes only from a choice by the user. Setting an index in code does not reach
    // these slots, so code that does so must set m_info.duration itself.
    connect(m_durTimeHour, qOverload<int>(&KQ_Common_WComboBox::activated), this, &KQ_Meeting_WMeetingTemplate::slotDurHour);
    connect(m_durTimeMinute, qOverload<int>(&KQ_Common_WComboBox::activated), this, &KQ_Meeting_WMeetingTemplate::slotDurMinute);
    connect(m_durTimeHour, &KQ_Common_WComboBox::sigClickCombox, this, &KQ_Meeting_WMeetingTemplate::slotDurTimeHourClicked);
    connect(m_durTimeMinute, &KQ_Common_WComboBox::sigClickCombox, this, &KQ_Meeting_WMeetingTemplate::slotDurTimeMiniteClicked);

    showViewWidgets(true);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_wmeetingtemplate.qss")));
    fitCaptionColumn(formCaptions(this), 0, kFormCaptionRoom);

    // Kept for slotSaveTemplate, which picks the video type by what is offered here.
    m_mediaTypes = formOfferedMedia(m_audioType, m_videoType);
}

KQ_Meeting_WMeetingTemplate::~KQ_Meeting_WMeetingTemplate() = default;

void KQ_Meeting_WMeetingTemplate::setTitle(const QString& title)
{
    setWindowTitle(title);
    m_titleBar->setTitle(title);
}

// Switches only the widgets that exist for one side. Name, subject and count are visible in every
// mode, so the callers set their read-only state themselves. The flag stored here also guards
// slotSaveTemplate and slotRemoveTemplate, so visibility and permitted actions change together.
void KQ_Meeting_WMeetingTemplate::showViewWidgets(bool view)
{
    m_viewMode = view;
    for (QWidget* w : {static_cast<QWidget*>(m_showMeetingType), static_cast<QWidget*>(m_showDurTimeHour),
                       static_cast<QWidget*>(m_showDurTimeMinute), static_cast<QWidget*>(m_editTemplate), static_cast<QWidget*>(m_removeTemplate)})
        w->setVisible(view);
    for (QWidget* w : {static_cast<QWidget*>(m_audioType), static_cast<QWidget*>(m_videoType), static_cast<QWidget*>(m_durTimeHour),
                       static_cast<QWidget*>(m_durTimeMinute), static_cast<QWidget*>(m_showAddPerson), static_cast<QWidget*>(m_saveTemplate),
                       static_cast<QWidget*>(m_cancel)})
        w->setVisible(!view);
}

// Meant for a fresh window: m_createMode is not set back anywhere, and it makes slotSaveTemplate
// create a template instead of modifying one.
void KQ_Meeting_WMeetingTemplate::showCreateMode()
{
    m_createMode = true;
    setTitle(tr("新建模版"));
    showViewWidgets(false);
    m_personList->setEditStatus(true);
    m_countEdit->setReadOnly(false);
    m_subjectEdit->setReadOnly(false);
    m_templetEdit->setReadOnly(false);
    // Voice first; video where the service offers no voice.
    if (!m_audioType->isEnabled() && m_videoType->isEnabled())
        m_videoType->setChecked(true);
    // Duration and count are written to m_info together with the widgets, because selecting an
    // index below does not run slotDurHour or slotDurMinute.
    m_info.duration = 60;
    m_info.attendeeCount = 3;
    m_countEdit->setText(QString::number(3));
    m_durTimeHour->setCurrentIndex(1);
    m_durTimeMinute->setCurrentIndex(0);
}

// Serves the first display, the step into edit mode and the return to view mode after saving. The
// info becomes the new working copy, and all widgets are filled from it, those hidden in the
// current mode included, so both sides hold the same values.
void KQ_Meeting_WMeetingTemplate::showTemplate(bool readOnly, XS_MeetingTemplateInfo info)
{
    const QString title = readOnly ? tr("模版详情") : tr("编辑模版");
    setTitle(title);
    m_info = info;
    showViewWidgets(readOnly);
    m_personList->setEditStatus(!readOnly);

    m_templetEdit->setText(info.name);
    m_subjectEdit->setText(info.subject);
    // A media type that is neither video nor voice leaves the label and the radio buttons as they
    // were.
    if (KQ_Meeting_FormChecks::isVideoType(info.mediaType)) {
        m_showMeetingType->setText(formMediaName(true));
        m_videoType->setChecked(true);
    } else if (KQ_Meeting_FormChecks::isVoiceType(info.mediaType)) {
        m_showMeetingType->setText(formMediaName(false));
        m_audioType->setChecked(true);
    }
    m_countEdit->setText(QString::number(info.attendeeCount));
    // The duration is held in minutes and split for the two boxes: 90 gives 90 / 60 = 1 hour and
    // 90 % 60 = 30 minutes.
    KQ_Meeting_DurationCombos::select(m_durTimeHour, info.duration / 60);
    KQ_Meeting_DurationCombos::select(m_durTimeMinute, info.duration % 60);
    m_showDurTimeHour->setText(KQ_Meeting_DurationCombos::hourText(info.duration / 60));
    m_showDurTimeMinute->setText(KQ_Meeting_DurationCombos::minuteText(info.duration % 60));

    if (const XS_MeetingTemplateSP object = templateObject(info.id)) {
        // This method can run several times on one window, and the unique connection keeps one
        // answer from reaching the slot more than once. It is made before display(), so an answer
        // that comes during the call is not missed.
        connect(object.data(), &XS_MeetingTemplate::sigDispayResult, this, &KQ_Meeting_WMeetingTemplate::slotDispayResult, Qt::UniqueConnection);
        object->display();
        // Shows the participants the object already holds; slotDispayResult replaces them when the
        // answer brings a list.
        m_memberModel->addMembers(object->getParticipants());
    }
    m_countEdit->setReadOnly(readOnly);
    m_subjectEdit->setReadOnly(readOnly);
    // The default template is recognised by its name alone, so the name stays locked in edit mode
    // too, while subject and count can be changed.
    m_templetEdit->setReadOnly(readOnly || info.name == kDefaultName);
}

// Swaps the shown participants for those the template object holds now. A failed answer, a
// template that is no longer found or an empty list leaves the present rows in place.
void KQ_Meeting_WMeetingTemplate::slotDispayResult(XS_MeetingOperateRst operateRst)
{
    if (operateRst.result != 0)
        return;
    const XS_MeetingTemplateSP object = templateObject(m_info.id);
    const QList<XS_MeetingManagePartInfo> parts = object ? object->getParticipants() : QList<XS_MeetingManagePartInfo>();
    if (parts.isEmpty())
        return;
    // The rows from showTemplate must go first, or the same people would be listed twice.
    m_memberModel->removeAll();
    m_memberModel->addMembers(parts);
}

void KQ_Meeting_WMeetingTemplate::slotSaveTemplate()
{
    // Saving belongs to the create and edit modes.
    if (m_viewMode)
        return;
    // The limit is inclusive: 23 hours with 45 minutes passes, 23 hours with 50 is refused, and 22
    // hours with 50 passes because only hour 23 is limited.
    if (KQ_Meeting_DurationCombos::selectedValue(m_durTimeHour) == 23 && KQ_Meeting_DurationCombos::selectedValue(m_durTimeMinute) > 45) {
        showMeetingPrompt(tr("会议时长不能超过23小时45分钟"));
        return;
    }
    // The fields go into m_info before the checks for empty text. After a refusal the window stays
    // in its mode with the input intact, and the next attempt reads everything again. The duration
    // is not read here, since slotDurHour and slotDurMinute have kept it current.
    m_info.name = m_templetEdit->text();
    m_info.subject = m_subjectEdit->text();
    m_info.attendeeCount = m_countEdit->text().toInt();
    m_info.presetCode = 56;
    m_info.language = meetingWebLanguage();
    // Video is stored as 1 where the service offers 1, otherwise as 2; voice is 0. With neither
    // button checked, the former type remains.
    if (m_videoType->isChecked())
        m_info.mediaType = m_mediaTypes.contains(1) ? 1 : 2;
    else if (m_audioType->isChecked())
        m_info.mediaType = 0;
    if (m_info.name.isEmpty()) {
        showMeetingTips(tr("模版名称不能为空！"), false);
        return;
    }
    if (m_info.subject.isEmpty()) {
        showMeetingTips(tr("会议主题不能为空！"), false);
        return;
    }
    if (const XS_MeetingTemplateManagerSP manager = templateManager()) {
        QList<XS_MeetingManagePartInfo> parts;
        m_memberModel->partInfos(parts);
        // The count must exceed the number of listed participants: with 5 listed, an entered 3
        // becomes 6, while 10 stays 10.
        if (m_info.attendeeCount <= parts.size())
            m_info.attendeeCount = int(parts.size()) + 1;
        if (m_createMode) {
            manager->create(m_info, parts, 0);
            // The window does not wait for the answer to create; a create request ends its work.
            close();
            return;
        }
        if (const XS_MeetingTemplateSP object = manager->getTemplate(m_info.id))
            object->modify(m_info, parts, 0);
    }
    // Returns to view mode with the values just entered, without waiting for the answer to modify.
    showTemplate(true, m_info);
}

void KQ_Meeting_WMeetingTemplate::slotEditTemplate()
{
    // Starts from the working copy, which holds the values last shown or saved.
    showTemplate(false, m_info);
}

void KQ_Meeting_WMeetingTemplate::slotRemoveTemplate()
{
    // Removing belongs to the view of an existing template.
    if (!m_viewMode || m_createMode)
        return;
    if (m_info.name == kDefaultName) {
        showMeetingTips(tr("默认模板无法删除"), false);
        return;
    }
    if (const XS_MeetingTemplateManagerSP manager = templateManager()) {
        // The id is all the manager needs, and the window closes without waiting for the result.
        manager->remove(m_info.id, 0);
        close();
    }
}

void KQ_Meeting_WMeetingTemplate::slotShowAddPerson()
{
    const QList<KQ_Model_EtpContactData> chosen = pickDirectoryPeople(2);
    // An empty choice leaves the participants as they are; otherwise the chosen people are added
    // to those already listed.
    if (!chosen.isEmpty())
        m_memberModel->addContactMembers(chosen);
}

void KQ_Meeting_WMeetingTemplate::slotEtpDialogAccept()
{
}

void KQ_Meeting_WMeetingTemplate::slotClose()
{
    close();
}

void KQ_Meeting_WMeetingTemplate::slotDurHour(int iNum)
{
    const int hours = m_durTimeHour->itemData(iNum, Qt::UserRole).toInt();
    // Replaces the hours and keeps the minutes: from 90, choosing 2 hours gives 2 * 60 + 30 = 150.
    m_info.duration = hours * 60 + m_info.duration % 60;
}

void KQ_Meeting_WMeetingTemplate::slotDurMinute(int iNum)
{
    const int minutes = m_durTimeMinute->itemData(iNum, Qt::UserRole).toInt();
    // Takes off the old minutes before adding the new ones, so the hours stay: from 150, choosing
    // 45 gives 150 - 30 + 45 = 165.
    m_info.duration = m_info.duration - m_info.duration % 60 + minutes;
}

void KQ_Meeting_WMeetingTemplate::slotDurTimeHourClicked()
{
    KQ_Meeting_DurationCombos::hourClicked(m_durTimeHour, m_durTimeMinute);
}

void KQ_Meeting_WMeetingTemplate::slotDurTimeMiniteClicked()
{
    KQ_Meeting_DurationCombos::minuteClicked(m_durTimeHour, m_durTimeMinute);
}
