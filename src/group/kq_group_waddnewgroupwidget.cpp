/*
 * Builds and runs the dialog that creates a group: a header with the name, and two tabbed pages
 * for the basic information and the members. The create button gathers the fields and the member
 * model's entries and hands them to the controller. If the request is accepted, the dialog is
 * disabled under a loading animation until a controller signal arrives: success closes it, while
 * failure or a timeout enables it again with the input kept. Contacts chosen in the separate
 * picker are added to the member model when the picker is accepted.
 */
#include "kq_group_waddnewgroupwidget.h"

#include "kq_common_captioncolumn.h"
#include "kq_common_functions.h"
#include "kq_common_lineedit.h"
#include "kq_common_scrollbar.h"
#include "kq_common_wmessagebox.h"
#include "kq_common_wtitlebar.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_group.h"
#include "kq_group_functions.h"
#include "kq_group_groupmemberlistview.h"
#include "kq_group_wprompt.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_groupmembermodel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Title bar buttons: title, minimise, close.
constexpr int kTitleBarMask = 26;

} // namespace

// The widgets are created here with their parents, and members are initialised in the order the
// class declares them. A container such as m_groupTitleWidget must therefore be declared before
// the widgets that take it as parent.
KQ_Group_WAddNewGroupWidget::KQ_Group_WAddNewGroupWidget(QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_groupTopBar(new KQ_Common_WTitleBar(this, kTitleBarMask, 0))
    , m_groupTitleWidget(new QWidget(this))
    , m_titlePicLab(new QLabel(m_groupTitleWidget))
    , m_lineeditGroupName(new KQ_COMMON_LineEdit(m_groupTitleWidget))
    , m_labelStar(new QLabel(m_groupTitleWidget))
    , m_btnImTalk(new QPushButton(m_groupTitleWidget))
    , m_btnAudioCall(new QPushButton(m_groupTitleWidget))
    , m_btnVideoCall(new QPushButton(m_groupTitleWidget))
    , m_btnDataShare(new QPushButton(m_groupTitleWidget))
    , m_btnSendEmail(new QPushButton(m_groupTitleWidget))
    , m_btnMore(new QPushButton(m_groupTitleWidget))
    , m_groupMidWidget(new QWidget(this))
    , m_groupDataBtn(new QPushButton(m_groupMidWidget))
    , m_groupMemberBtn(new QPushButton(m_groupMidWidget))
    , m_tabGroup(new QButtonGroup(this))
    , m_groupStackWidget(new QStackedWidget(this))
    , m_groupDataWidget(new QWidget(m_groupStackWidget))
    , m_groupMemberWidget(new QWidget(m_groupStackWidget))
    , m_gDSummaryLab(new QLabel(m_groupDataWidget))
    , m_gDAnnoLab(new QLabel(m_groupDataWidget))
    , m_gDAuthLab(new QLabel(m_groupDataWidget))
    , m_gDSummaryTextEdit(new QTextEdit(m_groupDataWidget))
    , m_gDAnnoTextEdit(new QTextEdit(m_groupDataWidget))
    , m_labelStringNumF(new QLabel(m_groupDataWidget))
    , m_labelStringNumS(new QLabel(m_groupDataWidget))
    , m_gDNotAuthRadio(new QRadioButton(m_groupDataWidget))
    , m_gDNeedAuthRadio(new QRadioButton(m_groupDataWidget))
    , m_radiobtnforbidden(new QRadioButton(m_groupDataWidget))
    , m_gDBtnLine(new QPushButton(m_groupDataWidget))
    , m_btnNextStep(new QPushButton(m_groupDataWidget))
    , m_gMNameLab(new QLabel(m_groupMemberWidget))
    , m_gMBtnAdd(new QPushButton(m_groupMemberWidget))
    , m_gMTopLineBtn(new QPushButton(m_groupMemberWidget))
    , m_gMBottomLineBtn(new QPushButton(m_groupMemberWidget))
    , m_gMemberListView(new KQ_Group_GroupMemberListView(m_groupMemberWidget))
    , m_gMPreStepBtn(new QPushButton(m_groupMemberWidget))
    , m_gMCreateBtn(new QPushButton(m_groupMemberWidget))
    , m_movie(new QMovie(QStringLiteral(":/image/global/loading.gif"), QByteArray(), this))
    , m_waitLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("KQ_Group_WAddNewGroupWidget"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_group_waddnewgroup.qss")));
    // Object names are what style sheet #name selectors and findChild match, so a new widget needs
    // an entry here to be reachable by name.
    const struct
    {
        QWidget* widget;
        const char* name;
    } names[] = {
        {m_groupTopBar, "m_groupTopBar"},           {m_groupTitleWidget, "m_groupTitleWidget"},
        {m_titlePicLab, "m_titlePicLab"},           {m_lineeditGroupName, "m_lineeditGroupName"},
        {m_labelStar, "m_labelStar"},               {m_btnImTalk, "m_btnImTalk"},
        {m_btnAudioCall, "m_btnAudioCall"},         {m_btnVideoCall, "m_btnVideoCall"},
        {m_btnDataShare, "m_btnDataShare"},         {m_btnSendEmail, "m_btnSendEmail"},
        {m_btnMore, "m_btnMore"},                   {m_groupMidWidget, "m_groupMidWidget"},
        {m_groupDataBtn, "m_groupDataBtn"},         {m_groupMemberBtn, "m_groupMemberBtn"},
        {m_groupStackWidget, "m_groupStackWidget"}, {m_groupDataWidget, "m_groupDataWidget"},
        {m_groupMemberWidget, "m_groupMemberWidget"}, {m_gDSummaryLab, "m_gDSummaryLab"},
        {m_gDAnnoLab, "m_gDAnnoLab"},               {m_gDAuthLab, "m_gDAuthLab"},
        {m_gDSummaryTextEdit, "m_gDSummaryTextEdit"}, {m_gDAnnoTextEdit, "m_gDAnnoTextEdit"},
        {m_labelStringNumF, "m_labelStringNumF"},   {m_labelStringNumS, "m_labelStringNumS"},
        {m_gDNotAuthRadio, "m_gDNotAuthRadio"},     {m_gDNeedAuthRadio, "m_gDNeedAuthRadio"},
        {m_radiobtnforbidden, "m_radiobtnforbidden"}, {m_gDBtnLine, "m_gDBtnLine"},
        {m_btnNextStep, "m_btnNextStep"},           {m_gMNameLab, "m_gMNameLab"},
        {m_gMBtnAdd, "m_gMBtnAdd"},                 {m_gMTopLineBtn, "m_gMTopLineBtn"},
        {m_gMBottomLineBtn, "m_gMBottomLineBtn"},   {m_gMemberListView, "m_gMemberListView"},
        {m_gMPreStepBtn, "m_gMPreStepBtn"},         {m_gMCreateBtn, "m_gMCreateBtn"},
        {m_waitLabel, "m_waitLabel"},
    };
    for (const auto& entry : names)
        entry.widget->setObjectName(QLatin1String(entry.name));

    // Header: picture, the name (required), and the group actions, which do nothing before the
    // group exists.
    m_lineeditGroupName->setContextMenuPolicy(Qt::NoContextMenu);
    m_lineeditGroupName->setMaxLength(NameLimit);
    m_lineeditGroupName->setValidator(newGroupNameValidator(m_lineeditGroupName));
    // All of them: an action that would do nothing must not look as if it could. Icons rather than
    // the style sheet's images, so that the disabled ones are drawn faded.
    const struct {
        QPushButton* button;
        const char* icon;
    } actionIcons[] = {{m_btnImTalk, ":/image/global/global-rightkey-chat.png"},
                       {m_btnAudioCall, ":/image/global/global-rightkey-calls.png"},
                       {m_btnVideoCall, ":/image/global/global-rightkey-video.png"},
                       {m_btnDataShare, ":/image/global/global-rightkey-share.png"},
                       {m_btnSendEmail, ":/image/global/global-rightkey-mail.png"},
                       {m_btnMore, ":/image/group/more.svg"}};
    for (const auto& entry : actionIcons) {
        // Faded well past the style's own greying, which leaves these grey icons nearly as dark.
        const QPixmap picture = QIcon(QLatin1String(entry.icon)).pixmap(QSize(20, 20), devicePixelRatioF());
        // size() counts device pixels: at a ratio of 2, a 20 by 20 picture can measure 40 by 40.
        // The copy takes over both size and ratio, so that drawing at (0, 0) covers it exactly and
        // the icon keeps its logical size.
        QPixmap faded(picture.size());
        faded.setDevicePixelRatio(picture.devicePixelRatio());
        // A new pixmap has undefined content, which would show through the translucent drawing.
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.35);
        painter.drawPixmap(0, 0, picture);
        // Painting must be finished before the pixmap is handed to the icon.
        painter.end();
        QIcon icon(picture);
        icon.addPixmap(faded, QIcon::Disabled);
        entry.button->setIcon(icon);
        entry.button->setIconSize(QSize(20, 20));
        // An explicitly disabled child stays disabled when its parent is enabled, so stopWaiting
        // does not bring these buttons back to life.
        entry.button->setEnabled(false);
    }
    auto* header = new QHBoxLayout(m_groupTitleWidget);
    header->setContentsMargins(20, 10, 20, 10);
    header->addWidget(m_titlePicLab);
    header->addSpacing(10);
    auto* nameColumn = new QVBoxLayout();
    auto* nameRow = new QHBoxLayout();
    nameRow->addWidget(m_lineeditGroupName);
    nameRow->addWidget(m_labelStar);
    nameColumn->addLayout(nameRow);
    auto* actions = new QHBoxLayout();
    for (QPushButton* button : {m_btnImTalk, m_btnAudioCall, m_btnVideoCall, m_btnDataShare, m_btnSendEmail, m_btnMore}) {
        button->setFocusPolicy(Qt::NoFocus);
        actions->addWidget(button);
    }
    actions->addStretch();
    nameColumn->addLayout(actions);
    // The stretch gives the name and actions all the width the picture leaves.
    header->addLayout(nameColumn, 1);

    // Tabs.
    for (QPushButton* tab : {m_groupDataBtn, m_groupMemberBtn}) {
        tab->setCheckable(true);
        tab->setFocusPolicy(Qt::NoFocus);
        m_tabGroup->addButton(tab);
    }
    // Exclusive, so that one tab is checked at any time; the step buttons rely on this too.
    m_tabGroup->setExclusive(true);
    m_groupDataBtn->setChecked(true);
    auto* tabs = new QHBoxLayout(m_groupMidWidget);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    tabs->addWidget(m_groupDataBtn);
    tabs->addWidget(m_groupMemberBtn);
    // The tabs take the room their texts need in the language; the rest of the row stays free.
    tabs->addStretch();

    // Page 1: basic information.
    for (QLabel* label : {m_gDSummaryLab, m_gDAnnoLab, m_gDAuthLab})
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (QTextEdit* edit : {m_gDSummaryTextEdit, m_gDAnnoTextEdit}) {
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        // Pasted text loses its formatting, which matches the plain text that slotCreateBtnClick
        // reads.
        edit->setAcceptRichText(false);
        edit->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, edit));
        // The filter on both editors and on the name field swallows the Tab key, see eventFilter.
        edit->installEventFilter(this);
    }
    m_lineeditGroupName->installEventFilter(this);
    m_labelStringNumF->setAlignment(Qt::AlignRight);
    m_labelStringNumS->setAlignment(Qt::AlignRight);
    // The three radio buttons share a parent, which makes them exclude one another without a
    // button group. The one checked here corresponds to policy 1, the value slotCreateBtnClick
    // starts from.
    m_gDNotAuthRadio->setChecked(true);
    m_gDBtnLine->setFocusPolicy(Qt::NoFocus);
    auto* data = new QGridLayout(m_groupDataWidget);
    data->setContentsMargins(20, 10, 20, 10);
    data->addWidget(m_gDSummaryLab, 0, 0);
    data->addWidget(m_gDSummaryTextEdit, 0, 1);
    // Each limit note has its own grid row directly below its editor, in the same column.
    data->addWidget(m_labelStringNumF, 1, 1);
    data->addWidget(m_gDAnnoLab, 2, 0);
    data->addWidget(m_gDAnnoTextEdit, 2, 1);
    data->addWidget(m_labelStringNumS, 3, 1);
    data->addWidget(m_gDAuthLab, 4, 0);
    auto* radios = new QVBoxLayout();
    radios->addWidget(m_gDNotAuthRadio);
    radios->addWidget(m_gDNeedAuthRadio);
    radios->addWidget(m_radiobtnforbidden);
    data->addLayout(radios, 4, 1);
    data->addWidget(m_gDBtnLine, 5, 0, 1, 2);
    data->addWidget(m_btnNextStep, 6, 1, Qt::AlignRight);

    // Page 2: members.
    m_gMTopLineBtn->setFocusPolicy(Qt::NoFocus);
    m_gMBottomLineBtn->setFocusPolicy(Qt::NoFocus);
    auto* members = new QVBoxLayout(m_groupMemberWidget);
    members->setContentsMargins(20, 10, 20, 10);
    auto* membersTop = new QHBoxLayout();
    membersTop->addWidget(m_gMNameLab);
    membersTop->addStretch();
    membersTop->addWidget(m_gMBtnAdd);
    members->addLayout(membersTop);
    members->addWidget(m_gMTopLineBtn);
    members->addWidget(m_gMemberListView, 1);
    members->addWidget(m_gMBottomLineBtn);
    auto* membersBottom = new QHBoxLayout();
    membersBottom->addStretch();
    membersBottom->addWidget(m_gMPreStepBtn);
    membersBottom->addWidget(m_gMCreateBtn);
    members->addLayout(membersBottom);

    m_groupStackWidget->addWidget(m_groupDataWidget);
    m_groupStackWidget->addWidget(m_groupMemberWidget);
    // The page shown first has to agree with the tab checked above.
    m_groupStackWidget->setCurrentWidget(m_groupDataWidget);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_groupTopBar);
    layout->addWidget(m_groupTitleWidget);
    layout->addWidget(m_groupMidWidget);
    layout->addWidget(m_groupStackWidget, 1);

    // The label belongs to no layout: it floats over the dialog, and slotCreateBtnClick places it
    // each time it is needed.
    m_waitLabel->setMovie(m_movie);
    m_waitLabel->hide();

    // All texts are set in one method, which needs every widget to exist and can be run again when
    // the language changes.
    retranslateUi();
    // Focus given to the dialog itself ends up in the name field, the one input that must be
    // filled.
    setFocusProxy(m_lineeditGroupName);
    m_lineeditGroupName->setFocus(Qt::OtherFocusReason);

    connect(m_groupTopBar, &KQ_Common_WTitleBar::sigShowMin, this, &QWidget::showMinimized);
    connect(m_groupTopBar, &KQ_Common_WTitleBar::sigClose, this, &KQ_Group_WAddNewGroupWidget::slotClose);
    connect(m_groupDataBtn, &QPushButton::clicked, this, &KQ_Group_WAddNewGroupWidget::slotGroupDataBtnclick);
    connect(m_groupMemberBtn, &QPushButton::clicked, this, &KQ_Group_WAddNewGroupWidget::slotGroupMemberBtnclick);
    connect(m_btnNextStep, &QPushButton::clicked, this, &KQ_Group_WAddNewGroupWidget::slotNextStepBtnClick);
    connect(m_gMPreStepBtn, &QPushButton::clicked, this, &KQ_Group_WAddNewGroupWidget::slotPreStepBtnClick);
    connect(m_gMCreateBtn, &QPushButton::clicked, this, &KQ_Group_WAddNewGroupWidget::slotCreateBtnClick);
    connect(m_gMBtnAdd, &QPushButton::clicked, this, &KQ_Group_WAddNewGroupWidget::slotOpenEtpContact);
    connect(m_gDSummaryTextEdit, &QTextEdit::textChanged, this, &KQ_Group_WAddNewGroupWidget::slotGroupSumEdit);
    connect(m_gDAnnoTextEdit, &QTextEdit::textChanged, this, &KQ_Group_WAddNewGroupWidget::slotGroupAnnouceEdit);
    if (const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance()) {
        // slotCreateGroupRst has two overloads, so qOverload has to name the one meant: the result
        // signal carries a success flag, the timeout signal only a string.
        connect(controller.data(), &KQ_Group::sigCreateGroup, this, qOverload<QString, bool>(&KQ_Group_WAddNewGroupWidget::slotCreateGroupRst));
        connect(controller.data(), &KQ_Group::sigCreatetimeOut, this, qOverload<QString>(&KQ_Group_WAddNewGroupWidget::slotCreateGroupRst));
    }
}

