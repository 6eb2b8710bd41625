/*
 * Shows one group in a dialog whose widgets depend on the user's role: an owner can edit and
 * invite, a member can read and use the group actions, an outsider gets a reduced page and, if the
 * policy allows, a join button. The constructor finds the role, builds the pages and fills them
 * from m_groupInfo, the last accepted record. Saving sends a changed copy, kept in m_pendingInfo,
 * and slotModifyGroupRst either makes it the record or brings the old values back. Signals of the
 * group service can close the window or change the role.
 */
#include "kq_group_wgroupdetailwidget.h"

#include "kq_common_captioncolumn.h"
#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_common_winputtextdlg.h"
#include "kq_common_wmessagebox.h"
#include "kq_common_wspacer.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_group.h"
#include "kq_group_detaimemberlistview.h"
#include "kq_group_functions.h"
#include "kq_group_grouprightmenu.h"
#include "kq_group_wprompt.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_groupmembermodel.h"
#include "kq_model_uisetting.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kTitleWidth = 222;
constexpr int kTitlePixelSize = 18;

// Puts a caption to the left of a field that takes the remaining width. With captionTop above 0
// the caption sits in its own column with a stretch below, so it stays level with the first line
// of a tall field. A null field leaves the right side open for the caller, as the policy row
// needs. The returned row has no parent: the caller must add it to a layout, which then owns it.
QHBoxLayout* captionRow(QLabel* caption, QWidget* field, int captionTop = 0)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    if (captionTop > 0) {
        auto* column = new QVBoxLayout();
        column->setContentsMargins(0, captionTop, 0, 0);
        column->addWidget(caption);
        column->addStretch();
        row->addLayout(column);
    } else {
        row->addWidget(caption);
    }
    if (field)
        row->addWidget(field, 1);
    return row;
}

} // namespace

