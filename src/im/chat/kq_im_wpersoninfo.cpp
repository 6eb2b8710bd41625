/*
 * Builds and updates the header that shows whom a chat is with: avatar, presence mark, name,
 * signature and typing indicator. At construction it takes the chat kind and the id or number from
 * the control state of an ancestor, then fills itself along a group, multi or single branch;
 * refreshFromControlState repeats that choice on the finished widgets. Later changes arrive as
 * signals from the contact, presence, group and chat objects. Names reach the label through
 * showName, which cuts them to the room nameRoom works out. m_chatKind has to be set before a name
 * is shown, since the way of cutting depends on it.
 */
#include "kq_im_wpersoninfo.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_instancemgr.h"
#include "kq_common_wspacer.h"
#include "kq_im.h"
#include "kq_im_controlstate.h"
#include "kq_im_wimwidget.h"
#include "kq_model_uiglobalstate.h"
#include "kq_platform_plaintext.h"

#include <QByteArray>
#include <QDataStream>
#include <QDrag>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QPixmap>
#include <QVBoxLayout>

// One string for the whole process: it holds the caption of whichever header wrote it last. The
// methods below set it together with the name they show.
QString g_imWindowCaption;

namespace {

// Stands in where no contact service can be asked, where presence data carries no uri, and where a
// refreshed chat has only a number.
const QString kCardAvatar = QStringLiteral(":/image/global/global-avatar-contact-60card-01.png");

// Measures captions in elideName. The label itself is measured with its own font in showName, so
// the two can cut the same name at different places.
QFont nameFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(18);
    return font;
}

} // namespace

// The style sheet is set before initUi because showName already runs during the build and measures
// with the font and maximum width the label has once polished.
KQ_IM_WPersonInfo::KQ_IM_WPersonInfo(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setStyleSheet(readTextFile(QStringLiteral(":qss/personstatus.qss")));
    initUi();
    // The name's room depends on the parent's width, so its resizes are watched too. eventFilter
    // compares with the current parent: a header moved to another parent needs the filter
    // installed there as well.
    if (parent)
        parent->installEventFilter(this);
    // Single shot, because slotComposing restarts it with every accepted notice and its one
    // timeout takes the indicator away.
    m_typingTimer.setSingleShot(true);
    connect(&m_typingTimer, &QTimer::timeout, this, &KQ_IM_WPersonInfo::slotUpdateCaption);
    if (const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance()) {
        connect(global.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this, &KQ_IM_WPersonInfo::slotNetDisconnected);
        connect(global.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this, &KQ_IM_WPersonInfo::slotAgainConnected);
    }
}

KQ_IM_WPersonInfo::~KQ_IM_WPersonInfo() = default;

// Walks up from the parent and returns the first state an ancestor has, null if none does. The
// result is not kept, so callers follow a change of ancestors but have to check for null each
// time.
QSharedPointer<KQ_IM_ControlState> KQ_IM_WPersonInfo::controlState() const
{
    // The grandparent while the title bar is being built, the great-grandparent once it sits on
    // the window's header panel.
    for (QObject* p = parent(); p; p = p->parent()) {
        if (const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(p))
            return state;
    }
    return {};
}