KQ_Group_WAddNewGroupWidget::~KQ_Group_WAddNewGroupWidget() = default;

void KQ_Group_WAddNewGroupWidget::retranslateUi()
{
    setWindowTitle(tr("新建群组"));
    m_groupTopBar->setTitle(tr("新建群组"));
    m_lineeditGroupName->setPlaceholderText(tr("群组名称"));
    m_groupDataBtn->setText(tr("基本信息"));
    m_groupMemberBtn->setText(tr("群组成员"));
    m_gDSummaryLab->setText(tr("群组简介："));
    m_gDAnnoLab->setText(tr("群组公告："));
    m_gDAuthLab->setText(tr("身份验证："));
    m_labelStringNumF->setText(tr("（限85字）"));
    m_labelStringNumS->setText(tr("（限85字）"));
    m_gDNotAuthRadio->setText(tr("允许任何人加入该群组"));
    m_gDNeedAuthRadio->setText(tr("需要身份验证才能加入该群组"));
    m_radiobtnforbidden->setText(tr("不允许任何人加入该群组"));
    m_btnNextStep->setText(tr("下一步"));
    m_gMNameLab->setText(tr("成员列表"));
    m_gMBtnAdd->setToolTip(tr("选择联系人"));
    m_gMPreStepBtn->setText(tr("上一步"));
    m_gMCreateBtn->setText(tr("创建"));
    // Comes after the captions have their new texts, since it deals with those labels.
    fitCaptionColumn({m_gDSummaryLab, m_gDAnnoLab, m_gDAuthLab}, 64);
}