// Widgets that exist only for some roles start as null, and later code tests them before use: an
// outsider has no tabs and no announcement edit, and edit, save and cancel are built for an owner
// only. A null group is accepted and leaves the role at Outsider.
KQ_Group_WGroupDetailWidget::KQ_Group_WGroupDetailWidget(XS_GroupSP group, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_group(group)
    , m_pending(false)
    , m_msgFilterMask(0)
    , m_role(Outsider)
    , m_filling(false)
    , m_switchBtnWidget(nullptr)
    , m_groupTabBtn(nullptr)
    , m_memberTabBtn(nullptr)
    , m_tabGroup(nullptr)
    , m_gDAdminLab(nullptr)
    , m_btnAdmImg(nullptr)
    , m_gDAdminDataLab(nullptr)
    , m_gDAnnoLab(nullptr)
    , m_gDAnnoTextEdit(nullptr)
    , m_btnBottomLine(nullptr)
    , m_editGroupDataBtn(nullptr)
    , m_saveBtn(nullptr)
    , m_cancelBtn(nullptr)
    , m_join(nullptr)
    , m_editing(false)
{
    // The role and the record have to be known before the build methods run, because these choose
    // their widgets by them. Ownership is asked first; for everybody else a group state other than
    // 0 means Member and 0 means Outsider.
    if (m_group) {
        m_groupInfo = m_group->getInfo();
        m_msgFilterMask = m_group->getMsgFilterMask();
        if (m_group->isOwner())
            m_role = Owner;
        else
            m_role = m_group->getGroupState() != 0 ? Member : Outsider;
    }
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_group_wgroupdetailwidget.qss")));
    setWindowTitle(tr("群组详情"));
    setObjectName(QStringLiteral("KQ_Group_WGroupDetailWidget"));
    buildTitle();
    // The pages go into the stack before the member page is filled: moving a filled page of a
    // thousand member rows styled the window's sheet over every row once more.
    m_stackedWidget = new QStackedWidget(this);
    // The order of adding fixes the indexes the tab slots rely on: the basic page is 0 and the
    // member page, which buildMemberPage adds itself, is 1.
    buildBasicPage();
    m_stackedWidget->addWidget(m_groupDataWidget);
    buildMemberPage();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addWidget(m_groupTitleWidget);
    // An outsider gets a gap instead of tabs. The member page is built all the same, but without a
    // tab the window stays on page 0.
    if (m_role == Outsider) {
        layout->addSpacing(30);
    } else {
        m_switchBtnWidget = new QWidget(this);
        m_switchBtnWidget->setObjectName(QStringLiteral("m_switchBtnWidget"));
        m_groupTabBtn = new QPushButton(m_switchBtnWidget);
        m_groupTabBtn->setObjectName(QStringLiteral("m_groupTabBtn"));
        m_memberTabBtn = new QPushButton(m_switchBtnWidget);
        m_memberTabBtn->setObjectName(QStringLiteral("m_memberTabBtn"));
        m_tabGroup = new QButtonGroup(this);
        for (QPushButton* tab : {m_groupTabBtn, m_memberTabBtn}) {
            tab->setCheckable(true);
            tab->setFocusPolicy(Qt::NoFocus);
            m_tabGroup->addButton(tab);
        }
        // Exclusive means that checking one tab unchecks the other; slottoShowMemberTab uses this
        // to put the mark back on the first tab.
        m_tabGroup->setExclusive(true);
        m_groupTabBtn->setChecked(true);
        auto* tabs = new QHBoxLayout(m_switchBtnWidget);
        tabs->setContentsMargins(0, 0, 0, 0);
        tabs->setSpacing(0);
        tabs->addWidget(m_groupTabBtn);
        tabs->addWidget(m_memberTabBtn);
        tabs->addWidget(new QLabel(m_switchBtnWidget), 1);
        layout->addWidget(m_switchBtnWidget);
        connect(m_groupTabBtn, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slottoShowGroupTab);
        connect(m_memberTabBtn, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slottoShowMemberTab);
    }
    layout->addWidget(m_stackedWidget, 1);
    m_stackedWidget->setCurrentIndex(0);

    // The captions must be set before the record is filled in: the policy tip copies its text from
    // a radio button, and would be empty if the buttons had no text yet. The read-only state comes
    // last, once all values are in place.
    retranslateUi();
    fillGroupInfo();
    setEditMode(false);
}

KQ_Group_WGroupDetailWidget::~KQ_Group_WGroupDetailWidget() = default;

// Builds the head of the window and also makes the connections to the controller, the group and
// the group service. It reads m_role, so it must not run before the role is set.
void KQ_Group_WGroupDetailWidget::buildTitle()
{
    m_groupTitleWidget = new QWidget(this);
    m_labelWindowTitle = new QLabel(m_groupTitleWidget);
    m_btnMin = new QPushButton(m_groupTitleWidget);
    m_btnClose = new QPushButton(m_groupTitleWidget);
    m_titlePicLab = new QLabel(m_groupTitleWidget);
    m_groupNameLab = new QLabel(m_groupTitleWidget);
    m_groupIdLabel = new QLabel(m_groupTitleWidget);
    m_btnImTalk = new QPushButton(m_groupTitleWidget);
    m_btnAudioCall = new QPushButton(m_groupTitleWidget);
    m_btnVideoCall = new QPushButton(m_groupTitleWidget);
    m_btnDataShare = new QPushButton(m_groupTitleWidget);
    m_btnSendEmail = new QPushButton(m_groupTitleWidget);
    m_btnMore = new QPushButton(m_groupTitleWidget);
    const struct
    {
        QWidget* widget;
        const char* name;
    } names[] = {{m_groupTitleWidget, "m_groupTitleWidget"}, {m_labelWindowTitle, "m_labelWindowTitle"},
                 {m_btnMin, "m_btnMin"},                     {m_btnClose, "m_btnClose"},
                 {m_titlePicLab, "m_titlePicLab"},           {m_groupNameLab, "m_groupNameLab"},
                 {m_groupIdLabel, "m_groupIdLabel"},         {m_btnImTalk, "m_btnImTalk"},
                 {m_btnAudioCall, "m_btnAudioCall"},         {m_btnVideoCall, "m_btnVideoCall"},
                 {m_btnDataShare, "m_btnDataShare"},         {m_btnSendEmail, "m_btnSendEmail"},
                 {m_btnMore, "m_btnMore"}};
    for (const auto& entry : names)
        entry.widget->setObjectName(QLatin1String(entry.name));
    for (QLabel* label : {m_groupNameLab, m_groupIdLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setContextMenuPolicy(Qt::NoContextMenu);
    }

    auto* rows = new QVBoxLayout(m_groupTitleWidget);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* row1 = new QHBoxLayout();
    auto* titleBox = new QHBoxLayout();
    titleBox->setContentsMargins(10, 5, 0, 0);
    titleBox->addWidget(m_labelWindowTitle);
    row1->addLayout(titleBox);
    row1->addStretch();
    auto* windowButtons = new QHBoxLayout();
    windowButtons->setContentsMargins(0, 4, 4, 0);
    windowButtons->setSpacing(0);
    windowButtons->addWidget(m_btnMin, 0, Qt::AlignTop);
    windowButtons->addSpacing(4);
    windowButtons->addWidget(m_btnClose, 0, Qt::AlignTop);
    row1->addLayout(windowButtons);
    rows->addLayout(row1);
    auto* row2 = new QHBoxLayout();
    auto* picture = new QHBoxLayout();
    picture->setContentsMargins(20, 3, 10, 22);
    picture->addWidget(m_titlePicLab);
    row2->addLayout(picture);
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 28, 8, 4);
    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(4, 0, 0, 0);
    inner->addWidget(m_groupNameLab);
    inner->addSpacing(5);
    inner->addWidget(m_groupIdLabel);
    auto* spacer = new KQ_Common_WSpacer(m_groupTitleWidget);
    spacer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    inner->addWidget(spacer);
    column->addLayout(inner);
    auto* actions = new QHBoxLayout();
    actions->setSpacing(4);
    for (QPushButton* button : {m_btnImTalk, m_btnAudioCall, m_btnVideoCall, m_btnDataShare, m_btnSendEmail}) {
        button->setFocusPolicy(Qt::NoFocus);
        actions->addWidget(button);
    }
    actions->addSpacing(26);
    m_btnMore->setFocusPolicy(Qt::NoFocus);
    actions->addWidget(m_btnMore);
    actions->addStretch();
    column->addLayout(actions);
    row2->addLayout(column, 1);
    rows->addLayout(row2);

    if (!meetingServiceHasRight2())
        m_btnVideoCall->hide();
    // An outsider still sees the action buttons but cannot press them. The video button is a
    // separate case: without the meeting right it is hidden for every role.
    if (m_role == Outsider)
        for (QPushButton* button : {m_btnImTalk, m_btnAudioCall, m_btnVideoCall, m_btnDataShare, m_btnSendEmail, m_btnMore})
            button->setEnabled(false);

    connect(m_btnMin, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slotClose);
    connect(m_btnImTalk, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slotClickOnTalk);
    connect(m_btnAudioCall, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slotClickOnAudio);
    connect(m_btnVideoCall, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slotClickOnVideo);
    connect(m_btnDataShare, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slotClickOnDataShared);
    connect(m_btnSendEmail, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slotClickOnSendEmail);
    connect(m_btnMore, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slotClickOnSetBtn);
    // Signal is tied to signal here, so a chat request from this window leaves through the
    // controller. With no controller at this moment the connection is not made later either.
    if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
        connect(this, &KQ_Group_WGroupDetailWidget::sigShowIM, controller.data(), &KQ_Group::sigShowIM);
    if (m_group) {
        connect(m_group.data(), &XS_Group::sigMsgFilterMaskChanged, this, &KQ_Group_WGroupDetailWidget::slotMsgFilterMaskChanged);
        connect(m_group.data(), &XS_Group::sigModifyGroupRst, this, &KQ_Group_WGroupDetailWidget::slotModifyGroupRst);
    }
    // These signals come from the service and not from one group, so each slot first compares the
    // group id it receives with its own.
    if (const XS_GroupServiceSP service = XS_GroupFactory::getService()) {
        connect(service.data(), &XS_GroupService::sigGroupDismissed, this, &KQ_Group_WGroupDetailWidget::slotGroupDismissed);
        connect(service.data(), &XS_GroupService::sigMemberRemoved, this, &KQ_Group_WGroupDetailWidget::slotMemberRemoved);
        connect(service.data(), &XS_GroupService::sigGroupAdminChanged, this, &KQ_Group_WGroupDetailWidget::slotGroupAdminChanged);
    }
}

// Lays out the first page from top to bottom. An outsider gets an administrator row, the other
// roles an announcement row instead; the remaining rows are common, and the buttons at the end
// depend on the role and the join policy.
void KQ_Group_WGroupDetailWidget::buildBasicPage()
{
    m_groupDataWidget = new QWidget(this);
    m_groupDataWidget->setObjectName(QStringLiteral("m_groupDataWidget"));
    QWidget* page = m_groupDataWidget;
    // Returns the widget it named, so that creating and naming fit in one expression. The casts
    // back are valid because each call passes a new object of exactly the type it casts to.
    auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    m_gDNameLab = static_cast<QLabel*>(named(new QLabel(page), "m_gDNameLab"));
    m_gDNameLineEdit = static_cast<QLineEdit*>(named(new QLineEdit(page), "m_gDNameLineEdit"));
    m_gDSummaryLab = static_cast<QLabel*>(named(new QLabel(page), "m_gDSummaryLab"));
    m_gDSummaryTextEdit = static_cast<QTextEdit*>(named(new QTextEdit(page), "m_gDSummaryTextEdit"));
    m_gDAuthLab = static_cast<QLabel*>(named(new QLabel(page), "m_gDAuthLab"));
    m_gDNotAuthRadio = static_cast<QRadioButton*>(named(new QRadioButton(page), "m_gDNotAuthRadio"));
    m_gDNeedAuthRadio = static_cast<QRadioButton*>(named(new QRadioButton(page), "m_gDNeedAuthRadio"));
    m_gNobodyJoinRadio = static_cast<QRadioButton*>(named(new QRadioButton(page), "m_gNobodyJoinRadio"));
    m_gDAuthTip = static_cast<QLabel*>(named(new QLabel(page), "m_gDAuthTip"));

    m_gDNameLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_gDNameLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_gDNameLineEdit->setTextMargins(1, 0, 0, 0);
    m_gDNameLineEdit->setMaxLength(NameLimit);
    m_gDSummaryLab->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_gDAuthLab->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_gDAuthLab->setWordWrap(true);
    m_gDAuthTip->setTextFormat(Qt::PlainText);
    m_gDAuthTip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_gDAuthTip->setContextMenuPolicy(Qt::NoContextMenu);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(0);
    layout->addSpacing(10);
    layout->addLayout(captionRow(m_gDNameLab, m_gDNameLineEdit));
    layout->addSpacing(10);
    const bool reduced = m_role == Outsider;
    if (reduced) {
        m_gDAdminLab = static_cast<QLabel*>(named(new QLabel(page), "m_gDAdminLab"));
        m_gDAdminLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_btnAdmImg = static_cast<QPushButton*>(named(new QPushButton(page), "m_btnAdmImg"));
        m_btnAdmImg->setFlat(true);
        m_btnAdmImg->setFocusPolicy(Qt::NoFocus);
        m_btnAdmImg->setIcon(QIcon(QStringLiteral(":/image/global/global-avatar-contact-20-01.png")));
        m_btnAdmImg->setIconSize(QSize(20, 20));
        m_gDAdminDataLab = static_cast<QLabel*>(named(new QLabel(page), "m_gDAdminDataLab"));
        m_gDAdminDataLab->setTextFormat(Qt::PlainText);
        m_gDAdminDataLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_gDAdminDataLab->setContextMenuPolicy(Qt::NoContextMenu);
        auto* admin = new QWidget(page);
        auto* adminRow = new QHBoxLayout(admin);
        adminRow->setContentsMargins(0, 0, 0, 0);
        adminRow->addWidget(m_btnAdmImg);
        adminRow->addWidget(m_gDAdminDataLab, 1);
        layout->addLayout(captionRow(m_gDAdminLab, admin));
        layout->addSpacing(10);
    }
    // Collects the text edits that exist for this role, so that the loop below can set them up
    // alike without testing for null.
    QList<QTextEdit*> edits{m_gDSummaryTextEdit};
    layout->addLayout(captionRow(m_gDSummaryLab, m_gDSummaryTextEdit, 5));
    layout->addSpacing(10);
    if (!reduced) {
        m_gDAnnoLab = static_cast<QLabel*>(named(new QLabel(page), "m_gDAnnoLab"));
        m_gDAnnoLab->setAlignment(Qt::AlignRight | Qt::AlignTop);
        m_gDAnnoTextEdit = static_cast<QTextEdit*>(named(new QTextEdit(page), "m_gDAnnoTextEdit"));
        layout->addLayout(captionRow(m_gDAnnoLab, m_gDAnnoTextEdit, 5));
        layout->addSpacing(10);
        edits << m_gDAnnoTextEdit;
    }
    for (QTextEdit* edit : edits) {
        // Pasted text loses its formatting here, which matches saving: only the plain text is read
        // back.
        edit->setAcceptRichText(false);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        // The text edit takes ownership of the scroll bar and deletes its former one, so the bar
        // needs no parent of its own.
        edit->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, nullptr));
    }
    // The radio buttons and the tip share this column because only one kind is visible at a time:
    // setEditMode shows the buttons while editing and the tip, with the chosen policy as text,
    // otherwise.
    auto* policyColumn = new QVBoxLayout();
    policyColumn->setSpacing(6);
    policyColumn->setAlignment(Qt::AlignTop);
    policyColumn->addWidget(m_gDNotAuthRadio);
    policyColumn->addWidget(m_gDNeedAuthRadio);
    policyColumn->addWidget(m_gNobodyJoinRadio);
    policyColumn->addWidget(m_gDAuthTip);
    auto* policyRow = captionRow(m_gDAuthLab, nullptr, 1);
    policyRow->addLayout(policyColumn, 1);
    layout->addLayout(policyRow);
    layout->addStretch();

    // The line is drawn only when a button will stand below it: edit for the owner, join for an
    // outsider of a group that can be joined. A member gets neither.
    const bool joinable = m_groupInfo.joinPolicy != EN_GROUP_JOIN_NOBODY;
    if (m_role == Owner || (reduced && joinable)) {
        m_btnBottomLine = static_cast<QPushButton*>(named(new QPushButton(page), "m_btnBottomLine"));
        m_btnBottomLine->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_btnBottomLine);
    }
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 5, 0, 5);
    buttons->setSpacing(4);
    // The empty label takes all spare width and so pushes the buttons to the right edge.
    buttons->addWidget(new QLabel(page), 1);
    if (m_role == Owner) {
        m_editGroupDataBtn = static_cast<QPushButton*>(named(new QPushButton(page), "m_editGroupDataBtn"));
        m_saveBtn = static_cast<QPushButton*>(named(new QPushButton(page), "m_saveBtn"));
        m_cancelBtn = static_cast<QPushButton*>(named(new QPushButton(page), "m_cancelBtn"));
        buttons->addWidget(m_editGroupDataBtn);
        buttons->addWidget(m_saveBtn);
        buttons->addWidget(m_cancelBtn);
        connect(m_editGroupDataBtn, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slottoEdit);
        connect(m_saveBtn, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slottoSaveEdit);
        connect(m_cancelBtn, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slottoCancelEdit);
    } else if (reduced && joinable) {
        m_join = static_cast<QPushButton*>(named(new QPushButton(page), "m_join"));
        buttons->addWidget(m_join);
        connect(m_join, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slottoJoinGroup);
    }
    layout->addLayout(buttons);

    connect(m_gDSummaryTextEdit, &QTextEdit::textChanged, this, &KQ_Group_WGroupDetailWidget::slotGroupSumEdit);
    if (m_gDAnnoTextEdit)
        connect(m_gDAnnoTextEdit, &QTextEdit::textChanged, this, &KQ_Group_WGroupDetailWidget::slotGroupAnnouceEdit);
}