void KQ_IM_WPersonInfo::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_WPersonInfo"));
    m_imHeadPicture = new QLabel(this);
    m_imHeadPicture->setObjectName(QStringLiteral("m_imHeadPicture"));
    m_imHeadPicture->setScaledContents(true);
    m_imHeadPicture->setCursor(Qt::PointingHandCursor);
    connect(m_imHeadPicture, &QLabel::linkActivated, this, &KQ_IM_WPersonInfo::slotLinkActivated);
    m_inputStatus = new QLabel(m_imHeadPicture);
    m_inputStatus->setObjectName(QStringLiteral("m_inputStatus"));
    // Owned by the label that plays it, and so deleted with it.
    m_typingMovie = new QMovie(QStringLiteral(":/image/im/inputstatus.gif"), QByteArray(), m_inputStatus);
    m_inputStatus->setMovie(m_typingMovie);
    // A layout on the avatar label itself: the margins push the typing indicator 48 pixels in from
    // the left and top, over the picture's lower right part.
    auto* overAvatar = new QHBoxLayout(m_imHeadPicture);
    overAvatar->setContentsMargins(48, 48, 0, 0);
    overAvatar->setSpacing(0);
    overAvatar->addWidget(m_inputStatus);
    m_typingMovie->stop();
    m_inputStatus->hide();
    m_imicon = new QLabel(this);
    m_imicon->setObjectName(QStringLiteral("m_imicon"));
    // In no layout, so its place is fixed here; the raise() after the layouts are built keeps it
    // above the avatar.
    m_imicon->move(71, 11);
    m_imicon->setProperty("STATUS", QStringLiteral("offline"));
    m_imName = new QLabel(this);
    m_imName->setObjectName(QStringLiteral("m_imName"));
    m_imName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Names come from other people; with Qt's automatic format a name containing tags would be
    // drawn as rich text.
    m_imName->setTextFormat(Qt::PlainText);
    m_imName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    // Elided to the width the header gives it (at most the sheet's maximum), not to whatever width
    // the label had when the signature came, which cut short ones with room to spare.
    m_imPersonWrite = new KQ_Common_ElidedLabel(this);
    m_imPersonWrite->setObjectName(QStringLiteral("m_imPersonWrite"));

    auto* nameSpacer = new KQ_Common_WSpacer(this);
    // nameRoom looks this spacer up by its object name; with another name here its width would no
    // longer be subtracted.
    nameSpacer->setObjectName(QStringLiteral("hNameRightSpacer"));
    auto* signatureSpacer = new KQ_Common_WSpacer(this);
    signatureSpacer->setObjectName(QStringLiteral("vSignatureTopSpacer"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(13, 13, 13, 0);
    left->setSpacing(0);
    left->addWidget(m_imHeadPicture);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 13, 0, 0);
    right->setSpacing(0);
    right->setAlignment(Qt::AlignVCenter);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(0);
    nameRow->addWidget(m_imName);
    nameRow->addWidget(nameSpacer);
    right->addLayout(nameRow);
    right->addWidget(signatureSpacer);
    right->addWidget(m_imPersonWrite);
    // The avatar column has to be added first: nameRoom takes item 0 of this layout as that
    // column.
    row->addLayout(left);
    row->addLayout(right);
    m_imicon->raise();

    // Without a control state the widgets exist but stay unfilled, and no chat signals are
    // connected.
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state)
        return;
    // Set before any name is shown, because elideWith treats multi chats differently.
    m_chatKind = state->chatKind;
    if (m_chatKind == EN_CHAT_KIND_GROUP) {
        // Has to precede setGroupInfo, which fills the header through slotGroupChanged, and that
        // slot drops ids other than m_groupId.
        m_groupId = state->id;
        setGroupInfo(state->id);
        showAvatar(QStringLiteral(":/image/global/global-avatar-group-64.png"), false);
        m_imicon->hide();
    } else if (m_chatKind == EN_CHAT_KIND_MULTI) {
        setMultiChatInfo(state->id);
        showAvatar(QStringLiteral(":/image/global/global-avatar-sms-64.png"), false);
        m_imicon->hide();
    } else {
        // The account id wins over the number. The contact is loaded first because the photo and
        // name choices below read m_contactData.
        const QString key = state->id.isEmpty() ? state->number : state->id;
        if (!key.isEmpty())
            loadContactData(key);
        if (!state->id.isEmpty()) {
            const QString path = accountAvatarPath(state->id);
            showAvatar(path.isEmpty() ? kCardAvatar : path, true);
        } else if (m_contactData.photoPath.isEmpty()) {
            showAvatar(QStringLiteral(":/image/global/global-avatar-userdefined-64.png"), false);
        } else {
            showAvatar(m_contactData.photoPath, true);
        }
        QString name = state->id.isEmpty() ? state->number : state->id;
        if (name.contains(QLatin1String("sip:")) || isBundleAccount(name)) {
            m_account = name;
            setAccountInfo(state->id);
            if (const XS_ImServiceSP im = XS_ImFactory::getService()) {
                // Typing notices come through this chat object, so it is kept in a member for as
                // long as the header listens.
                m_singleChat = im->createSingleChat(m_account);
                if (m_singleChat)
                    connect(m_singleChat.data(), &XS_ImUnifiedChat::sigComposing, this, &KQ_IM_WPersonInfo::slotComposing);
            }
        } else if (name.contains(QLatin1String("tel:"))) {
            // Drops the four characters of the scheme: "tel:12345" becomes "12345".
            name = name.mid(4);
            showName(stripTelPrefix(name));
        }
        // A name stored with the contact wins over the bare account or number.
        if (!m_contactData.name.isEmpty())
            name = m_contactData.name;
        showName(stripTelPrefix(name));
        g_imWindowCaption = stripTelPrefix(name);
    }
    updateNameToolTip();
    if (!state->id.isEmpty()) {
        if (const XS_ImServiceSP im = XS_ImFactory::getService()) {
            // For a multi chat this connection keeps the member count current: slotSetPersonsInfo
            // builds the name again from the changed chat.
            m_chat = im->getUnifiedChat(state->id);
            if (m_chat)
                connect(m_chat.data(), &XS_ImUnifiedChat::sigUnifiedChatChanged, this, &KQ_IM_WPersonInfo::slotSetPersonsInfo);
        }
    } else if (!state->number.isEmpty()) {
        setNumberInfo(state->number);
    }
}