KQ_EtpContact_WEtpContact* KQ_Group_WAddNewGroupWidget::picker() const
{
    return m_etpContact.data();
}

// Uses the same codes as slotCreateBtnClick: 0 for verification, 1 for anyone, 2 for nobody. Any
// other value gives null, so the caller has to check.
QRadioButton* KQ_Group_WAddNewGroupWidget::policyRadio(int policy) const
{
    switch (policy) {
    case 0:
        return m_gDNeedAuthRadio;
    case 1:
        return m_gDNotAuthRadio;
    case 2:
        return m_radiobtnforbidden;
    default:
        return nullptr;
    }
}

// Returning true stops the key before the field sees it, so Tab neither inserts a tab character in
// the editors nor moves the focus out of the three fields. Shift+Tab arrives as a different key,
// Key_Backtab, and passes through.
bool KQ_Group_WAddNewGroupWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab
        && (watched == m_lineeditGroupName || watched == m_gDSummaryTextEdit || watched == m_gDAnnoTextEdit))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Only switches the page. After a click the tab button has already checked itself; the step
// buttons have to do that in code.
void KQ_Group_WAddNewGroupWidget::slotGroupDataBtnclick()
{
    m_groupStackWidget->setCurrentWidget(m_groupDataWidget);
}

void KQ_Group_WAddNewGroupWidget::slotGroupMemberBtnclick()
{
    m_groupStackWidget->setCurrentWidget(m_groupMemberWidget);
}