void KQ_Group_WGroupDetailWidget::buildMemberPage()
{
    m_groupMemberWidget = new QWidget(this);
    m_groupMemberWidget->setObjectName(QStringLiteral("m_groupMemberWidget"));
    m_gMNameLab = new QLabel(m_groupMemberWidget);
    m_gMNameLab->setObjectName(QStringLiteral("m_gMNameLab"));
    m_gMBtnAdd = new QPushButton(m_groupMemberWidget);
    m_gMBtnAdd->setObjectName(QStringLiteral("m_gMBtnAdd"));
    auto* line = new QFrame(m_groupMemberWidget);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Created without a parent; adding it to the page's layout below makes the page its parent and
    // owner.
    m_gMemberListView = new KQ_Group_DetaiMemberListView(nullptr);
    m_gMemberListView->setObjectName(QStringLiteral("m_gMemberListView"));
    auto* layout = new QVBoxLayout(m_groupMemberWidget);
    layout->setContentsMargins(20, 0, 20, 0);
    layout->setSpacing(0);
    layout->addSpacing(3);
    auto* header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addSpacing(10);
    header->addWidget(m_gMNameLab, 1);
    header->addWidget(m_gMBtnAdd);
    header->addSpacing(3);
    layout->addLayout(header);
    layout->addSpacing(3);
    layout->addWidget(line);
    layout->addSpacing(5);
    layout->addWidget(m_gMemberListView, 1);
    layout->addSpacing(5);
    // The button is hidden rather than left out, because slotGroupAdminChanged shows it when a
    // member becomes the owner while the window is open.
    if (m_role != Owner)
        m_gMBtnAdd->hide();
    KQ_Model_GroupMemberModel* model = m_gMemberListView->memberModel();
    // The model is connected before setGroup is called further down, so a member count reported
    // during loading already reaches the caption.
    connect(model, &KQ_Model_GroupMemberModel::sigMemberNumChanged, this, &KQ_Group_WGroupDetailWidget::slotMemberNumChanged);
    connect(model, &KQ_Model_GroupMemberModel::sigInviteMemberRst, this, &KQ_Group_WGroupDetailWidget::slotInviteMemberRst);
    m_stackedWidget->addWidget(m_groupMemberWidget);
    model->setGroup(m_groupInfo.groupId);
    connect(m_gMBtnAdd, &QPushButton::clicked, this, &KQ_Group_WGroupDetailWidget::slottoAddEtpMember);
}