// Fills the existing widgets again after the control state changed. Nothing is built here, and
// m_singleChat with its typing connection is left as it was. For an account setAccountInfo decides
// whether the presence mark shows; groups and multi chats hide it.
void KQ_IM_WPersonInfo::refreshFromControlState()
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (!state)
        return;
    m_chatKind = state->chatKind;
    if (m_chatKind == EN_CHAT_KIND_GROUP) {
        m_groupId = state->id;
        setGroupInfo(state->id);
        showAvatar(QStringLiteral(":/image/global/global-avatar-group-64.png"), false);
        m_imicon->hide();
    } else if (m_chatKind == EN_CHAT_KIND_MULTI) {
        setMultiChatInfo(state->id);
        showAvatar(QStringLiteral(":/image/global/global-avatar-sms-64.png"), false);
        m_imicon->hide();
        // A multi chat has no signature, so one left from the chat shown before is cleared.
        m_imPersonWrite->setFullText(QString());
    } else if (!state->id.isEmpty()) {
        showAvatar(accountAvatarPath(state->id), false);
        m_account = state->id;
        setAccountInfo(state->id);
    } else {
        showAvatar(kCardAvatar, false);
        QString name = state->number;
        // The scheme is matched in either case, so "TEL:12345" also becomes "12345".
        if (name.contains(QLatin1String("tel:"), Qt::CaseInsensitive))
            name = name.mid(4);
        showName(name);
        g_imWindowCaption = name;
    }
}

// Reads the chat id anew and rebuilds the name with its member count. An empty id or a missing
// chat leaves the old name standing.
void KQ_IM_WPersonInfo::refreshMembers()
{
    if (const QSharedPointer<KQ_IM_ControlState> state = controlState())
        setMultiChatInfo(state->id);
}

// Uses the fixed nameFont, so the result does not depend on whether the label has been polished or
// laid out.
QString KQ_IM_WPersonInfo::elideName(const QString& text, int width) const
{
    return elideWith(QFontMetrics(nameFont()), text, width);
}

// For a multi chat the count at the end survives and the subject is cut. With 100 pixels of room
// and a count 40 wide, the subject gets 60, giving something like "Lunch…(12人)". Other kinds are
// simply cut at the right.
QString KQ_IM_WPersonInfo::elideWith(const QFontMetrics& metrics, const QString& text, int width) const
{
    if (m_chatKind != EN_CHAT_KIND_MULTI)
        return metrics.elidedText(text, Qt::ElideRight, width);
    // The last bracket is the one setMultiChatInfo added: "Plan (B)(5人)" splits at index 8, and
    // the bracket within the subject stays part of it.
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    // Covers both no bracket (-1) and a bracket at the very start (0); in either case there is no
    // subject to cut separately.
    if (open <= 0)
        return metrics.elidedText(text, Qt::ElideRight, width - 30);
    const QString suffix = text.mid(open);
    const QString subject = metrics.elidedText(text.left(open), Qt::ElideRight, width - metrics.horizontalAdvance(suffix));
    // A count with no subject before it says nothing: then the subject goes first and the count is cut.
    if (subject.isEmpty() || subject == QStringLiteral("\u2026"))
        return metrics.elidedText(text, Qt::ElideRight, width);
    return subject + suffix;
}

