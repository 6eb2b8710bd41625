/*
 * Fills a chat window's tool bar with talk, call, share, message, file and add buttons and turns
 * clicks into action codes sent through sigDoAction, or a file URL sent through sigSendFile. The
 * control state looked up from the chat window decides which buttons are shown, enabled and
 * checked, and a number to call or text is written into it before the code goes out. Drop-down
 * menus beside the phone, video and message buttons offer the peer's numbers. Widgets must exist
 * before they are connected, and menus must be filled before their arrows are shown or hidden.
 */
#include "kq_im_wtoolbar.h"

#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "kq_common_tipsdialog.h"
#include "immultiparam.h"
#include "imparam.h"
#include "kq_im_controlstate.h"
#include "kq_common_filedialog.h"
#include "kq_im_modalseam.h"
#include "kq_model_uisetting.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_im.h"
#include "xs_meeting.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const char kActionId[] = "actionId";
// Applied again after a split button's look changes, because Qt does not re-evaluate property
// selectors by itself when a dynamic property changes.
const QString kSheet = QStringLiteral(":/qss/kq_im_wtoolbar.qss");

// True when the meeting service lists media type 1 or 2: {0, 2} gives true, {0} or an empty list
// gives false, as does a missing service.
bool offersVideo()
{
    const XS_MeetingServiceSP meeting = XS_MeetingFactory::getService();
    if (!meeting)
        return false;
    const QVector<int> types = meeting->getMediaTypes();
    return types.contains(1) || types.contains(2);
}

} // namespace

KQ_IM_WToolBar::KQ_IM_WToolBar(QWidget* chatWindow)
    : KQ_Common_QssWidget(chatWindow)
    , m_chatWindow(chatWindow)
{
    initUi();
    initConnections();
    // applyChatKindDefaults tests whether the type menus are empty, so they have to be ready
    // before updateButtonsForChatKind runs.
    fillTypeMenu(m_phoneTypeMenu);
    fillTypeMenu(m_videoTypeMenu);
    fillNumberMenu();
    updateModeButtons();
    updateButtonsForChatKind();
    m_talkButton->setToolTip(tr("发起即时消息"));
    m_phoneButton->setToolTip(tr("发起呼叫"));
    m_videoButton->setToolTip(tr("发起视频呼叫"));
    m_shareButton->setToolTip(tr("发起数据共享"));
    m_messageButton->setToolTip(tr("发送短信"));
    m_fileButton->setToolTip(tr("发送文件"));
    m_addButton->setToolTip(tr("邀请成员"));
    applyChatKindDefaults();
}

KQ_IM_WToolBar::~KQ_IM_WToolBar() = default;