void KQ_Group_WAddNewGroupWidget::slotNextStepBtnClick()
{
    m_groupDataBtn->setChecked(false);
    // Checking this tab is what clears the other one, as an exclusive group does not let its
    // checked button be unchecked directly. setChecked does not emit clicked, so the page is
    // switched by the call that follows.
    m_groupMemberBtn->setChecked(true);
    slotGroupMemberBtnclick();
}

void KQ_Group_WAddNewGroupWidget::slotPreStepBtnClick()
{
    m_groupDataBtn->setChecked(true);
    m_groupMemberBtn->setChecked(false);
    slotGroupDataBtnclick();
}

// Runs on every change of the text, so typed and pasted input meet the same limit.
void KQ_Group_WAddNewGroupWidget::slotGroupSumEdit()
{
    cutTextAtCursor(m_gDSummaryTextEdit, TextLimit);
}

void KQ_Group_WAddNewGroupWidget::slotGroupAnnouceEdit()
{
    cutTextAtCursor(m_gDAnnoTextEdit, TextLimit);
}

// The box has no parent and is deleted here. The call returns only after the user has closed it,
// which is why slotCreateBtnClick can set the focus afterwards.
void KQ_Group_WAddNewGroupWidget::showMessage(const QString& text)
{
    auto* box = new KQ_Common_WMessageBox(nullptr);
    box->setText(text);
    KQ_EtpContact_ModalRunner::runDialog(box);
    delete box;
}