void KQ_Group_WGroupDetailWidget::retranslateUi()
{
    m_btnMin->setToolTip(tr("最小化"));
    m_btnClose->setToolTip(tr("关闭"));
    m_btnImTalk->setToolTip(tr("发起即时消息"));
    m_btnAudioCall->setToolTip(tr("发起多人语音"));
    m_btnVideoCall->setToolTip(tr("发起视频会议"));
    m_btnDataShare->setToolTip(tr("发起数据共享"));
    m_btnSendEmail->setToolTip(tr("发送邮件"));
    m_btnMore->setToolTip(tr("群消息设置"));
    // Both tabs are created together, so testing one is enough. The same holds for the edit, save
    // and cancel buttons further down.
    if (m_groupTabBtn) {
        m_groupTabBtn->setText(tr("基本信息"));
        m_memberTabBtn->setText(tr("群组成员"));
    }
    m_gDNameLab->setText(tr("群组名称："));
    if (m_gDAdminLab)
        m_gDAdminLab->setText(tr("管理员："));
    m_gDSummaryLab->setText(tr("群组简介："));
    if (m_gDAnnoLab)
        m_gDAnnoLab->setText(tr("群组公告："));
    m_gDAuthLab->setText(tr("身份验证："));
    m_gDNotAuthRadio->setText(tr("允许任何人加入该群组"));
    m_gDNeedAuthRadio->setText(tr("需要身份验证才能加入该群组"));
    m_gNobodyJoinRadio->setText(tr("不允许任何人加入该群组"));
    if (m_editGroupDataBtn) {
        m_editGroupDataBtn->setText(tr("编辑"));
        m_saveBtn->setText(tr("保存"));
        m_cancelBtn->setText(tr("取消"));
    }
    if (m_join)
        m_join->setText(tr("加入"));
    m_gMBtnAdd->setToolTip(tr("选择联系人"));
    // The list can hold null entries, which the helper has to accept: the administrator caption
    // exists only for an outsider, the announcement caption only for the other roles.
    fitCaptionColumn({m_gDNameLab, m_gDAdminLab, m_gDSummaryLab, m_gDAnnoLab, m_gDAuthLab}, 64);
}