void KQ_IM_WToolBar::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_WToolBar"));
    // Takes a button made by the caller so that KQ_Common_Button objects can pass through too; the
    // casts back below are valid because those objects were created as that type. NoFocus keeps a
    // click from taking the keyboard focus away from the widget that has it.
    const auto button = [](QPushButton* b, const char* name, int actionId, bool checkable) {
        b->setObjectName(QString::fromLatin1(name));
        b->setProperty(kActionId, actionId);
        b->setCheckable(checkable);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_talkButton = button(new QPushButton(this), "m_talkButton", 0, true);
    m_phoneButton = button(new QPushButton(this), "m_phoneButton", 1, true);
    m_phoneTypeButton = static_cast<KQ_Common_Button*>(button(new KQ_Common_Button(this), "m_phoneTypeButton", 2, false));
    m_videoButton = button(new QPushButton(this), "m_videoButton", 3, true);
    m_videoTypeButton = static_cast<KQ_Common_Button*>(button(new KQ_Common_Button(this), "m_videoTypeButton", 9, false));
    m_shareButton = button(new QPushButton(this), "m_shareButton", 4, false);
    m_messageButton = button(new QPushButton(this), "m_messageButton", 5, true);
    m_chooseNumberButton =
        static_cast<KQ_Common_Button*>(button(new KQ_Common_Button(this), "m_chooseNumberButton", 6, false));
    m_fileButton = button(new QPushButton(this), "m_fileButton", 7, false);
    m_addButton = button(new QPushButton(this), "m_addButton", 8, false);

    m_phoneTypeMenu = new KQ_Common_Menu(this);
    m_phoneTypeMenu->setObjectName(QStringLiteral("ImToolBarPhoneTypeMenu"));
    m_videoTypeMenu = new KQ_Common_Menu(this);
    m_videoTypeMenu->setObjectName(QStringLiteral("m_videoTypeMenu"));
    m_numberMenu = new KQ_Common_Menu(this);
    m_numberMenu->setObjectName(QStringLiteral("numberMenu"));

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setObjectName(QStringLiteral("m_mainLayout"));
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(12, 0, 12, 4);
    m_mainLayout->addWidget(m_talkButton);
    m_mainLayout->addSpacing(4);
    m_mainLayout->addWidget(m_phoneButton);
    // 1 px keeps a main button and its arrow together, 4 px separates the groups; execMenuUnder
    // counts on the 1 px.
    m_mainLayout->addSpacing(1);
    m_mainLayout->addWidget(m_phoneTypeButton);
    m_mainLayout->addSpacing(4);
    m_mainLayout->addWidget(m_videoButton);
    m_mainLayout->addSpacing(1);
    m_mainLayout->addWidget(m_videoTypeButton);
    m_mainLayout->addSpacing(4);
    m_mainLayout->addWidget(m_shareButton);
    m_mainLayout->addSpacing(4);
    m_mainLayout->addWidget(m_messageButton);
    m_mainLayout->addSpacing(1);
    m_mainLayout->addWidget(m_chooseNumberButton);
    m_mainLayout->addSpacing(4);
    m_mainLayout->addWidget(m_fileButton);
    m_mainLayout->addStretch();
    m_mainLayout->addWidget(m_addButton);

    for (const char* pair : {"ImToolBarPhoneButton", "ImToolBarVideoButton", "ImToolBarMessageButton"})
        setButtonState(QString::fromLatin1(pair), QStringLiteral("normal"));
    applyQssFile(kSheet, this);
}

void KQ_IM_WToolBar::initConnections()
{
    for (QPushButton* b : {m_talkButton, m_phoneButton, static_cast<QPushButton*>(m_phoneTypeButton), m_videoButton,
                           static_cast<QPushButton*>(m_videoTypeButton), m_shareButton, m_messageButton, m_fileButton,
                           m_addButton})
        connect(b, &QPushButton::clicked, this, &KQ_IM_WToolBar::slotToolButtonClicked);
    // The number arrow carries code 6 but is left out of the list above: its click opens a menu
    // and sends no code.
    connect(m_chooseNumberButton, &QPushButton::clicked, this, &KQ_IM_WToolBar::slotShowNumberMenu);
    connect(m_phoneTypeMenu, &QMenu::triggered, this, &KQ_IM_WToolBar::slotTriggered);
    connect(m_videoTypeMenu, &QMenu::triggered, this, &KQ_IM_WToolBar::slotTriggered);
    connect(m_numberMenu, &QMenu::triggered, this, &KQ_IM_WToolBar::slotMessageTriggered);
    for (QMenu* menu : {static_cast<QMenu*>(m_phoneTypeMenu), static_cast<QMenu*>(m_videoTypeMenu),
                        static_cast<QMenu*>(m_numberMenu)}) {
        connect(menu, &QMenu::aboutToShow, this, &KQ_IM_WToolBar::slotMenuAboutToShow);
        connect(menu, &QMenu::aboutToHide, this, &KQ_IM_WToolBar::slotMenuAboutToHide);
    }
    for (KQ_Common_Button* arrow : {m_phoneTypeButton, m_videoTypeButton, m_chooseNumberButton}) {
        connect(arrow, &KQ_Common_Button::sigEnterEvent, this, &KQ_IM_WToolBar::slotEnterButton);
        connect(arrow, &KQ_Common_Button::sigLeaveEvent, this, &KQ_IM_WToolBar::slotLeaveButton);
    }
    if (const XS_CallServiceSP calls = XS_CallFactory::getService()) {
        connect(calls.data(), &XS_CallService::sigCalling, this, &KQ_IM_WToolBar::slotCalling);
        connect(calls.data(), &XS_CallService::sigCallArrived, this, &KQ_IM_WToolBar::slotCallArrived,
                Qt::QueuedConnection);
        connect(calls.data(), &XS_CallService::sigCallStarted, this, &KQ_IM_WToolBar::slotCallStarted,
                Qt::QueuedConnection);
    }
}