void KQ_Group_WAddNewGroupWidget::slotCreateBtnClick()
{
    const QString name = withoutNewlines(m_lineeditGroupName->text());
    const QString summary = withoutNewlines(m_gDSummaryTextEdit->toPlainText());
    const QString announcement = withoutNewlines(m_gDAnnoTextEdit->toPlainText());
    // Stays 1, open to anyone, unless one of the other two radio buttons is checked.
    int policy = 1;
    if (m_gDNeedAuthRadio->isChecked())
        policy = 0;
    else if (m_radiobtnforbidden->isChecked())
        policy = 2;
    // Tested after withoutNewlines, so it is the name as it would be sent that must not be empty.
    // The summary and the announcement may be.
    if (name.isEmpty()) {
        showMessage(tr("请输入群组名称"));
        m_lineeditGroupName->setFocus();
        return;
    }
    QList<XS_MemberInfo> members;
    m_gMemberListView->memberModel()->memberInfos(members);
    const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance();
    // A missing controller is treated like a failed request. Zero does not mean that the group
    // exists, only that the request is under way; the outcome arrives through the signals
    // connected in the constructor.
    const int rc = controller ? controller->createGroup(name, summary, announcement, policy, members) : -1;
    if (rc != 0) {
        // Nothing was sent: the input stays for another try.
        showMessage(tr("网络异常，创建群组失败，请稍后再试！"));
        return;
    }
    // Disabling the dialog disables its children too, so the create button cannot be pressed a
    // second time while the answer is pending. stopWaiting lifts this.
    setEnabled(false);
    m_waitLabel->adjustSize();
    // Centres the label at the window's present size: with a width of 400 and a label 32 wide, x
    // is 200 - 16 = 184.
    m_waitLabel->move(width() / 2 - m_waitLabel->width() / 2, height() / 2 - m_waitLabel->height() / 2);
    m_waitLabel->show();
    // Brings the label above its siblings, which would otherwise be able to cover it.
    m_waitLabel->raise();
    m_movie->start();
}