// Maps a join policy to its radio button. Every value other than verify and anyone ends at the
// button for nobody, so the result is not null once the page is built.
QRadioButton* KQ_Group_WGroupDetailWidget::policyRadio(int policy) const
{
    switch (policy) {
    case EN_GROUP_JOIN_VERIFY:
        return m_gDNeedAuthRadio;
    case EN_GROUP_JOIN_ANYONE:
        return m_gDNotAuthRadio;
    default:
        return m_gNobodyJoinRadio;
    }
}

// Gives the wording of a policy by reading the label of its radio button, which keeps tip and
// button the same. The range test comes first because policyRadio would give an unknown value the
// text for nobody; here it yields an empty string.
QString KQ_Group_WGroupDetailWidget::policyText(int policy) const
{
    if (policy < EN_GROUP_JOIN_VERIFY || policy > EN_GROUP_JOIN_NOBODY)
        return QString();
    return policyRadio(policy)->text();
}

// Looks a button up by its object name. The result is null when the role has no such button, for
// example m_join for an owner.
QPushButton* KQ_Group_WGroupDetailWidget::button(const char* objectName) const
{
    return findChild<QPushButton*>(QLatin1String(objectName));
}

// Null before the picker is first opened and again after it has been destroyed.
KQ_EtpContact_WEtpContact* KQ_Group_WGroupDetailWidget::picker() const
{
    return m_etpContact.data();
}

// The full name goes into the tool tip, since the label may show only a shortened form.
void KQ_Group_WGroupDetailWidget::setTitleName(const QString& name)
{
    m_groupNameLab->setToolTip(htmlToolTip(name));
    m_groupNameLab->setText(elideTitleTextAtSize(name, kTitleWidth, kTitlePixelSize));
}

// Puts the last accepted record back into all fields; used for the first fill, on cancel and after
// a refused save. While m_filling is set the textChanged slots return at once, so a stored text
// longer than TextLimit is shown whole instead of being cut while it is loaded.
void KQ_Group_WGroupDetailWidget::showStoredInfo()
{
    m_filling = true;
    m_gDNameLineEdit->clear();
    m_gDNameLineEdit->setText(m_groupInfo.name);
    setTitleName(m_groupInfo.name);
    m_gDSummaryTextEdit->clear();
    m_gDSummaryTextEdit->setPlainText(m_groupInfo.summary);
    if (m_gDAnnoTextEdit) {
        m_gDAnnoTextEdit->clear();
        m_gDAnnoTextEdit->setPlainText(m_groupInfo.announcement);
    }
    // The three radio buttons share a parent, so Qt unchecks the other two by itself.
    policyRadio(m_groupInfo.joinPolicy)->setChecked(true);
    m_gDAuthTip->setText(policyText(m_groupInfo.joinPolicy));
    m_filling = false;
}