void KQ_IM_WToolBar::emitAction(int code)
{
    emit sigDoAction(code, QPoint(0, 0));
}

// ---- Button states ----

void KQ_IM_WToolBar::updateButtonsForChatKind()
{
    // This part hides and disables but shows nothing; applyChatKindDefaults runs at the end and
    // has the last word on visibility.
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    if (!state)
        return;
    if (state->chatKind == EN_CHAT_KIND_MULTI) {
        for (QPushButton* b : {static_cast<QPushButton*>(m_chooseNumberButton), m_messageButton, m_fileButton,
                               static_cast<QPushButton*>(m_phoneTypeButton), static_cast<QPushButton*>(m_videoTypeButton)})
            b->hide();
        if (!offersVideo())
            m_videoButton->hide();
    } else if (state->chatKind == EN_CHAT_KIND_GROUP) {
        for (QPushButton* b : {static_cast<QPushButton*>(m_chooseNumberButton), m_messageButton, m_fileButton,
                               m_addButton, static_cast<QPushButton*>(m_phoneTypeButton),
                               static_cast<QPushButton*>(m_videoTypeButton)})
            b->hide();
        if (!offersVideo())
            m_videoButton->hide();
    }
    if (state->id.isEmpty()) {
        for (QPushButton* b : {m_shareButton, m_videoButton, static_cast<QPushButton*>(m_videoTypeButton),
                               static_cast<QPushButton*>(m_phoneTypeButton), m_fileButton, m_addButton})
            b->hide();
        m_talkButton->setEnabled(false);
        m_messageButton->setEnabled(false);
    }
    applyChatKindDefaults();
}

// Sets the visibility that goes with the chat kind: a multi-party chat is left with talk and add,
// a one-to-one chat loses message, number and share. Other kinds go straight to the empty-menu
// checks.
void KQ_IM_WToolBar::applyChatKindDefaults()
{
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    if (!state)
        return;
    if (state->chatKind == EN_CHAT_KIND_SINGLE) {
        m_chooseNumberButton->hide();
        m_messageButton->hide();
        m_shareButton->hide();
        // Must come before the empty-menu checks at the end; the other way round, show() would
        // bring back an arrow with no numbers.
        m_videoButton->show();
        m_videoTypeButton->show();
    } else if (state->chatKind == EN_CHAT_KIND_MULTI) {
        for (QPushButton* b : {m_phoneButton, static_cast<QPushButton*>(m_phoneTypeButton), m_videoButton,
                               static_cast<QPushButton*>(m_videoTypeButton), m_shareButton, m_fileButton,
                               m_messageButton, static_cast<QPushButton*>(m_chooseNumberButton)})
            b->hide();
    }
    // An arrow with no number to offer (a number's chat, a peer with no mobile, home or other
    // number) is not shown: it would open an empty menu.
    if (m_phoneTypeMenu->actions().isEmpty())
        m_phoneTypeButton->hide();
    if (m_videoTypeMenu->actions().isEmpty())
        m_videoTypeButton->hide();
}

// Talk and message are separate checkable buttons without a group, so each of the two modes sets
// one and clears the other by hand; a mode that is neither IM nor SMS clears both.
void KQ_IM_WToolBar::updateModeButtons()
{
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    if (!state)
        return;
    if (state->windowMode == EN_WINDOW_MODE_IM) {
        m_talkButton->setChecked(true);
        m_messageButton->setChecked(false);
        // Inviting is blocked during a phone call that came in: mediaMode 1 with an incoming
        // origin disables the button, mediaMode 1 outgoing or mediaMode 0 enables it. For a group
        // the enabled state is left alone, as the button is hidden there.
        if (state->chatKind != EN_CHAT_KIND_GROUP)
            m_addButton->setEnabled(!(state->mediaMode == 1 && state->callOrigin == EN_CALL_ORIGIN_INCOMING));
    } else if (state->windowMode == EN_WINDOW_MODE_SMS) {
        m_messageButton->setChecked(true);
        m_talkButton->setChecked(false);
        m_addButton->hide();
    } else {
        m_talkButton->setChecked(false);
        m_messageButton->setChecked(false);
    }
}

