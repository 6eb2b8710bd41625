/*
 * Builds and drives the window that shows one contact's details, lets the user edit them and, in
 * add mode, collects a new contact. Both constructors create the widgets with initUi, wire them
 * with initConnections and fill them from the shared record through updateContent. Presence and
 * service signals arrive later, change status, signature or record, and redraw what depends on
 * them. The buttons lead to chat and call requests, or to edits that slotSaveEditInfo checks and
 * then sends out as signals. The flags addMode, noServiceAccount, isOwn and inContactList decide
 * what is visible, so they are settled before updateContent runs.
 */
#include "kq_contact_wcontactdetail_rcs.h"

#include "kq_common_captioncolumn.h"
#include "kq_common_functions.h"
#include "kq_common_namevalidator.h"
#include "kq_common_placement.h"
#include "kq_common_scrollbar.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_wcombobox.h"
#include "kq_common_widgetgeometry.h"
#include "kq_common_winputtextdlg.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact.h"
#include "kq_contact_addcontacttomenu.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_wcreatenewgroup.h"
#include "kq_contact_detailsetmenu.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_plaintext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const DefaultLoginAvatar = ":/image/login/global-avatar-contact-128.png";
const char* const DefaultAvatar = ":/image/global/global-avatar-contact-128.png";

// The indices must agree with the titles array and the grid rows in initUi: 0 is the name, 4 the
// mail address, 5 the company number. Whatever lies outside 0 to 6 yields otherNumber.
QString fieldOf(const XS_ContactData& data, int field)
{
    switch (field) {
    case 0: return data.name;
    case 1: return data.mobileNumber;
    case 2: return data.title;
    case 3: return data.department;
    case 4: return data.email;
    case 5: return data.companyNumber;
    case 6: return data.homeNumber;
    default: return data.otherNumber;
    }
}

// Mirror of fieldOf, to be changed together with it: editedRecord writes edit row f through here,
// and a mismatch would save, say, the home number into the company field.
void setField(XS_ContactData& data, int field, const QString& value)
{
    switch (field) {
    case 0: data.name = value; break;
    case 1: data.mobileNumber = value; break;
    case 2: data.title = value; break;
    case 3: data.department = value; break;
    case 4: data.email = value; break;
    case 5: data.companyNumber = value; break;
    case 6: data.homeNumber = value; break;
    default: data.otherNumber = value; break;
    }
}

// Qt treats a tooltip with tags as rich text and wraps its long lines. The paragraph tag asks for
// that, and the escaping keeps angle brackets in a name visible instead of being read as markup.
QString tooltipOf(const QString& text)
{
    return QStringLiteral("<p>") + htmlEscape(text) + QStringLiteral("</p>");
}

} // namespace

// Opens the window for an existing person or number. The account kind and the record are settled
// first because initConnections and updateContent branch on them; updateHeaderActions comes last
// so that its button rules override what updateContent set.
KQ_Contact_WContactDetail_RCS::KQ_Contact_WContactDetail_RCS(QString account, QWidget* parent)
    : KQ_Common_WDetail(parent)
    , account(account)
{
    noServiceAccount = !isBundleAccount(account);
    if (const XS_ContactSP contact = findContact(account)) {
        record = contact->getData();
    } else if (const XS_ContactServiceSP service = XS_ContactFactory::getService()) {
        service->getContactInfo(account, record);
    }
    inContactList = record.id != ZELQ_INVALID_ID;
    initUi();
    initConnections();
    if (!noServiceAccount)
        prepareAccountPerson();
    updateContent();
    updateHeaderActions(false);
}

// Opens the form for a new contact, prefilled from data. addMode is set in the initialiser list
// because initUi already reads it for the window title, the group row and the read-only state.
KQ_Contact_WContactDetail_RCS::KQ_Contact_WContactDetail_RCS(QStringList names, XS_ContactData data, QWidget* parent)
    : KQ_Common_WDetail(parent)
    , record(data)
    , groupNames(names)
    , addMode(true)
{
    // QString compares by code unit, not by locale, so a group named Zoo comes before one named
    // apple. The first name after sorting is the one preselected below.
    std::sort(groupNames.begin(), groupNames.end());
    initUi();
    initConnections();
    m_groupBox->addItems(groupNames);
    if (!groupNames.isEmpty())
        m_groupBox->setCurrentIndex(0);
    m_middleWidget->setCurrentWidget(m_editPage);
    updateContent();
    // updateContent shows the call and mail buttons for whoever is not an account person, and add
    // mode falls in that branch; this call after it hides them again.
    updateHeaderActions(false);
}

KQ_Contact_WContactDetail_RCS::~KQ_Contact_WContactDetail_RCS()
{
    // The menu is created without a parent in initConnections, so Qt's parent ownership does not
    // free it.
    delete m_addToMenu;
}