// Works out the pixels the name may take. With a bar of 400, no bar margins, 150 for the other
// parts, 90 for the avatar column and 10 for the spacer, 150 remain; that is under the cap of 220,
// and label margins of 2 on each side leave 146.
int KQ_IM_WPersonInfo::nameRoom() const
{
    // Polishing applies the style sheet, and with it any maximum width, before that width is read.
    m_imName->ensurePolished();
    int room = qMin(m_imName->maximumWidth(), 220);
    QWidget* bar = parentWidget();
    QLayout* barLayout = bar ? bar->layout() : nullptr;
    // While the header is not yet in its parent's layout there is no bar to measure, so the cap
    // alone counts.
    if (!barLayout || barLayout->indexOf(const_cast<KQ_IM_WPersonInfo*>(this)) < 0 || !layout())
        return room;
    // The bar's other parts keep their widths; what is left of the bar is this header's, and the
    // name has that less the avatar column and the spacer after it.
    int taken = barLayout->contentsMargins().left() + barLayout->contentsMargins().right();
    for (int i = 0; i < barLayout->count(); ++i) {
        QLayoutItem* item = barLayout->itemAt(i);
        // Empty items are hidden widgets and plain spacers; they give way and take nothing from
        // the name.
        if (item->widget() == this || item->isEmpty())
            continue;
        if (item->widget())
            item->widget()->ensurePolished();
        // The larger of the two, so that a part whose minimum exceeds its hint is counted in full.
        taken += qMax(item->sizeHint().width(), item->minimumSize().width());
    }
    // The column's hint includes its own margins, 13 on the left and 13 on the right.
    if (QLayoutItem* left = layout()->itemAt(0))
        taken += left->sizeHint().width();
    if (const QWidget* spacer = findChild<QWidget*>(QStringLiteral("hNameRightSpacer"))) {
        const_cast<QWidget*>(spacer)->ensurePolished();
        taken += spacer->minimumWidth();
    }
    const QMargins label = m_imName->contentsMargins();
    // Never below 0, even when the other parts need more than the bar has.
    return qMax(0, qMin(room, bar->width() - taken) - label.left() - label.right());
}

void KQ_IM_WPersonInfo::showName(const QString& text)
{
    // The uncut text is kept, so that a later resize cuts from the whole name and a wider header
    // can show more of it again. An empty text clears this but leaves the label as it is.
    m_shownName = text;
    if (text.isEmpty())
        return;
    // The font metrics below have to be those of the polished label, or the cut would be measured
    // with the wrong font.
    m_imName->ensurePolished();
    m_imName->setText(elideWith(m_imName->fontMetrics(), text, nameRoom()));
}

QString KQ_IM_WPersonInfo::nameToShow() const
{
    // The name as the user knows the person (a remark name included) wins over a name shown
    // before it was known.
    return m_fullName.isEmpty() ? m_shownName : m_fullName;
}

bool KQ_IM_WPersonInfo::eventFilter(QObject* watched, QEvent* event)
{
    // The bar may grow or shrink while this header keeps its size: the name's room changes still.
    if (watched == parent() && event->type() == QEvent::Resize)
        showName(nameToShow());
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

void KQ_IM_WPersonInfo::updateNameToolTip()
{
    // The paragraph tag makes Qt treat the tip as rich text and wrap long names; the name
    // therefore has to be escaped.
    if (!m_fullName.isEmpty())
        m_imName->setToolTip(QStringLiteral("<p>") + htmlEscape(m_fullName) + QStringLiteral("</p>"));
}

// A path that cannot be loaded leaves the present picture in place.
void KQ_IM_WPersonInfo::showAvatar(const QString& path, bool round)
{
    QPixmap picture;
    if (!picture.load(path))
        return;
    m_imHeadPicture->setPixmap(round ? makeRoundPixmap(picture) : picture);
}

// Shows an account's name and presence, and can run again for another account. The name shown here
// comes from contactServiceFormat, or failing that from the number in the account's URI;
// slotContactInfoGetRst may replace it later.
void KQ_IM_WPersonInfo::setAccountInfo(const QString& account)
{
    XS_ContactData record;
    // Preset to invalid, so that without a contact service the account counts as a stranger and
    // the presence mark is hidden at the end.
    record.id = ZELQ_INVALID_ID;
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        // This method runs at each refresh; without a unique connection one answer would call the
        // slot several times.
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_IM_WPersonInfo::slotContactInfoGetRst,
                Qt::UniqueConnection);
        contacts->getContactInfo(account, record);
    }
    m_fullName = stripTelPrefix(contactServiceFormat(account, account));
    if (m_fullName.isEmpty())
        m_fullName = stripTelPrefix(extractNumberFromUri(account));
    showName(m_fullName);
    g_imWindowCaption = m_fullName;
    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
        // The previous presence object is let go first. Otherwise a former account could still
        // change this header, or the same object would be connected twice.
        if (m_presence)
            disconnect(m_presence.data(), nullptr, this, nullptr);
        m_presence = presence->getPresence(account);
        if (m_presence) {
            connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_IM_WPersonInfo::slotPresInfoChanged);
            // The signal tells only of changes, so the present state is applied by calling the
            // slot directly.
            slotPresInfoChanged(m_presence->getData());
        }
    }
    // A stranger has no presence to show.
    m_imicon->setVisible(record.id != ZELQ_INVALID_ID);
}