// Brings check marks and enabled states in line with the call. The first half handles a call in
// progress and returns; what follows is the reset for no call. The control state must be updated
// before this runs, since the values are read from there.
void KQ_IM_WToolBar::slotCallStateChanged()
{
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    if (!state)
        return;
    const bool oneToOne = state->chatKind == EN_CHAT_KIND_SINGLE;
    // Both conditions count: mediaMode 1 with a terminated call falls through to the reset,
    // although mediaMode has not gone back to 0.
    if (state->mediaMode != 0 && state->callState != EN_CALL_STATE_TERMINATED) {
        if (state->mediaMode == 1) {
            m_phoneButton->setChecked(true);
            m_videoButton->setChecked(false);
            if (!oneToOne) {
                m_videoButton->setEnabled(false);
                m_videoTypeButton->setEnabled(false);
                if (state->callOrigin == EN_CALL_ORIGIN_OUTGOING) {
                    m_shareButton->setEnabled(true);
                    m_addButton->setEnabled(true);
                }
            } else {
                m_videoButton->setEnabled(true);
                m_videoTypeButton->setEnabled(true);
                m_shareButton->setEnabled(true);
                // In a one-to-one call the side that placed it may invite, and then just when the
                // chat has an id.
                if (state->callOrigin == EN_CALL_ORIGIN_OUTGOING)
                    m_addButton->setEnabled(!state->id.isEmpty());
                else
                    m_addButton->setEnabled(false);
            }
        } else if (state->mediaMode == 2) {
            m_phoneButton->setChecked(true);
            m_videoButton->setChecked(true);
            for (QPushButton* b : {m_videoButton, static_cast<QPushButton*>(m_videoTypeButton), m_addButton, m_shareButton})
                b->setEnabled(false);
        }
        // Comes last so that it overrules the branches above: an outgoing one-to-one phone call
        // gets video and share enabled there, and loses them again here while it is still calling.
        if (state->callState == EN_CALL_STATE_CALLING) {
            for (QPushButton* b : {m_videoButton, static_cast<QPushButton*>(m_videoTypeButton), m_phoneButton,
                                   static_cast<QPushButton*>(m_phoneTypeButton), m_shareButton, m_addButton})
                b->setEnabled(false);
        }
        return;
    }
    for (QPushButton* b : {m_phoneButton, static_cast<QPushButton*>(m_phoneTypeButton), m_videoButton,
                           static_cast<QPushButton*>(m_videoTypeButton)})
        b->setEnabled(true);
    m_phoneButton->setChecked(false);
    m_videoButton->setChecked(false);
    m_shareButton->setEnabled(true);
    m_addButton->setEnabled(!state->id.isEmpty());
    // Has to follow the general enabling above. In a multi-party chat without a call, the phone
    // buttons are reserved for the chairman.
    if (state->chatKind == EN_CHAT_KIND_MULTI && !state->chairman) {
        m_phoneButton->setEnabled(false);
        m_phoneTypeButton->setEnabled(false);
    }
}

void KQ_IM_WToolBar::slotCalling(ZELQ_BOOL calling)
{
    // The phone and video buttons check themselves when clicked; a false value takes the mark
    // back, a true one leaves it as it is.
    if (calling)
        return;
    m_videoButton->setChecked(false);
    m_phoneButton->setChecked(false);
}

void KQ_IM_WToolBar::slotCallArrived(ZELQ_ULONG) {}

void KQ_IM_WToolBar::slotCallStarted(ZELQ_ULONG) {}

// Talk, message, file and the number arrow are left as they are. The lock is not remembered: the
// next slotCallStateChanged() without a call enables buttons again.
void KQ_IM_WToolBar::disableAll()
{
    for (QPushButton* b : {m_phoneButton, static_cast<QPushButton*>(m_phoneTypeButton), m_videoButton,
                           static_cast<QPushButton*>(m_videoTypeButton), m_shareButton, m_addButton})
        b->setEnabled(false);
}