// Builds the title bar, the header, the two pages and the button row, then sets texts, style sheet
// and caption widths. Of the flags only addMode has to be known beforehand. Display and edit page
// share the Row structs in m_rows, so one field index reaches the widgets of either page.
void KQ_Contact_WContactDetail_RCS::initUi()
{
    setObjectName(QStringLiteral("KQ_Contact_WContactDetail_RCS"));
    const auto label = [](QWidget* parent, const QString& name = QString()) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    const auto button = [](QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        return b;
    };

    m_titlebar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::TitleLabel | KQ_Common_WTitleBar::MinButton
                                                   | KQ_Common_WTitleBar::CloseButton);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));

    m_contactTitleWidget = new QWidget(this);
    m_contactTitleWidget->setObjectName(QStringLiteral("m_contactTitleWidget"));
    m_personPicLabel = label(m_contactTitleWidget, QStringLiteral("m_personPicLabel"));
    m_personPicLabel->setScaledContents(true);
    m_personNameLabel = label(m_contactTitleWidget, QStringLiteral("m_personNameLabel"));
    m_personNameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_personNameLabel->setContextMenuPolicy(Qt::NoContextMenu);
    m_statusPicLabel = label(m_contactTitleWidget, QStringLiteral("m_statusPicLabel"));
    m_statustextLabel = label(m_contactTitleWidget, QStringLiteral("m_statustextLabel"));
    m_personWriteLabel = label(m_contactTitleWidget, QStringLiteral("m_personWriteLabel"));
    m_personWriteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_personWriteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_personWriteLabel->setContextMenuPolicy(Qt::NoContextMenu);
    m_btnImTalk = button(m_contactTitleWidget, "m_btnImTalk");
    m_btnAudioCall = button(m_contactTitleWidget, "m_btnAudioCall");
    m_btnVideoCall = button(m_contactTitleWidget, "m_btnVideoCall");
    m_btnSendEmail = button(m_contactTitleWidget, "m_btnSendEmail");
    m_btnSet = button(m_contactTitleWidget, "m_btnSet");

    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(0);
    nameRow->addWidget(m_personNameLabel);
    nameRow->addSpacing(6);
    nameRow->addWidget(m_statusPicLabel);
    nameRow->addWidget(m_statustextLabel);
    nameRow->addStretch();
    auto* actionRow = new QHBoxLayout;
    actionRow->setSpacing(4);
    for (QPushButton* b : {m_btnImTalk, m_btnAudioCall, m_btnVideoCall, m_btnSendEmail})
        actionRow->addWidget(b);
    actionRow->addStretch();
    actionRow->addWidget(m_btnSet);
    auto* headerColumn = new QVBoxLayout;
    headerColumn->setSpacing(0);
    headerColumn->addLayout(nameRow);
    headerColumn->addWidget(m_personWriteLabel);
    headerColumn->addLayout(actionRow);
    auto* header = new QHBoxLayout(m_contactTitleWidget);
    // The menu button stands in from the panel's edge, its glyph as far in as the title bar's close glyph.
    header->setContentsMargins(0, 0, 7, 0);
    auto* avatarBox = new QVBoxLayout;
    avatarBox->setContentsMargins(20, 3, 10, 22);
    avatarBox->addWidget(m_personPicLabel);
    header->addLayout(avatarBox);
    header->addLayout(headerColumn, 1);

    m_middlescrollarea = new QScrollArea(this);
    m_middlescrollarea->setObjectName(QStringLiteral("m_middlescrollarea"));
    m_middlescrollarea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_middlescrollarea->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_middlescrollarea));
    m_middlescrollarea->setWidgetResizable(true);
    m_middleWidget = new QStackedWidget;
    m_middleWidget->setObjectName(QStringLiteral("m_middleWidget"));
    m_displayPage = new QWidget;
    m_editPage = new QWidget;
    m_middleWidget->addWidget(m_displayPage);
    m_middleWidget->addWidget(m_editPage);
    m_middlescrollarea->setWidget(m_middleWidget);

    auto* display = new QGridLayout(m_displayPage);
    auto* edit = new QGridLayout(m_editPage);
    for (QGridLayout* page : {display, edit}) {
        page->setContentsMargins(0, 16, 20, 0);
        page->setVerticalSpacing(2);
        page->setHorizontalSpacing(9);
    }
    // The star also admits an empty field: whether a number is required is decided in
    // slotSaveEditInfo, not while typing. The plus sign is accepted at any position.
    const QRegularExpression numberPattern(QStringLiteral("[+01234565789]*"));
    // Fixed-line numbers are written with their area code apart ("017-2233445"), as the imported
    // ones keep it; the hyphen the user types is kept too instead of being dropped silently.
    const QRegularExpression lineNumberPattern(QStringLiteral("[+01234565789-]*"));
    for (int f = 0; f < FieldCount; ++f) {
        Row& row = m_rows[f];
        row.title = label(m_displayPage);
        row.title->setAlignment(Qt::AlignRight | Qt::AlignTop);
        row.title->setProperty("Side", QStringLiteral("left"));
        row.value = label(m_displayPage);
        row.value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row.value->setProperty("Side", QStringLiteral("right"));
        row.value->setWordWrap(true);
        row.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row.value->setContextMenuPolicy(Qt::NoContextMenu);
        row.editTitle = label(m_editPage);
        row.editTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.editTitle->setProperty("Side", QStringLiteral("left"));
        row.edit = new QLineEdit(m_editPage);
        row.edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.edit->setContextMenuPolicy(Qt::NoContextMenu);
        row.edit->setMaxLength(FieldMaxLength);
        // Mobile takes no hyphen, the three other number rows do, and the remaining rows share the
        // name rules, the mail address included. The validators act on typing only: text set from
        // a record does not pass through them.
        if (f == Mobile)
            row.edit->setValidator(new QRegularExpressionValidator(numberPattern, row.edit));
        else if (f == Company || f == Home || f == Other)
            row.edit->setValidator(new QRegularExpressionValidator(lineNumberPattern, row.edit));
        else
            row.edit->setValidator(new KQ_Common_NameValidator(row.edit));
        display->addWidget(row.title, f, 0);
        display->addWidget(row.value, f, 1);
        edit->addWidget(row.editTitle, f, 0);
        edit->addWidget(row.edit, f, 1);
    }
    m_rows[Name].title->setObjectName(QStringLiteral("m_nameTitle"));
    m_rows[Name].value->setObjectName(QStringLiteral("m_nameText"));
    m_rows[Name].editTitle->setObjectName(QStringLiteral("m_nameLabel"));
    m_rows[Name].edit->setObjectName(QStringLiteral("m_nameEdit"));
    m_mobileCallBtn = button(m_displayPage, "m_mobileCallBtn");
    m_mobileCallBtn->setProperty("btntype", QStringLiteral("call"));
    m_mobileCallBtn->setVisible(false);
    display->addWidget(m_mobileCallBtn, Mobile, 2);
    // Job title and department are kept in the record but not shown.
    for (int f : {JobTitle, Department}) {
        // Hidden, not removed: fillExtraRows still fills these edits and editedRecord reads them
        // back, so title and department pass through a save.
        for (QWidget* w : {static_cast<QWidget*>(m_rows[f].title), static_cast<QWidget*>(m_rows[f].value),
                           static_cast<QWidget*>(m_rows[f].editTitle), static_cast<QWidget*>(m_rows[f].edit)})
            w->setVisible(false);
    }
    m_rows[Name].edit->setReadOnly(true);
    m_rows[Mobile].edit->setReadOnly(true);
    m_groupTitle = label(m_editPage);
    m_groupTitle->setProperty("Side", QStringLiteral("left"));
    m_groupTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_groupBox = new KQ_Common_WComboBox(m_editPage);
    m_groupBox->setObjectName(QStringLiteral("m_groupBox"));
    m_groupBox->setEditable(true);
    m_groupBox->setFocusPolicy(Qt::NoFocus);
    m_groupBox->setItemHeight(5, 26);
    // A typed group name is held to the new-group dialog's length and rules.
    if (auto* typed = m_groupBox->findChild<QLineEdit*>()) {
        typed->setMaxLength(KQ_Contact_WCreateNewGroup::NameMaxLength);
        typed->setValidator(new KQ_Common_NameValidator(typed));
    }
    // The group row comes right after the field rows, at index FieldCount. That is why the stretch
    // that pushes the rows up sits at FieldCount on the display page but one row lower on the edit
    // page.
    edit->addWidget(m_groupTitle, FieldCount, 0);
    edit->addWidget(m_groupBox, FieldCount, 1);
    m_groupTitle->setVisible(addMode);
    m_groupBox->setVisible(addMode);
    display->setRowStretch(FieldCount, 1);
    edit->setRowStretch(FieldCount + 1, 1);
    if (addMode) {
        m_rows[Name].edit->setReadOnly(false);
        m_rows[Mobile].edit->setReadOnly(false);
    }

    m_separatorDown = label(this, QStringLiteral("m_separatorDown"));
    m_addContactBtn = button(this, "m_addContactBtn");
    m_editMyInfoBtn = button(this, "m_editMyInfoBtn");
    m_saveMyInfoBtn = button(this, "m_saveMyInfoBtn");
    m_cancelEditBtn = button(this, "m_cancelEditBtn");
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(20, 0, 20, 0);
    bottom->addStretch();
    for (QPushButton* b : {m_addContactBtn, m_editMyInfoBtn, m_saveMyInfoBtn, m_cancelEditBtn})
        bottom->addWidget(b);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    column->addWidget(m_titlebar);
    column->addWidget(m_contactTitleWidget);
    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(20, 0, 20, 0);
    middle->addWidget(m_middlescrollarea, 1);
    middle->addWidget(m_separatorDown);
    column->addLayout(middle, 1);
    column->addSpacing(5);
    column->addLayout(bottom);
    column->addSpacing(5);

    // Texts.
    const QString title = addMode ? tr("添加联系人") : tr("联系人详情");
    setWindowTitle(title);
    m_titlebar->setTitle(title);
    m_addContactBtn->setText(tr("加为联系人"));
    m_editMyInfoBtn->setText(tr("编辑"));
    m_saveMyInfoBtn->setText(tr("确定"));
    m_cancelEditBtn->setText(tr("取消"));
    const QString titles[FieldCount] = {tr("姓名："),   tr("手机号码 ："), tr("职务 ："),   tr("部门 ："),
                                        tr("邮箱："),   tr("公司号码："),   tr("家庭号码："), tr("其他号码：")};
    for (int f = 0; f < FieldCount; ++f) {
        m_rows[f].title->setText(titles[f]);
        m_rows[f].editTitle->setText(titles[f]);
    }
    m_groupTitle->setText(tr("分组："));
    setFocus(Qt::OtherFocusReason);

    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const bool russian = setting && setting->getLanguage() == QLatin1String("ru_RU");
    // The sheet goes on after object names, properties and texts are set, and before the caption
    // fit below, which takes the sheet's width as its minimum.
    applyQssFile(russian ? QStringLiteral(":/qss/kq_contact_wcontactdetail_rcs_ru.qss")
                         : QStringLiteral(":/qss/kq_contact_wcontactdetail_rcs.qss"),
                 this);

    // One caption column for both pages, as wide as the language's captions need (the sheet's
    // width at the least); fitted again when the page turns, as only the shown page's count.
    const auto fitCaptions = [this] {
        QList<QLabel*> captions{m_groupTitle};
        for (const Row& row : m_rows)
            captions << row.title << row.editTitle;
        fitCaptionColumn(captions);
    };
    fitCaptions();
    connect(m_middleWidget, &QStackedWidget::currentChanged, this, fitCaptions);
}