// Does the part needed once per window: event filters, the name validator, the group number and
// the administrator. The editable values are left to showStoredInfo, which can then be repeated
// without installing anything again.
void KQ_Group_WGroupDetailWidget::fillGroupInfo()
{
    m_gDNameLineEdit->installEventFilter(this);
    m_gDNameLineEdit->setValidator(newGroupNameValidator(m_gDNameLineEdit));
    m_groupIdLabel->setText(m_groupInfo.number);
    if (m_gDAdminDataLab)
        m_gDAdminDataLab->setText(m_groupInfo.adminAccount);
    m_gDSummaryTextEdit->installEventFilter(this);
    if (m_gDAnnoTextEdit)
        m_gDAnnoTextEdit->installEventFilter(this);
    showStoredInfo();
}

bool KQ_Group_WGroupDetailWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Swallows Tab in the name, summary and announcement fields, where it would otherwise move the
    // focus or, in a text edit, insert a tab character. Shift+Tab arrives as Key_Backtab and is
    // not affected. The announcement edit is tested for null because an outsider has none.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab
        && (watched == m_gDNameLineEdit || watched == m_gDSummaryTextEdit || (m_gDAnnoTextEdit && watched == m_gDAnnoTextEdit)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Switches only what is visible and writable. It neither reads nor sets m_editing, so callers have
// to keep that flag in step with the mode they ask for.
void KQ_Group_WGroupDetailWidget::setEditMode(bool edit)
{
    m_gDNameLineEdit->setReadOnly(!edit);
    for (QTextEdit* text : {m_gDSummaryTextEdit, m_gDAnnoTextEdit}) {
        if (!text)
            continue;
        text->setReadOnly(!edit);
        // The style sheet selects on this property, and Qt does not apply its new value to the
        // look until the widget is polished again.
        text->setProperty("readonly", edit ? QStringLiteral("edit") : QStringLiteral("readonly"));
        text->setContextMenuPolicy(edit ? Qt::DefaultContextMenu : Qt::NoContextMenu);
        // Only the edits carry the property the sheet selects on: repolishing the whole window
        // would style every member row of the member page again.
        repolishWidget(text);
    }
    // Save and cancel are null unless the window was built for an owner, hence the test; the radio
    // buttons are always there.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_saveBtn, m_cancelBtn, m_gDNotAuthRadio, m_gDNeedAuthRadio, m_gNobodyJoinRadio})
        if (widget)
            widget->setVisible(edit);
    m_gDAuthTip->setVisible(!edit);
    if (m_editGroupDataBtn)
        m_editGroupDataBtn->setVisible(!edit && m_role == Owner);
}

void KQ_Group_WGroupDetailWidget::slottoEdit()
{
    if (m_role != Owner)
        return;
    // From here until save or cancel, switching to the member tab or closing the window first asks
    // what to do with the changes.
    m_editing = true;
    m_gDNameLineEdit->setFocus(Qt::OtherFocusReason);
    m_gDNameLineEdit->selectAll();
    setEditMode(true);
}

// The box has no parent, so it is deleted here after the modal run has returned.
void KQ_Group_WGroupDetailWidget::showMessage(const QString& text)
{
    auto* box = new KQ_Common_WMessageBox(nullptr);
    box->setText(text);
    KQ_EtpContact_ModalRunner::runDialog(box);
    delete box;
}

// Checks the name, leaves edit mode, shows the cleaned values and sends them. With an empty name
// it stops before m_editing is cleared; slotClose reads that flag afterwards to learn that the
// save did not happen.
void KQ_Group_WGroupDetailWidget::slottoSaveEdit()
{
    if (m_gDNameLineEdit->text().isEmpty()) {
        showMessage(tr("请输入群组名称"));
        m_gDNameLineEdit->setFocus();
        return;
    }
    // Edit mode has to end before the request is sent. If modifyInfo fails at once,
    // slotModifyGroupRst runs inside this call and restores the old values only when m_editing is
    // false.
    m_editing = false;
    setEditMode(false);
    // Starting from a copy of the record carries over what this page does not edit, such as the
    // group id and number. Hiding the radio buttons just before did not change which one is
    // checked.
    XS_GroupInfo changed = m_groupInfo;
    if (m_gDNotAuthRadio->isChecked())
        changed.joinPolicy = EN_GROUP_JOIN_ANYONE;
    else if (m_gDNeedAuthRadio->isChecked())
        changed.joinPolicy = EN_GROUP_JOIN_VERIFY;
    else
        changed.joinPolicy = EN_GROUP_JOIN_NOBODY;
    changed.name = withoutNewlines(m_gDNameLineEdit->text());
    changed.summary = withoutNewlines(m_gDSummaryTextEdit->toPlainText());
    if (m_gDAnnoTextEdit)
        changed.announcement = withoutNewlines(m_gDAnnoTextEdit->toPlainText());
    // Show what was sent; the stored record changes only when the service accepts it.
    m_filling = true;
    m_gDAuthTip->setText(policyText(changed.joinPolicy));
    m_gDNameLineEdit->setText(changed.name);
    m_gDSummaryTextEdit->setPlainText(changed.summary);
    if (m_gDAnnoTextEdit)
        m_gDAnnoTextEdit->setPlainText(changed.announcement);
    m_filling = false;
    setTitleName(changed.name);
    if (!m_group)
        return;
    // Both values must be set before the call: slotModifyGroupRst drops any result that arrives
    // while m_pending is false, and takes the accepted record from m_pendingInfo. A return value
    // other than 0 goes down the same path as a refusal that arrives later.
    m_pendingInfo = changed;
    m_pending = true;
    if (m_group->modifyInfo(changed) != 0)
        slotModifyGroupRst(1);
}

// Finishes the save that is waiting. Results that arrive with no save pending are ignored, so a
// modification this window did not start brings up no message here. On 0 the sent copy becomes the
// record that a later cancel goes back to.
void KQ_Group_WGroupDetailWidget::slotModifyGroupRst(ZELQ_INT result)
{
    if (!m_pending)
        return;
    m_pending = false;
    if (result == 0) {
        m_groupInfo = m_pendingInfo;
        return;
    }
    // The user may have begun a new edit while the answer was on its way. The fields then keep
    // what has been typed, and only the message appears.
    if (!m_editing)
        showStoredInfo();
    showMessage(tr("修改群组信息失败，请稍后再试！"));
}

void KQ_Group_WGroupDetailWidget::slottoCancelEdit()
{
    m_editing = false;
    showStoredInfo();
    setEditMode(false);
}

// Holds the summary to TextLimit while the user types or pastes; text written by the program is
// let through because m_filling is set then.
void KQ_Group_WGroupDetailWidget::slotGroupSumEdit()
{
    if (!m_filling)
        cutTextAtCursor(m_gDSummaryTextEdit, TextLimit);
}

void KQ_Group_WGroupDetailWidget::slotGroupAnnouceEdit()
{
    if (!m_filling)
        cutTextAtCursor(m_gDAnnoTextEdit, TextLimit);
}

// Only a result of 1 means save. Every other result counts as no, and both callers then give up
// the changes.
bool KQ_Group_WGroupDetailWidget::askToSave()
{
    auto* prompt = new KQ_Group_WPrompt(nullptr);
    prompt->setText(tr("修改的群组信息未保存，是否保存？"));
    const bool save = KQ_EtpContact_ModalRunner::runDialog(prompt) == 1;
    delete prompt;
    return save;
}

// Shows the member page unless an edit is open. In that case the question comes first, and the
// window stays on the basic page whatever the answer is; a further click on the tab then switches
// if edit mode has ended.
void KQ_Group_WGroupDetailWidget::slottoShowMemberTab()
{
    if (!m_editing) {
        m_stackedWidget->setCurrentIndex(1);
        return;
    }
    if (askToSave())
        slottoSaveEdit();
    else
        slottoCancelEdit();
    // The click has already checked the member tab although the page did not change, so the mark
    // is moved back to match the page.
    if (m_groupTabBtn)
        m_groupTabBtn->setChecked(true);
}

void KQ_Group_WGroupDetailWidget::slottoShowGroupTab()
{
    m_stackedWidget->setCurrentIndex(0);
}

// Closes directly when nothing is being edited or when the user declines to save. After a save the
// flag is read again, because a rejected name leaves it set.
void KQ_Group_WGroupDetailWidget::slotClose()
{
    if (m_editing && askToSave()) {
        slottoSaveEdit();
        // An empty name keeps the window open in edit mode, as "保存" does.
        if (m_editing)
            return;
    }
    close();
}

// Asks for a reason and sends the join request. The role and policy are tested again here,
// although the button is built only when both allow joining. Declining leaves the window open;
// after sending, it closes without waiting for an answer.
void KQ_Group_WGroupDetailWidget::slottoJoinGroup()
{
    if (m_role != Outsider || !m_group || m_groupInfo.joinPolicy == EN_GROUP_JOIN_NOBODY)
        return;
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    auto* dialog = new KQ_Common_WInputTextDlg(setting ? setting->getBorderWidth() : 0, tr("加入群组"), QString(), nullptr);
    dialog->setPlaceholderText(tr("请输入加入的原因"));
    KQ_EtpContact_ModalRunner::runDialog(dialog);
    // Result and text are copied out before the dialog is deleted; afterwards they could no longer
    // be read.
    const bool accepted = dialog->result() == 1;
    const QString reason = dialog->text();
    delete dialog;
    if (!accepted)
        return;
    m_group->requestJoin(reason);
    close();
}

// Chat and group voice differ only in the media mode. Both leave through sigShowIM, which
// buildTitle ties to the controller.
void KQ_Group_WGroupDetailWidget::slotClickOnTalk()
{
    emit sigShowIM(KQ_Group_Actions::groupChat(m_groupInfo.groupId, EN_MEDIA_MODE_NONE));
}

void KQ_Group_WGroupDetailWidget::slotClickOnAudio()
{
    emit sigShowIM(KQ_Group_Actions::groupChat(m_groupInfo.groupId, EN_MEDIA_MODE_AUDIO));
}

void KQ_Group_WGroupDetailWidget::slotClickOnVideo()
{
    KQ_Group_Actions::scheduleConference(KQ_Group_Actions::videoMediaType(), m_groupInfo.groupId);
}

void KQ_Group_WGroupDetailWidget::slotClickOnDataShared()
{
    KQ_Group_Actions::scheduleConference(4, m_groupInfo.groupId);
}

void KQ_Group_WGroupDetailWidget::slotClickOnSendEmail()
{
    KQ_Group_Actions::mailMembers(m_groupInfo.groupId);
}

// Opens the message settings menu beside the button, ticks the entry for the current mask and
// deletes the menu once it has closed. A choice arrives through slotActionTriggered.
void KQ_Group_WGroupDetailWidget::slotClickOnSetBtn()
{
    QPoint p = m_btnMore->mapToGlobal(QPoint(m_btnMore->width() + 2, 0));
    auto* menu = new KQ_Group_GroupRightMenu(m_btnMore);
    menu->initMsgSettingMenu();
    menu->setMsgFilterChecked(m_msgFilterMask);
    connect(menu, &KQ_Group_GroupRightMenu::sigActionTriggered, this, &KQ_Group_WGroupDetailWidget::slotActionTriggered);
    const QScreen* screen = m_btnMore->screen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    // The menu normally starts 2 pixels right of the button. On a screen whose last column is
    // 1919, a start at 1850 and a width of 120 reach 1970, so the menu goes to the other side: its
    // left edge lies 122 pixels left of the button, which keeps the gap of 2. Without a known
    // screen the rectangle is invalid and no test is made.
    if (desktop.isValid() && p.x() + menu->width() > desktop.right())
        p = m_btnMore->mapToGlobal(QPoint(-2 - menu->width(), 0));
    KQ_EtpContact_ModalRunner::runMenu(menu->mainMenu(), p);
    delete menu;
}

// Accepts two codes and ignores the rest: receive and notify is stored as mask 0, receive quietly
// as 1. The local copy is set as well, so the next menu shows the right tick without waiting for
// the group's signal.
void KQ_Group_WGroupDetailWidget::slotActionTriggered(int code)
{
    if (!m_group || (code != KQ_Group_GroupRightMenu::ReceiveAndNotify && code != KQ_Group_GroupRightMenu::ReceiveQuietly))
        return;
    m_msgFilterMask = code == KQ_Group_GroupRightMenu::ReceiveAndNotify ? 0 : 1;
    m_group->setMsgFilterMask(m_msgFilterMask);
}

// Takes over a mask reported by the group, so the tick stays right when the setting is changed
// from elsewhere.
void KQ_Group_WGroupDetailWidget::slotMsgFilterMaskChanged(ZELQ_INT mask)
{
    if (m_group)
        m_msgFilterMask = mask;
}

// Only the total is used: with 12 members the caption reads "成员列表(12)".
void KQ_Group_WGroupDetailWidget::slotMemberNumChanged(int, int total)
{
    m_gMNameLab->setText(tr("成员列表(%1)").arg(total));
}

// The result of the invitation is not looked at; the controller is called in either case.
void KQ_Group_WGroupDetailWidget::slotInviteMemberRst(ZELQ_INT)
{
    if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance())
        controller->slotRequestGroupRst(m_groupInfo.groupId, 10);
}