void KQ_IM_WToolBar::hideExtraButton()
{
    m_addButton->hide();
}

void KQ_IM_WToolBar::showExtraButton()
{
    m_addButton->show();
}

void KQ_IM_WToolBar::slotButtonChecked(int button, bool checked)
{
    if (button == 0)
        m_talkButton->setChecked(checked);
}

void KQ_IM_WToolBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit sigMaxOrNormal();
    KQ_Common_QssWidget::mouseDoubleClickEvent(event);
}

// ---- Clicks ----

void KQ_IM_WToolBar::slotToolButtonClicked()
{
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    QObject* button = sender();
    if (!state || !button)
        return;
    const int code = button->property(kActionId).toInt();
    switch (code) {
    case 1:
    case 3:
        requestCall(code);
        break;
    case 2:
        // Tells showTypeMenu which menu to open: 1 phone, 2 video.
        m_typeMenuKind = 1;
        showTypeMenu();
        break;
    case 9:
        m_typeMenuKind = 2;
        showTypeMenu();
        break;
    case 5:
        startSms(QString());
        break;
    case 7:
        chooseFileToSend();
        break;
    case 8: {
        if (state->chatKind == EN_CHAT_KIND_MULTI) {
            const XS_ImServiceSP im = XS_ImFactory::getService();
            const XS_ImUnifiedChatSP chat = im ? im->getUnifiedChat(state->id) : XS_ImUnifiedChatSP();
            // Without a service or chat object the limit cannot be tested and the add action goes
            // out. At MostMembers the tip takes its place.
            if (chat && chat->getMembers().size() == IMMultiParam::MostMembers) {
                auto* tip = new KQ_Common_TipsDialog(settingBorderWidth(), tr("人数超过上限，无法再添加成员"), nullptr);
                KQ_IM_ModalSeam::runDialog(tip);
                // The tip was created without a parent that would delete it.
                delete tip;
                return;
            }
        }
        emitAction(8);
        break;
    }
    default:
        emitAction(code);
        break;
    }
}

void KQ_IM_WToolBar::requestCall(int code)
{
    if (!XS_ContactFactory::getService())
        return;
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    if (!state)
        return;
    // The id wins over a number left in the state: id 1001 with number 555 calls 1001, an empty id
    // calls 555, and with both empty no code is sent.
    if (!state->id.isEmpty())
        state->number = state->id;
    else if (state->number.isEmpty())
        return;
    emitAction(code);
}

void KQ_IM_WToolBar::startSms(QString number)
{
    // The message button has already checked itself on the click, so giving up here has to clear
    // the mark.
    if (number.isEmpty() && m_numberMenu->actions().isEmpty()) {
        m_messageButton->setChecked(false);
        return;
    }
    if (number.isEmpty())
        number = m_smsNumber;
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    if (!state) {
        m_messageButton->setChecked(false);
        return;
    }
    // Stored before the code goes out, so whoever handles action 5 finds the number in the state.
    state->number = number;
    if (!number.isEmpty())
        emitAction(5);
}

void KQ_IM_WToolBar::chooseFileToSend()
{
    const QString file = KQ_IM_ModalSeam::chooseFile(tr("打开"), KQ_Common_FileDialog::startFolder(), tr("所有文件(*.*)"));
    if (file.isEmpty())
        return;
    KQ_Common_FileDialog::remember(file);
    // fromLocalFile keeps special characters as part of the path: in a#1.txt the # would otherwise
    // start a URL fragment.
    emit sigSendFile(QUrl::fromLocalFile(file));
}

// ---- Number menus ----

bool KQ_IM_WToolBar::peerContact(XS_ContactData& out) const
{
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!state || !contacts)
        return false;
    // A stored contact comes first. Failing that, a one-to-one chat asks for the data by id, and
    // true then promises no number, so callers test every field they use. Multi-party chats and
    // groups without a contact give false and their menus stay empty.
    const XS_ContactSP contact = contacts->getContact(contacts->findContactId(state->id));
    if (contact) {
        contact->getData(out);
        return true;
    }
    if (state->chatKind == EN_CHAT_KIND_SINGLE) {
        contacts->getContactInfo(state->id, out);
        return true;
    }
    return false;
}