// Runs after initUi, since the buttons must exist, and in the account constructor after
// noServiceAccount is settled, since that flag picks the slot behind the mobile call button.
void KQ_Contact_WContactDetail_RCS::initConnections()
{
    connect(m_titlebar, &KQ_Common_WTitleBar::sigShowMin, this, &QWidget::showMinimized);
    connect(m_titlebar, &KQ_Common_WTitleBar::sigClose, this, &QWidget::close);
    connect(m_btnImTalk, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotSendMsg);
    connect(m_btnAudioCall, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotAudioCall);
    connect(m_btnVideoCall, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotVideoCall);
    connect(m_btnSendEmail, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotsendMail);
    connect(m_btnSet, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotsetting);
    connect(m_addContactBtn, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotaddtoContact);
    connect(m_editMyInfoBtn, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotEditInfo);
    connect(m_saveMyInfoBtn, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotSaveEditInfo);
    connect(m_cancelEditBtn, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotCancelEditInfo);
    // For a person without a service account the button goes through requestChat, which picks the
    // mode by the numbers present. For an account person slotMakeCall passes on both the record's
    // number and the mobile number shown.
    if (noServiceAccount)
        connect(m_mobileCallBtn, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotAudioCall);
    else
        connect(m_mobileCallBtn, &QPushButton::clicked, this, &KQ_Contact_WContactDetail_RCS::slotMakeCall);
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance()) {
        connect(this, &KQ_Contact_WContactDetail_RCS::sigShowIM, controller.data(),
                qOverload<QSharedPointer<IMParam>>(&KQ_Contact::sigShowIM));
        connect(this, &KQ_Contact_WContactDetail_RCS::sigUpdateContact, controller.data(),
                qOverload<XS_ContactData, QString>(&KQ_Contact::sigUpdateContact));
    }
    m_addToMenu = new KQ_Contact_AddContactToMenu(record);
    connect(m_addToMenu, &KQ_Contact_AddContactToMenu::sigAddContactPer, this,
            &KQ_Contact_WContactDetail_RCS::slotAddContactTo);
    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance()) {
        connect(state.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this,
                &KQ_Contact_WContactDetail_RCS::slotNetDisconnected);
        connect(state.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this,
                &KQ_Contact_WContactDetail_RCS::slotAgainConnected);
    }
}