// Opens a fresh picker for the owner. An earlier one is deleted first, so two are never open
// together; deleting null is harmless when there was none. The picker is shown without waiting,
// which is why its outcome comes back through the accepted signal.
void KQ_Group_WGroupDetailWidget::slottoAddEtpMember()
{
    if (m_role != Owner)
        return;
    delete m_etpContact.data();
    m_etpContact = new KQ_EtpContact_WEtpContact(kPickerMode, this);
    connect(m_etpContact.data(), &QDialog::accepted, this, &KQ_Group_WGroupDetailWidget::slotEtpDialogAccept);
    m_etpContact->show();
}

// Takes the picked people over into the list and invites those who are not members yet.
void KQ_Group_WGroupDetailWidget::slotEtpDialogAccept()
{
    if (!m_etpContact)
        return;
    QList<KQ_Model_EtpContactData> picked;
    m_etpContact->slotResultDataList(picked);
    KQ_Model_GroupMemberModel* model = m_gMemberListView->memberModel();
    if (!model)
        return;
    // The accounts must be read before addContacts runs; otherwise people picked just now could
    // pass for existing members and get no invitation. With members 101 and 102 and a pick of 102
    // and 103, only 103 is invited, while the model is given both.
    QStringList accounts;
    model->memberAccounts(accounts);
    QList<XS_MemberInfo> invitations;
    for (const KQ_Model_EtpContactData& person : picked)
        if (!accounts.contains(person.contactData.number))
            invitations.append(XS_MemberInfo{person.contactData.number, person.contactData.name});
    model->addContacts(picked);
    if (m_group)
        m_group->inviteMembers(invitations);
}