// Appends without clearing, so a second call for the same menu would double its entries. A peer
// with a mobile and an other number but no home number gets two entries, mobile first.
void KQ_IM_WToolBar::fillTypeMenu(QMenu* menu)
{
    XS_ContactData data;
    if (!peerContact(data))
        return;
    if (!data.mobileNumber.isEmpty())
        addNumberAction(menu, data.mobileNumber, 1);
    if (!data.homeNumber.isEmpty())
        addNumberAction(menu, data.homeNumber, 3);
    if (!data.otherNumber.isEmpty())
        addNumberAction(menu, data.otherNumber, 5);
}

void KQ_IM_WToolBar::fillNumberMenu()
{
    XS_ContactData data;
    if (!peerContact(data) || data.mobileNumber.isEmpty())
        return;
    if (m_smsNumber.isEmpty())
        m_smsNumber = data.mobileNumber;
    auto* action = new KQ_Common_Action(m_numberMenu);
    action->setText(data.mobileNumber);
    m_numberMenu->addAction(action);
}

// The kind (1 mobile, 3 home, 5 other) selects the icon; an unknown kind still gets its entry,
// without an icon.
void KQ_IM_WToolBar::addNumberAction(QMenu* menu, QString number, int kind)
{
    auto* action = new KQ_Common_Action(menu);
    action->setText(number);
    switch (kind) {
    case 1:
        action->setIcon(QIcon(QStringLiteral(":/image/global/global-rightkey-phone.png")));
        break;
    case 3:
        action->setIcon(QIcon(QStringLiteral(":/image/global/global-rightkey-call.png")));
        break;
    case 5:
        action->setIcon(QIcon(QStringLiteral(":/image/global/global-rightkey-othernumber.png")));
        break;
    default:
        break;
    }
    menu->addAction(action);
}

void KQ_IM_WToolBar::execMenuUnder(QPushButton* mainButton, QPushButton* arrow, QMenu* menu)
{
    // Under the main button's left edge, 2 px below the buttons.
    const QPoint at(-1 - mainButton->sizeHint().width(), arrow->sizeHint().height() + 2);
    // The point is relative to the arrow: a main button hint 30 px wide and an arrow hint 24 px
    // high give (-31, 26), the extra 1 being the gap between the two in the layout.
    KQ_IM_ModalSeam::runMenu(menu, arrow->mapToGlobal(at));
}

void KQ_IM_WToolBar::showTypeMenu()
{
    const QMenu* menu = m_typeMenuKind == 1 ? m_phoneTypeMenu : m_videoTypeMenu;
    if (menu->actions().isEmpty())
        return;
    if (m_typeMenuKind == 1)
        execMenuUnder(m_phoneButton, m_phoneTypeButton, m_phoneTypeMenu);
    else if (m_typeMenuKind == 2)
        execMenuUnder(m_videoButton, m_videoTypeButton, m_videoTypeMenu);
}

void KQ_IM_WToolBar::slotShowNumberMenu()
{
    if (m_numberMenu->actions().isEmpty())
        return;
    execMenuUnder(m_messageButton, m_chooseNumberButton, m_numberMenu);
}

void KQ_IM_WToolBar::slotTriggered(QAction* action)
{
    // Both type menus end here, and the sender's object name tells them apart; the names must stay
    // the same as in initUi. The phone menu gives kind 1, which becomes mediaMode 1 and action 1;
    // the video menu gives kind 2, which becomes mediaMode 2 and action 3.
    const QString menu = sender() ? sender()->objectName() : QString();
    const int kind = menu == QLatin1String("ImToolBarPhoneTypeMenu") ? 1 : menu == QLatin1String("m_videoTypeMenu") ? 2 : 0;
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    // A number picked while a call runs, or during video, changes nothing.
    if (!state || state->callId != ZELQ_INVALID_ID || state->mediaMode == 2)
        return;
    auto* numberAction = qobject_cast<KQ_Common_Action*>(action);
    if (!numberAction)
        return;
    // Describes a fresh outgoing call, and the whole set is written before listeners are told, so
    // they do not see the new number with the old call state.
    state->mediaMode = kind;
    state->number = numberAction->fullText();
    state->callState = EN_CALL_STATE_IDLE;
    state->lastMediaMode = 0;
    state->callOrigin = EN_CALL_ORIGIN_OUTGOING;
    state->callId = ZELQ_INVALID_ID;
    state->emitControlStateChanged();
    // Sent directly and not through requestCall, which would replace the picked number with the
    // chat's id.
    if (kind == 1)
        emitAction(1);
    else if (kind == 2)
        emitAction(3);
}