// Settles who an account person is: completes the record, finds out whether it is the user, sets a
// first avatar and subscribes to presence. Only the account constructor calls it, so the
// connections are made once per window.
void KQ_Contact_WContactDetail_RCS::prepareAccountPerson()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!account.isEmpty() && service) {
        if (record.name.isEmpty())
            service->getContactInfo(account, record);
        connect(service.data(), &XS_ContactService::sigContactInfoGetRst, this,
                &KQ_Contact_WContactDetail_RCS::slotContactInfoGetRst);
    } else if (account.isEmpty()) {
        account = record.serviceNumber;
    }
    XS_ContactData own;
    if (service)
        service->getMyContactData(own);
    XS_PresCommData ownPresence;
    const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
    // The user is recognised by the number in the own contact data or by the own presence uri.
    // Both tests demand a non-empty value: otherwise an empty account would equal an empty uri and
    // a stranger would be taken for the user.
    const bool ownByPresence = state && state->getMyPresData(ownPresence) && !account.isEmpty()
                               && account == ownPresence.uri;
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if ((!own.number.isEmpty() && own.number == account) || ownByPresence) {
        isOwn = true;
        inContactList = true;
        record = own;
        QPixmap picture;
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        if (setting && picture.load(setting->getMyAvatarPath()))
            m_personPicLabel->setPixmap(makeRoundPixmap(picture));
        else
            m_personPicLabel->setPixmap(QPixmap(QLatin1String(DefaultLoginAvatar)));
        myPresence = presence ? presence->getMyPresence() : XS_PresMyPresenceSP();
        if (myPresence)
            connect(myPresence.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this,
                    &KQ_Contact_WContactDetail_RCS::slotPresMyInfoChanged);
    } else {
        isOwn = false;
        inContactList = record.id != ZELQ_INVALID_ID;
        m_personPicLabel->setPixmap(QPixmap(QLatin1String(DefaultLoginAvatar)));
    }
    contactPresence = presence ? presence->getPresence(account) : XS_PresContactPresenceSP();
    if (contactPresence) {
        connect(contactPresence.data(), &XS_PresContactPresence::sigPresInfoChanged, this,
                &KQ_Contact_WContactDetail_RCS::slotPresInfoChanged);
        connect(contactPresence.data(), &XS_PresContactPresence::sigSetRemarksNameRst, this,
                &KQ_Contact_WContactDetail_RCS::slotSetRemarksNameRst);
    }
}

// True only while an existing contact is being edited. Add mode shows the edit page too but does
// not count, so setEditText can prefill its form.
bool KQ_Contact_WContactDetail_RCS::isEditing() const
{
    return !addMode && m_middleWidget->currentWidget() == m_editPage;
}

void KQ_Contact_WContactDetail_RCS::setEditText(int field, const QString& text)
{
    // What the user is typing stays while a refresh comes in.
    if (!isEditing())
        m_rows[field].edit->setText(text);
}

void KQ_Contact_WContactDetail_RCS::fillExtraRows()
{
    m_rows[JobTitle].value->setText(record.title);
    setEditText(JobTitle, record.title);
    m_rows[Department].value->setText(record.department);
    setEditText(Department, record.department);
    m_rows[Email].value->setText(elideTitleText(record.email, 340));
    m_rows[Email].value->setToolTip(record.email.isEmpty() ? QString() : tooltipOf(record.email));
    setEditText(Email, record.email);
    for (int f : {Company, Home, Other}) {
        m_rows[f].value->setText(fieldOf(record, f));
        setEditText(f, fieldOf(record, f));
    }
}