// Fills m_contactData. The argument is tried as an account, then as a number; a contact found that
// way is also followed for changes. If none is found, the service is asked for what it has on the
// argument.
void KQ_IM_WPersonInfo::loadContactData(const QString& accountOrNumber)
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    ZELQ_ULONG id = contacts->findContactId(accountOrNumber);
    if (id == ZELQ_INVALID_ID)
        id = contacts->findContactIdByNumber(accountOrNumber);
    if (id != ZELQ_INVALID_ID) {
        if (const XS_ContactSP contact = contacts->getContact(id)) {
            contact->getData(m_contactData);
            connect(contact.data(), &XS_Contact::sigContactInfoChanged, this, &KQ_IM_WPersonInfo::slotContactInfoChanged,
                    Qt::UniqueConnection);
            return;
        }
    }
    contacts->getContactInfo(accountOrNumber, m_contactData);
}

// For a chat known only by its number. If no contact has that number, the name already shown
// stays.
void KQ_IM_WPersonInfo::setNumberInfo(const QString& number)
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_IM_WPersonInfo::slotContactInfoGetRst,
            Qt::UniqueConnection);
    const ZELQ_ULONG id = contacts->findContactIdByNumber(number);
    const XS_ContactSP contact = id == ZELQ_INVALID_ID ? XS_ContactSP() : contacts->getContact(id);
    if (!contact)
        return;
    const XS_ContactData data = contact->getData();
    m_fullName = stripTelPrefix(data.name);
    showName(m_fullName);
    g_imWindowCaption = m_fullName;
}

// Picks the picture in this order: the contact's own photo, then a default avatar chosen from the
// record's uri. The card picture is returned only when there is no contact service.
QString KQ_IM_WPersonInfo::accountAvatarPath(const QString& account) const
{
    QString path = kCardAvatar;
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return path;
    XS_ContactData record;
    ZELQ_ULONG id = contacts->findContactId(account);
    if (id == ZELQ_INVALID_ID)
        id = contacts->findContactIdByNumber(account);
    const XS_ContactSP contact = id == ZELQ_INVALID_ID ? XS_ContactSP() : contacts->getContact(id);
    if (contact)
        contact->getData(record);
    else
        contacts->getContactInfo(account, record);
    KQ_Common_Icon icon;
    path = KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(record.uri), 2);
    if (!record.photoPath.isEmpty())
        path = record.photoPath;
    return path;
}

// Builds the name from the subject and the member count: "Trip" with three members becomes
// "Trip(3人)" in the untranslated text. elideWith relies on the count standing in the last
// brackets.
void KQ_IM_WPersonInfo::setMultiChatInfo(const QString& chatId)
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (chatId.isEmpty() || !im)
        return;
    m_chat = im->getUnifiedChat(chatId);
    if (!m_chat)
        return;
    m_fullName = m_chat->getName() + QLatin1Char('(') + QString::number(m_chat->getMembers().size()) + tr("人)");
    // The caption is cut here to a fixed 220 pixels; showName gets the whole name and cuts it to
    // the label's real room.
    g_imWindowCaption = elideName(m_fullName, 220);
    showName(m_fullName);
    updateNameToolTip();
}

// Expects m_groupId to hold groupId already, because the slot called at the end compares the two.
// An unknown group leaves the header as it was.
void KQ_IM_WPersonInfo::setGroupInfo(const QString& groupId)
{
    const XS_GroupServiceSP groups = XS_GroupFactory::getService();
    if (!groups)
        return;
    m_group = groups->getGroup(groupId);
    if (!m_group)
        return;
    connect(groups.data(), &XS_GroupService::sigGroupChanged, this, &KQ_IM_WPersonInfo::slotGroupChanged, Qt::UniqueConnection);
    // Nothing has changed yet, so the slot is called by hand for the first fill; 1 is the one
    // modify type it accepts.
    slotGroupChanged(groupId, 1);
}