// The service reports every dismissed group, so the window closes only when the id is its own.
void KQ_Group_WGroupDetailWidget::slotGroupDismissed(QString groupId, QString, QString)
{
    if (groupId == m_groupInfo.groupId)
        close();
}

void KQ_Group_WGroupDetailWidget::slotMemberRemoved(QString groupId, QString, QString)
{
    if (groupId == m_groupInfo.groupId)
        close();
}

// Reacts when the ownership of this group moves. The group itself is asked who owns it, since the
// signal's second argument is not used; if the role comes out the same, nothing is touched. An
// outsider's window is left alone because its page has a different layout.
void KQ_Group_WGroupDetailWidget::slotGroupAdminChanged(QString groupId, QString)
{
    if (groupId != m_groupInfo.groupId || !m_group || m_role == Outsider)
        return;
    const bool owner = m_group->isOwner();
    if (m_role == Owner && !owner)
        m_role = Member;
    else if (m_role == Member && owner)
        m_role = Owner;
    else
        return;
    // Widgets that were never built for this window are null and skipped. The edit button stays
    // hidden during an edit, when save and cancel stand in its place.
    const bool show = m_role == Owner;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_btnBottomLine, m_editGroupDataBtn, m_gMBtnAdd})
        if (widget)
            widget->setVisible(show && !(widget == m_editGroupDataBtn && m_editing));
}