// Redraws the window from record, presence and flags; called by the constructors and again when
// the service delivers newer data. Visibility is first set for the kind of person, then corrected
// at the end if an edit is running, so a refresh does not take the save button away.
void KQ_Contact_WContactDetail_RCS::updateContent()
{
    fillExtraRows();
    const bool accountPerson = !noServiceAccount && !addMode;
    if (accountPerson) {
        for (QPushButton* b : {m_btnImTalk, m_btnAudioCall, m_btnVideoCall, m_btnSendEmail})
            b->setVisible(!isOwn);
        m_btnSet->setVisible(inContactList && !isOwn);
        m_addContactBtn->setVisible(!inContactList);
        m_statusPicLabel->setVisible(inContactList);
        m_statustextLabel->setVisible(inContactList);
        m_editMyInfoBtn->setVisible(inContactList && !isOwn);
        m_saveMyInfoBtn->setVisible(false);
        m_cancelEditBtn->setVisible(false);
        // Calls the presence slots directly with the current data, so the header is filled before
        // the first signal arrives.
        if (contactPresence)
            slotPresInfoChanged(contactPresence->getData());
        else if (myPresence)
            slotPresMyInfoChanged(myPresence->getMyData());
        else
            m_personPicLabel->setPixmap(QPixmap(QLatin1String(DefaultAvatar)));
    } else {
        m_btnSendEmail->setVisible(true);
        m_btnAudioCall->setVisible(true);
        m_btnVideoCall->setVisible(true);
        m_btnImTalk->setVisible(chatButtonShown());
        m_btnSet->setVisible(false);
        m_addContactBtn->setVisible(false);
        m_statusPicLabel->setVisible(false);
        m_statustextLabel->setVisible(false);
        m_editMyInfoBtn->setVisible(!addMode);
        m_saveMyInfoBtn->setVisible(addMode);
        m_cancelEditBtn->setVisible(addMode);
        QPixmap picture;
        if (record.photoPath.isEmpty())
            m_personPicLabel->setPixmap(QPixmap(QLatin1String(DefaultAvatar)));
        else if (picture.load(record.photoPath))
            m_personPicLabel->setPixmap(makeRoundPixmap(picture));
    }
    const QString name = stripTelPrefix(record.name);
    // Comes after the presence slots, which also write this label, so the record's name replaces a
    // nickname they have just set. The tooltip carries the full name because the label may be
    // shortened.
    m_personNameLabel->setText(elideTitleText(name, 205));
    m_personNameLabel->setToolTip(name.isEmpty() ? QString() : tooltipOf(name));
    if (accountPerson)
        showStatus(status);
    showSignature();
    m_rows[Name].value->setText(elideTitleText(name, accountPerson ? 340 : 360));
    m_rows[Name].value->setToolTip(name.isEmpty() ? QString() : tooltipOf(name));
    setEditText(Name, name);
    const QString mobile = stripTelPrefix(record.mobileNumber);
    m_rows[Mobile].value->setText(mobile);
    setEditText(Mobile, mobile);
    if (accountPerson) {
        if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService())
            contactPresence = presence->getPresence(firstBundleNumber(record));
    }
    m_mobileCallBtn->setVisible(!isOwn && !mobile.isEmpty());
    if (isEditing()) {
        // An edit in progress keeps its buttons: save and cancel, no header actions.
        m_editMyInfoBtn->setVisible(false);
        m_saveMyInfoBtn->setVisible(true);
        m_cancelEditBtn->setVisible(true);
        updateHeaderActions(true);
    }
}

bool KQ_Contact_WContactDetail_RCS::chatButtonShown() const
{
    return !firstBundleNumber(record).isEmpty() || imServiceFlag();
}

// Applies the rules for the five header buttons over what updateContent set. Add mode, a running
// edit and the user's own entry show none of them; the settings button also needs a listed account
// person.
void KQ_Contact_WContactDetail_RCS::updateHeaderActions(bool editing)
{
    const QList<QPushButton*> actions = {m_btnImTalk, m_btnAudioCall, m_btnVideoCall, m_btnSendEmail, m_btnSet};
    if (addMode || editing || isOwn) {
        for (QPushButton* b : actions)
            b->setVisible(false);
        return;
    }
    m_btnImTalk->setVisible(chatButtonShown());
    m_btnAudioCall->setVisible(true);
    m_btnVideoCall->setVisible(true);
    m_btnSendEmail->setVisible(true);
    m_btnSet->setVisible(inContactList && !noServiceAccount);
}

// Draws the signature member, so the presence slots store the new text before calling this. The
// tooltip appears only if the text was cut: for a signature that fits, shown equals whole and the
// tooltip is emptied.
void KQ_Contact_WContactDetail_RCS::showSignature()
{
    // The colleague writes the signature: drawn without the controls that would turn it around.
    const QString whole = KQ_Platform_PlainText::oneLine(signature);
    const QString shown = elideTitleText(whole, 320);
    m_personWriteLabel->setText(shown);
    m_personWriteLabel->setToolTip(shown != whole ? tooltipOf(whole) : QString());
}

void KQ_Contact_WContactDetail_RCS::showAvatar(const QString& path)
{
    QPixmap picture;
    if (picture.load(path))
        m_personPicLabel->setPixmap(makeRoundPixmap(picture));
    else
        m_personPicLabel->setPixmap(QPixmap(QLatin1String(DefaultAvatar)));
}

// Puts the state into a dynamic property for the style sheet and into words beside it. 0 is
// online, 1 busy, 2 away; 3 leaves both as they are, and other values, such as 4, mean offline.
void KQ_Contact_WContactDetail_RCS::showStatus(int state)
{
    const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance();
    // While the connection is down the state is drawn as offline, so a presence update handled
    // meanwhile does not show someone online. Only the local value changes; the status member
    // keeps the real one.
    if (global && global->isDisconnected())
        state = 4;
    switch (state) {
    case 0:
        m_statusPicLabel->setProperty("STATUS", QStringLiteral("online"));
        m_statustextLabel->setText(tr("在线"));
        break;
    case 1:
        m_statusPicLabel->setProperty("STATUS", QStringLiteral("busy"));
        m_statustextLabel->setText(tr("忙碌"));
        break;
    case 2:
        m_statusPicLabel->setProperty("STATUS", QStringLiteral("away"));
        m_statustextLabel->setText(tr("离开"));
        break;
    case 3:
        // Shown offline by choice: the last state stays on screen.
        break;
    default:
        m_statusPicLabel->setProperty("STATUS", QStringLiteral("offline"));
        m_statustextLabel->setText(tr("离线"));
        break;
    }
    // Qt does not evaluate property selectors again when a property changes, so the label has to
    // be polished anew for the sheet to pick up the new STATUS.
    repolishWidget(m_statusPicLabel);
}