void KQ_IM_WPersonInfo::slotGroupChanged(QString strGroupId, ZELQ_INT iModifyType)
{
    // The signal comes from the service and not from one group, so other groups' ids have to be
    // dropped here.
    if (iModifyType != 1 || strGroupId != m_groupId || !m_group)
        return;
    const XS_GroupInfo info = m_group->getInfo();
    m_fullName = info.name;
    g_imWindowCaption = stripTelPrefix(elideName(m_fullName, 220));
    showName(stripTelPrefix(m_fullName));
    updateNameToolTip();
    // The announcement comes from the group's owner: escaped.
    m_imPersonWrite->setToolTip(info.announcement.isEmpty() ? QString()
                                                            : QStringLiteral("<p>") + htmlEscape(info.announcement) + QStringLiteral("</p>"));
}

// Turns m_status into the STATUS property: 0 online, 1 busy, 2 away, anything else offline. A lost
// connection overrides it without changing m_status, so the real status can come back later.
void KQ_IM_WPersonInfo::updateStatusIcon()
{
    const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance();
    QString status = QStringLiteral("offline");
    if (!(global && global->isDisconnected())) {
        switch (m_status) {
        case 0:
            status = QStringLiteral("online");
            break;
        case 1:
            status = QStringLiteral("busy");
            break;
        case 2:
            status = QStringLiteral("away");
            break;
        default:
            break;
        }
    }
    m_imicon->setProperty("STATUS", status);
    // Qt does not evaluate a style sheet's property selectors again when a dynamic property
    // changes; the widget has to be polished anew.
    repolishWidget(this);
}

// Called by the presence signal and directly by setAccountInfo. Chats other than single ones
// ignore it, so their avatar and signature line stay untouched.
void KQ_IM_WPersonInfo::slotPresInfoChanged(XS_PresData presData)
{
    if (m_chatKind != EN_CHAT_KIND_SINGLE)
        return;
    m_status = presData.status;
    updateStatusIcon();
    // The colleague writes the signature: drawn without the controls that would turn it around.
    const QString signature = KQ_Platform_PlainText::oneLine(presData.signature);
    m_imPersonWrite->setFullText(signature);
    if (!signature.isEmpty())
        m_imPersonWrite->setToolTip(QStringLiteral("<p>") + htmlEscape(signature) + QStringLiteral("</p>"));
    QPixmap avatar;
    // The picture from the presence data wins, but only if it really loads; otherwise the choice
    // falls back to accountAvatarPath or the card picture.
    if (!presData.avatarPath.isEmpty() && avatar.load(presData.avatarPath)) {
        m_imHeadPicture->setPixmap(makeRoundPixmap(avatar));
        return;
    }
    showAvatar(presData.uri.isEmpty() ? kCardAvatar : accountAvatarPath(presData.uri), true);
}

void KQ_IM_WPersonInfo::slotContactInfoChanged(XS_ContactData stContactInfo)
{
    m_contactData = stContactInfo;
    // A change without a name updates the stored data but keeps the name on the label.
    if (!stContactInfo.name.isEmpty())
        showName(stripTelPrefix(stContactInfo.name));
}

// Only the mark is changed. m_status keeps its value, from which slotAgainConnected restores the
// mark once the connection is back.
void KQ_IM_WPersonInfo::slotNetDisconnected()
{
    if (firstBundleNumber(m_contactData).isEmpty())
        return;
    m_imicon->setProperty("STATUS", QStringLiteral("offline"));
    repolishWidget(this);
}

void KQ_IM_WPersonInfo::slotAgainConnected()
{
    if (!firstBundleNumber(m_contactData).isEmpty())
        updateStatusIcon();
}

void KQ_IM_WPersonInfo::slotSetPersonsInfo(QString dwChatId)
{
    setMultiChatInfo(dwChatId);
}

void KQ_IM_WPersonInfo::slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo)
{
    // The service's signal can concern any account, so an answer for another one must not rename
    // this header.
    if (strServiceNum != m_account)
        return;
    const QString caption = contactServiceFormat(strServiceNum, strContactInfo.name);
    m_fullName = stripTelPrefix(caption);
    showName(m_fullName);
    g_imWindowCaption = caption;
}