void KQ_IM_WToolBar::slotMessageTriggered(QAction* action)
{
    if (!action || action->text().isEmpty()) {
        m_messageButton->setChecked(false);
        return;
    }
    auto* numberAction = qobject_cast<KQ_Common_Action*>(action);
    // The pick goes to startSms but not into m_smsNumber, so the next plain click on the message
    // button uses the default again.
    startSms(numberAction ? numberAction->fullText() : action->text());
}

// ---- Split-button looks ----

void KQ_IM_WToolBar::setButtonState(QString pair, QString value)
{
    // The pair name doubles as the name of the main button's property, while the arrows share
    // ImToolBarMoreButton. An unknown pair changes nothing.
    QPushButton* main = nullptr;
    QPushButton* arrow = nullptr;
    if (pair == QLatin1String("ImToolBarPhoneButton")) {
        main = m_phoneButton;
        arrow = m_phoneTypeButton;
    } else if (pair == QLatin1String("ImToolBarVideoButton")) {
        main = m_videoButton;
        arrow = m_videoTypeButton;
    } else if (pair == QLatin1String("ImToolBarMessageButton")) {
        main = m_messageButton;
        arrow = m_chooseNumberButton;
    }
    if (!main)
        return;
    arrow->setProperty("ImToolBarMoreButton", value);
    main->setProperty(pair.toLatin1().constData(), value);
}

// Finds the pair by the name of its menu or, with byArrow, of its arrow button, and sets its look.
// Entering m_phoneTypeButton with "hover" matches the first row and gives the phone pair hover, or
// down while its menu is open.
void KQ_IM_WToolBar::setPairOf(const QString& senderName, bool byArrow, const QString& value)
{
    static const char* const pairs[][3] = {
        // menu, arrow, pair
        {"ImToolBarPhoneTypeMenu", "m_phoneTypeButton", "ImToolBarPhoneButton"},
        {"m_videoTypeMenu", "m_videoTypeButton", "ImToolBarVideoButton"},
        {"numberMenu", "m_chooseNumberButton", "ImToolBarMessageButton"},
    };
    // Same order as the rows above, since the loop uses one index for both.
    const QMenu* menus[] = {m_phoneTypeMenu, m_videoTypeMenu, m_numberMenu};
    for (int i = 0; i < 3; ++i) {
        if (senderName != QLatin1String(pairs[i][byArrow ? 1 : 0]))
            continue;
        // Over the arrow, an open menu keeps the pair down.
        const bool down = byArrow && menus[i]->isVisible();
        setButtonState(QString::fromLatin1(pairs[i][2]), down ? QStringLiteral("down") : value);
    }
    // Also when no pair matched: the sheet's property selectors take effect.
    applyQssFile(kSheet, this);
}

void KQ_IM_WToolBar::slotMenuAboutToShow()
{
    setPairOf(sender() ? sender()->objectName() : QString(), false, QStringLiteral("down"));
}

void KQ_IM_WToolBar::slotMenuAboutToHide()
{
    setPairOf(sender() ? sender()->objectName() : QString(), false, QStringLiteral("normal"));
}

void KQ_IM_WToolBar::slotEnterButton()
{
    setPairOf(sender() ? sender()->objectName() : QString(), true, QStringLiteral("hover"));
}

void KQ_IM_WToolBar::slotLeaveButton()
{
    // When the pointer moves from the arrow into the open menu, setPairOf turns this into down;
    // slotMenuAboutToHide later sets the look back to normal.
    setPairOf(sender() ? sender()->objectName() : QString(), true, QStringLiteral("normal"));
}