// Stores the members first, because showSignature, slotAgainConnected and the remark dialog read
// them from there. An empty nickname falls back to the record's name.
void KQ_Contact_WContactDetail_RCS::slotPresInfoChanged(XS_PresData presData)
{
    remarksName = presData.remarkName;
    status = presData.status;
    signature = presData.signature;
    m_personNameLabel->setText(presData.nickname.isEmpty() ? stripTelPrefix(record.name) : stripTelPrefix(presData.nickname));
    showStatus(status);
    showSignature();
    showAvatar(presData.avatarPath);
}

// Counterpart of slotPresInfoChanged for the user. The avatar comes from the settings, not from
// the presence data; without settings the empty path ends in the default picture.
void KQ_Contact_WContactDetail_RCS::slotPresMyInfoChanged(XS_PresMyData PresMyData)
{
    status = PresMyData.status;
    signature = PresMyData.signature;
    showStatus(status);
    showSignature();
    if (!PresMyData.nickname.isEmpty())
        m_personNameLabel->setText(stripTelPrefix(PresMyData.nickname));
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    showAvatar(setting ? setting->getMyAvatarPath() : QString());
}

void KQ_Contact_WContactDetail_RCS::slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo)
{
    if (strServiceNum != account)
        return;
    record = strContactInfo;
    updateContent();
}

// 4 is none of the handled states and so draws offline. The status member is left alone, which
// lets slotAgainConnected bring back the last known state.
void KQ_Contact_WContactDetail_RCS::slotNetDisconnected()
{
    showStatus(4);
}

void KQ_Contact_WContactDetail_RCS::slotAgainConnected()
{
    showStatus(status);
}

void KQ_Contact_WContactDetail_RCS::slotSetRemarksNameRst(ZELQ_ULONG)
{
    // The remark name is not shown here; the presence record brings it.
}

// Turns the record's numbers into one request for chat, audio or video. A service number wins and
// opens the IM mode; failing that, the first phone number opens the SMS mode; with neither,
// nothing is emitted. The media request is passed on unchanged in both modes.
void KQ_Contact_WContactDetail_RCS::requestChat(int mediaRequest)
{
    const QString phone = firstPhoneNumber(record);
    const QString service = firstBundleNumber(record);
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->mediaRequest = mediaRequest;
    if (!service.isEmpty()) {
        param->windowMode = EN_WINDOW_MODE_IM;
        param->number = service;
        // The id is given only when the service number is also the mobile number. With service
        // number 1001 as the mobile number, id and number are both 1001; with 1001 as the home
        // number only, number is 1001 and id is empty.
        param->id = service == record.mobileNumber ? service : QString();
    } else if (!phone.isEmpty()) {
        param->windowMode = EN_WINDOW_MODE_SMS;
        param->number = phone;
    } else {
        return;
    }
    emit sigShowIM(param);
}

void KQ_Contact_WContactDetail_RCS::slotSendMsg()
{
    requestChat(EN_MEDIA_MODE_NONE);
}

void KQ_Contact_WContactDetail_RCS::slotAudioCall()
{
    requestChat(EN_MEDIA_MODE_AUDIO);
}

void KQ_Contact_WContactDetail_RCS::slotVideoCall()
{
    requestChat(EN_MEDIA_MODE_VIDEO);
}

// Calls the mobile number as displayed, that is after stripTelPrefix, and identifies the person by
// record.number. If either is missing, the click has no effect.
void KQ_Contact_WContactDetail_RCS::slotMakeCall()
{
    const QString shown = m_rows[Mobile].value->text();
    if (record.number.isEmpty() || shown.isEmpty())
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = EN_MEDIA_MODE_AUDIO;
    param->id = record.number;
    param->number = shown;
    emit sigShowIM(param);
}

void KQ_Contact_WContactDetail_RCS::slotsendMail()
{
    openMailClient(record.email, QString());
}

void KQ_Contact_WContactDetail_RCS::showAtPosition(int x, int y)
{
    // Placed by the size it will show with, also before it was ever shown.
    ensurePolished();
    adjustSize();
    move(placeNearPoint(size(), primaryDesktopSize(), x, y));
}

void KQ_Contact_WContactDetail_RCS::setGroupName(QString name)
{
    groupName = name;
}

// ---------------------------------------------------------------- dragging and keys

void KQ_Contact_WContactDetail_RCS::mousePressEvent(QMouseEvent* event)
{
    // Keeps two points: the global one is the base for the next move step, the local one tells
    // whether the press fell on the header. The 20 pixels match the window's layout margins and
    // are taken off again in mouseMoveEvent, so they cancel out.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressGlobal = event->globalPosition().toPoint();
        m_pressLocal = event->position().toPoint() - QPoint(20, 20);
    }
    KQ_Common_WDetail::mousePressEvent(event);
}