// Opens the details of the group or the person; a multi chat has none. The argument is unused,
// which lets mousePressEvent call this with an empty string. The targets are invoked by name, so
// renaming them breaks this at run time and not at compile time.
void KQ_IM_WPersonInfo::slotLinkActivated(QString)
{
    if (m_chatKind == EN_CHAT_KIND_GROUP && !m_groupId.isEmpty()) {
        if (const QSharedPointer<QObject> group = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Group")))
            QMetaObject::invokeMethod(group.data(), "slotShowGroupDetail", Qt::DirectConnection, Q_ARG(QString, m_groupId));
    } else if (m_chatKind == EN_CHAT_KIND_SINGLE && !m_account.isEmpty()) {
        if (const QSharedPointer<KQ_IM> im = KQ_IM::getInstance())
            QMetaObject::invokeMethod(im.data(), "sigShowMyInfo", Qt::DirectConnection, Q_ARG(QString, m_account));
    }
}

void KQ_IM_WPersonInfo::slotComposing(ZELQ_BOOL ok)
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    // A "stopped typing" notice is ignored: the indicator runs out by itself.
    if (!ok || !state || state->chatKind != EN_CHAT_KIND_SINGLE)
        return;
    m_typingTimer.stop();
    // Each notice starts the five seconds anew: with notices at 0 and 3 seconds the indicator
    // stays until second 8.
    m_typingTimer.start(5000);
    m_inputStatus->show();
    m_typingMovie->start();
}

// Takes the typing indicator away when the timer runs out. A header without a control state is
// cleaned up as well.
void KQ_IM_WPersonInfo::slotUpdateCaption()
{
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    if (state && state->chatKind != EN_CHAT_KIND_SINGLE)
        return;
    m_typingMovie->stop();
    m_inputStatus->hide();
}

void KQ_IM_WPersonInfo::resizeEvent(QResizeEvent* event)
{
    // The name is cut again from its uncut text, so it grows back when the header widens.
    if (event->size() != event->oldSize())
        showName(nameToShow());
    QWidget::resizeEvent(event);
}

QByteArray KQ_IM_WPersonInfo::dragPayload(const QString& text)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // The stream version is pinned so that the bytes do not depend on the Qt in use; a reader has
    // to set the same version. "ab" becomes a four-byte length of 4 followed by two UTF-16 units,
    // 8 bytes in all.
    out.setVersion(QDataStream::Qt_4_8);
    out << text;
    return payload;
}

// Runs the whole drag and returns the action it ended with; exec does not return before the drop
// or the cancel. The payload carries the key of the nearest chat window above, or a null string if
// there is none.
Qt::DropAction KQ_IM_WPersonInfo::dragAvatar(QPoint pressPos)
{
    const QPixmap pixmap = m_imHeadPicture->pixmap();
    KQ_IM_WIMWidget* chatWindow = nullptr;
    for (QObject* p = parent(); p && !chatWindow; p = p->parent())
        chatWindow = qobject_cast<KQ_IM_WIMWidget*>(p);
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("KQ_IM_DRAG_MARK"), dragPayload(chatWindow ? chatWindow->widgetKey() : QString()));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, so it is not deleted here.
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    // Moves the press from header to avatar coordinates: a press at (40, 30) with the avatar at
    // (13, 13) gives (27, 17), which keeps the picture under the cursor where it was grabbed.
    drag->setHotSpot(pressPos - m_imHeadPicture->pos());
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    if (result == Qt::MoveAction)
        m_imHeadPicture->setPixmap(pixmap);
    return result;
}

void KQ_IM_WPersonInfo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        KQ_Common_QssWidget::mousePressEvent(event);
        return;
    }
    const QSharedPointer<KQ_IM_ControlState> state = controlState();
    const QPoint at = event->position().toPoint();
    // Both tests are needed: over the avatar childAt may return the typing indicator or the
    // presence mark lying on it, and then the avatar's geometry still recognises the press.
    if (childAt(at) != m_imHeadPicture && !m_imHeadPicture->geometry().contains(at)) {
        KQ_Common_QssWidget::mousePressEvent(event);
        return;
    }
    if (state && state->merged) {
        // In the container the avatar is only a button.
        slotLinkActivated(QString());
        KQ_Common_QssWidget::mousePressEvent(event);
        return;
    }
    // A press that ends where it began, on the avatar, was a click.
    if (dragAvatar(at) != Qt::MoveAction && m_imHeadPicture->geometry().contains(mapFromGlobal(QCursor::pos())))
        slotLinkActivated(QString());
}