void KQ_Group_WAddNewGroupWidget::slotOpenEtpContact()
{
    // Each opening starts with a fresh picker, and one that is still around is destroyed first.
    // Deleting null is harmless, so the first opening needs no test.
    delete m_etpContact.data();
    m_etpContact = new KQ_EtpContact_WEtpContact(kPickerMode, this);
    connect(m_etpContact.data(), &QDialog::accepted, this, &KQ_Group_WAddNewGroupWidget::slotEtpDialogAccept);
    // show() returns at once, so the selection is collected later, in slotEtpDialogAccept.
    m_etpContact->show();
}

void KQ_Group_WAddNewGroupWidget::slotEtpDialogAccept()
{
    // The guarded pointer is null if the picker has been destroyed in the meantime.
    if (!m_etpContact)
        return;
    QList<KQ_Model_EtpContactData> picked;
    // Despite its name this is called directly, to fill the list with the chosen contacts.
    m_etpContact->slotResultDataList(picked);
    if (KQ_Model_GroupMemberModel* model = m_gMemberListView->memberModel())
        model->addContacts(picked);
}

// Only the three text fields count. Picked members or a changed policy alone do not make slotClose
// ask for confirmation.
bool KQ_Group_WAddNewGroupWidget::hasContent() const
{
    return !m_lineeditGroupName->text().isEmpty() || !m_gDSummaryTextEdit->toPlainText().isEmpty()
        || !m_gDAnnoTextEdit->toPlainText().isEmpty();
}

void KQ_Group_WAddNewGroupWidget::slotClose()
{
    if (hasContent()) {
        auto* prompt = new KQ_Group_WPrompt(nullptr);
        prompt->setText(tr("确认关闭？"));
        const int answer = KQ_EtpContact_ModalRunner::runDialog(prompt);
        // Deleted before the answer is examined, so both outcomes free the prompt.
        delete prompt;
        // Only a result of 1 confirms; any other answer leaves the dialog open with its input.
        if (answer != 1)
            return;
    }
    close();
}

// Undoes the waiting state that slotCreateBtnClick sets up: input enabled, animation stopped,
// label hidden.
void KQ_Group_WAddNewGroupWidget::stopWaiting()
{
    setEnabled(true);
    m_movie->stop();
    m_waitLabel->hide();
}

// The string is not used; the flag alone decides between closing and letting the user try again.
void KQ_Group_WAddNewGroupWidget::slotCreateGroupRst(QString, bool success)
{
    if (success)
        close();
    else
        stopWaiting();
}

// The timeout case: the dialog stays open with its fields as they were, ready for another attempt.
void KQ_Group_WAddNewGroupWidget::slotCreateGroupRst(QString)
{
    stopWaiting();
}