void KQ_Contact_WContactDetail_RCS::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed && (event->buttons() & Qt::LeftButton)) {
        const QPoint now = event->globalPosition().toPoint();
        // Works in steps: m_pressGlobal moves along with each event, so a pointer going from x 500
        // to 507 to 512 gives offsets of 7 and then 5, not 7 and 12.
        const QPoint target = offsetWidgetPos(this, now.x() - m_pressGlobal.x(), now.y() - m_pressGlobal.y());
        m_pressGlobal = now;
        // The place of the press counts, not the present pointer position, so a drag begun on the
        // header goes on when the pointer leaves it.
        if (m_contactTitleWidget->geometry().translated(-20, -20).contains(m_pressLocal))
            move(target);
    }
    // The base's own drag would move the dialog from anywhere: only the header drags it.
    QDialog::mouseMoveEvent(event);
}

void KQ_Contact_WContactDetail_RCS::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    KQ_Common_WDetail::mouseReleaseEvent(event);
}

void KQ_Contact_WContactDetail_RCS::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The else matters: slotEditInfo makes the save button visible, and a separate second test
        // would then save within the same key press.
        if (m_editMyInfoBtn->isVisible())
            slotEditInfo();
        else if (m_saveMyInfoBtn->isVisible())
            slotSaveEditInfo();
    }
    // Every key stops here: Escape does not close the window.
    event->accept();
}

// ---------------------------------------------------------------- editing and saving

void KQ_Contact_WContactDetail_RCS::slotEditInfo()
{
    m_editMyInfoBtn->setVisible(false);
    m_saveMyInfoBtn->setVisible(true);
    m_cancelEditBtn->setVisible(true);
    m_rows[Name].edit->setReadOnly(false);
    m_rows[Mobile].edit->setReadOnly(false);
    // The page turns one line later, so isEditing is still false here and true has to be passed
    // in.
    updateHeaderActions(true);
    m_middleWidget->setCurrentWidget(m_editPage);
}

void KQ_Contact_WContactDetail_RCS::slotCancelEditInfo()
{
    // QWidget::close hides the window and at most schedules its deletion, so the members below can
    // still be used. They put an existing contact's window back on the display page for the next
    // time it is shown.
    close();
    if (addMode)
        return;
    m_editMyInfoBtn->setVisible(true);
    m_saveMyInfoBtn->setVisible(false);
    m_cancelEditBtn->setVisible(false);
    m_rows[Name].edit->setReadOnly(true);
    m_rows[Mobile].edit->setReadOnly(true);
    updateHeaderActions(false);
    m_middleWidget->setCurrentWidget(m_displayPage);
}

// Starts from a copy of record, so the id and whatever else the form has no row for survive a
// save.
XS_ContactData KQ_Contact_WContactDetail_RCS::editedRecord() const
{
    XS_ContactData copy = record;
    for (int f = 0; f < FieldCount; ++f)
        setField(copy, f, m_rows[f].edit->text().remove(QLatin1Char('\n')));
    return copy;
}

int KQ_Contact_WContactDetail_RCS::askTips(const QString& text, bool withCancel)
{
    auto* tips = new KQ_Common_TipsDialog(settingBorderWidth(), text);
    if (!withCancel)
        tips->hideCancelButton();
    const int answer = tips->exec();
    delete tips;
    return answer;
}

// The checks run in order and the first failure stops the save: unchanged data, missing name, no
// number at all, repeated numbers or several accounts, and in add mode numbers already known.
// Nothing is stored here; the accepted copy leaves through sigCreateContact for a new contact and
// sigUpdateContact otherwise.
void KQ_Contact_WContactDetail_RCS::slotSaveEditInfo()
{
    const XS_ContactData copy = editedRecord();
    // An edit that changed nothing just closes the window and sends no update. Add mode skips this
    // test, because a prefilled record saved unchanged is still a new contact.
    if (!addMode && isSameContactData(copy, record)) {
        close();
        return;
    }
    if (m_rows[Name].edit->text().trimmed().isEmpty()) {
        askTips(tr("联系人名称不能为空"), false);
        return;
    }
    if (firstPhoneNumber(copy).isEmpty()) {
        askTips(tr("联系人号码不能为空"), false);
        return;
    }
    const QString numbers[4] = {copy.mobileNumber, copy.companyNumber, copy.homeNumber, copy.otherNumber};
    bool twice = false;
    int accounts = 0;
    // Compares each pair once and ignores empty fields. Mobile 1001 and home 1001 set twice;
    // mobile 1001 with three empty fields does not. Two different numbers that are both service
    // accounts bring accounts to 2 and are refused as well.
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j)
            twice = twice || (!numbers[i].isEmpty() && numbers[i] == numbers[j]);
        if (!numbers[i].isEmpty() && isBundleAccount(numbers[i]))
            ++accounts;
    }
    if (twice || accounts > 1) {
        if (askTips(tr("只允许存在一个Calvrenna账号"), true) == 1)
            close();
        return;
    }
    if (addMode) {
        const QString before[4] = {record.mobileNumber, record.companyNumber, record.homeNumber, record.otherNumber};
        const XS_ContactServiceSP service = XS_ContactFactory::getService();
        // Numbers equal to those the form was opened with are not looked up; only typed or changed
        // ones are. Without a contact service the loop does not run.
        for (int i = 0; service && i < 4; ++i) {
            if (numbers[i].isEmpty() || numbers[i] == before[i])
                continue;
            if (service->findContactId(numbers[i]) != ZELQ_INVALID_ID) {
                if (askTips(tr("操作失败，已存在相同号码"), true) == 1)
                    close();
                return;
            }
        }
        // A group typed here is made for the contact; an empty one gets the new-group name, as
        // in the new-group dialog, or the user goes back to the form.
        QString group = m_groupBox->text().remove(QLatin1Char('\n'));
        if (group.trimmed().isEmpty() && !KQ_Contact_WCreateNewGroup::checkGroupName(group))
            return;
        emit sigCreateContact(true, copy, group);
        close();
        return;
    }
    if (noServiceAccount) {
        emit sigUpdateContact(copy, groupName);
        close();
        return;
    }
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    // The group is read from the service at the moment of saving, not when the window opens, so a
    // contact moved meanwhile is sent with its present group.
    const XS_ContactSP contact = service ? service->getContact(copy.id) : XS_ContactSP();
    if (!contact) {
        // The contact went away meanwhile: nothing is saved and the entered values stay.
        askTips(tr("修改联系人失败！"), false);
        return;
    }
    emit sigUpdateContact(copy, contact->getGroupName());
    close();
}

void KQ_Contact_WContactDetail_RCS::slotaddtoContact()
{
    m_addToMenu->exec(m_addContactBtn->mapToGlobal(m_addContactBtn->rect().topRight()));
}

void KQ_Contact_WContactDetail_RCS::slotAddContactTo(QString name)
{
    // Starts as false, so a missing factory or a call that fails counts as not added and the
    // window stays open.
    bool added = false;
    // The method is found by name and argument types at run time, so a changed signature still
    // compiles but makes the call fail. The direct connection is needed for the result: a queued
    // call could not hand one back.
    if (const QSharedPointer<KQ_Contact_ContactViewFactory> factory = KQ_Contact_ContactViewFactory::getInstance())
        QMetaObject::invokeMethod(factory.data(), "sigAddContact", Qt::DirectConnection, Q_RETURN_ARG(bool, added),
                                  Q_ARG(XS_ContactData, record), Q_ARG(QString, name));
    m_btnSet->setVisible(added);
    m_addContactBtn->setVisible(!added);
    if (added)
        close();
}

// Looks up the id anew by account, first with findContactId and then with findContactIdByNumber.
// The result is -1 without a service or a match, and contactId then keeps its former value.
int KQ_Contact_WContactDetail_RCS::lookUpContactId()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return -1;
    ZELQ_ULONG id = service->findContactId(account);
    if (id == ZELQ_INVALID_ID)
        id = service->findContactIdByNumber(account);
    if (id != ZELQ_INVALID_ID)
        contactId = int(id);
    return id == ZELQ_INVALID_ID ? -1 : int(id);
}

void KQ_Contact_WContactDetail_RCS::slotsetting()
{
    // Made afresh for each click with the id valid at that moment. It is a child of this window,
    // so without the delete every click would leave one more menu behind until the window goes.
    auto* menu = new KQ_Contact_DetailSetMenu(lookUpContactId(), this);
    connect(menu, &KQ_Contact_DetailSetMenu::sigSetAction, this, &KQ_Contact_WContactDetail_RCS::slotSetMenuAction);
    connect(menu, &KQ_Contact_DetailSetMenu::sigMoveContactPer, this, &KQ_Contact_WContactDetail_RCS::slotMoveContactTo);
    menu->exec(m_btnSet->mapToGlobal(m_btnSet->rect().topRight()));
    delete menu;
}

// 0 asks for a remark name, 1 deletes the contact, and other values do nothing. Moving to another
// group arrives through its own signal, sigMoveContactPer.
void KQ_Contact_WContactDetail_RCS::slotSetMenuAction(int action)
{
    if (action == 0)
        slotgetNickNameText();
    else if (action == 1)
        slotDelContact();
}

void KQ_Contact_WContactDetail_RCS::slotgetNickNameText()
{
    auto* dialog = new KQ_Common_WInputTextDlg(settingBorderWidth(), tr("设置备注名"), QString());
    dialog->setText(remarksName);
    dialog->setPlaceholderText(tr("输入备注名"));
    connect(dialog, &KQ_Common_WInputTextDlg::sigContentText, this, &KQ_Contact_WContactDetail_RCS::slotRemarksName);
    dialog->exec();
    delete dialog;
}

void KQ_Contact_WContactDetail_RCS::slotRemarksName(QString string)
{
    // Kept here at once, so the dialog opens with the new name next time even before presence
    // reports it back.
    remarksName = string;
    if (contactPresence)
        contactPresence->setRemarksName(remarksName);
}

void KQ_Contact_WContactDetail_RCS::slotDelContact()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const XS_ContactSP contact = service ? service->getContact(record.id) : XS_ContactSP();
    // The delete request names the group, so a contact that is gone or has no group ends here
    // without a message.
    if (!contact || contact->getGroupName().isEmpty())
        return;
    bool deleted = false;
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        QMetaObject::invokeMethod(controller.data(), "sigDeleteContact", Qt::DirectConnection, Q_RETURN_ARG(bool, deleted),
                                  Q_ARG(QString, contact->getGroupName()), Q_ARG(ZELQ_ULONG, record.id),
                                  Q_ARG(QString, record.name));
    // The window closes only on a confirmed deletion; if the call fails or answers false, it stays
    // open.
    if (deleted)
        accept();
}

void KQ_Contact_WContactDetail_RCS::slotMoveContactTo(QString name)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    // -1 stands for no match and must not reach getContact as an id, hence the test before the
    // cast below.
    const int id = lookUpContactId();
    const XS_ContactSP contact = service && id != -1 ? service->getContact(ZELQ_ULONG(id)) : XS_ContactSP();
    if (!contact || contact->getGroupName().isEmpty())
        return;
    // The source group comes from the contact itself and the target from the menu. No result is
    // asked for, so the window stays open whatever becomes of the move.
    if (const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance())
        QMetaObject::invokeMethod(controller.data(), "sigMoveContact", Qt::DirectConnection, Q_ARG(ZELQ_ULONG, record.id),
                                  Q_ARG(QString, contact->getGroupName()), Q_ARG(QString, name));
}
