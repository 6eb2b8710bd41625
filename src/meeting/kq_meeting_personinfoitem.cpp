/*
 * Builds and updates one participant row. The constructor only creates and connects the widgets.
 * dataIsChanged then copies the member behind the index into the row's fields, finds out whether
 * it is the user's own entry, picks the avatar, starts the presence watch and writes the labels.
 * Later presence changes and contact answers arrive as signals and refresh the dot or the labels
 * without reading the model again. Clicks do not change the model either: slotDelContact and
 * slotSetAdmin only emit the member's number. m_isOwnEntry and m_editable decide whether the
 * pointer brings up the buttons.
 */
#include "kq_meeting_personinfoitem.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_wspacer.h"
#include "kq_model_meetingmemberitemdata.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Gives null when the index yields no item data or data of another class, because the cast checks
// the object's real type. Callers test the result before using it.
QSharedPointer<KQ_Model_MeetingMemberItemData> memberOf(const QModelIndex& index)
{
    return qSharedPointerObjectCast<KQ_Model_MeetingMemberItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
}

} // namespace

KQ_Meeting_PersonInfoItem::KQ_Meeting_PersonInfoItem(QModelIndex index)
    : KQ_Common_AbstractItemWidget(nullptr)
    , m_rowIndex(index)
{
    // Connected once, to the member that the index has at construction. dataIsChanged does not
    // renew this connection, so slotAdminChange fits the row only as long as the row stays with
    // the same member.
    if (const auto member = memberOf(index))
        connect(member.data(), &KQ_Model_MeetingMemberItemData::sigAdminChange, this, &KQ_Meeting_PersonInfoItem::slotAdminChange);

    m_meetingAdmin = new QPushButton(this);
    m_meetingAdmin->setObjectName(QStringLiteral("m_meetingAdmin"));
    // The checked state is the row's own record that this member is the chair: showHoverButtons
    // and leaveEvent read it to decide whether the button may come and go with the pointer.
    m_meetingAdmin->setCheckable(true);
    m_meetingAdmin->setToolTip(tr("设为主席"));
    m_spacerAdmin = new KQ_Common_WSpacer(this);
    m_spacerAdmin->setObjectName(QStringLiteral("m_spacerAdmin"));
    m_contactPic = new QLabel(this);
    m_contactPic->setObjectName(QStringLiteral("m_contactPic"));
    m_contactStatus = new QLabel(this);
    m_contactStatus->setObjectName(QStringLiteral("m_contactStatus"));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("m_name"));
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A name that looks like HTML is shown as typed; the label's default format would detect and
    // render it as rich text.
    m_name->setTextFormat(Qt::PlainText);
    m_account = new QLabel(this);
    m_account->setObjectName(QStringLiteral("m_account"));
    m_account->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_account->setTextFormat(Qt::PlainText);
    m_delContact = new QPushButton(this);
    m_delContact->setObjectName(QStringLiteral("m_delContact"));
    m_delContact->hide();
    m_spacerDel = new KQ_Common_WSpacer(this);
    m_spacerDel->setObjectName(QStringLiteral("m_spacerDel"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(11, 0, 10, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft);
    layout->addWidget(m_meetingAdmin);
    layout->addWidget(m_spacerAdmin);
    layout->addSpacing(6);
    layout->addWidget(m_contactPic);
    layout->addSpacing(8);
    layout->addWidget(m_contactStatus);
    layout->addSpacing(6);
    layout->addWidget(m_name);
    layout->addWidget(m_account);
    layout->addSpacing(5);
    layout->addWidget(m_delContact);
    layout->addWidget(m_spacerDel);

    connect(m_delContact, &QPushButton::clicked, this, &KQ_Meeting_PersonInfoItem::slotDelContact);
    connect(m_meetingAdmin, &QPushButton::clicked, this, &KQ_Meeting_PersonInfoItem::slotSetAdmin);
    setObjectName(QStringLiteral("KQ_Meeting_PersonInfoItem"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_meeting_personinfoitem.qss")));
}

KQ_Meeting_PersonInfoItem::~KQ_Meeting_PersonInfoItem() = default;

void KQ_Meeting_PersonInfoItem::dataIsChanged(QModelIndex index)
{
    // A plain QModelIndex does not follow later changes of the model's rows, so the newest one is
    // kept for slotSetAdmin.
    m_rowIndex = index;
    const auto member = memberOf(index);
    // Without a member the row keeps the texts, avatar and buttons it had before.
    if (!member) {
        qDebug() << "KQ_Meeting_PersonInfoItem::dataIsChanged" << "serviceData isNULL";
        return;
    }
    m_memberName = member->displayName();
    m_memberServiceNumber = member->serviceNumber();
    m_requestNumber = member->account();
    m_memberNumber = m_requestNumber;
    // For example "a@b" becomes "sip:a@b", while "1001" and "sip:a@b" stay as they are.
    if (!m_memberNumber.contains(QLatin1Char(':')) && m_memberNumber.contains(QLatin1Char('@')))
        m_memberNumber = QStringLiteral("sip:") + m_memberNumber;
    m_accountText = member->contactText();

    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    XS_ContactData person;
    if (contacts) {
        XS_ContactData own;
        contacts->getMyContactData(own);
        // The empty test keeps an unknown own number from matching a member whose account is empty
        // too. The comparison uses the account as the model gives it, before "sip:" is added.
        if (!own.number.isEmpty() && own.number == member->account()) {
            m_isOwnEntry = true;
            m_editable = false;
        }
        contacts->getContactInfo(m_memberNumber, person);
    }
    // A name of a single blank counts as missing. Name, service number and second text are then
    // replaced together by the contact data read above, so the row does not mix the two sources.
    if (!m_isOwnEntry && (m_memberName.isEmpty() || m_memberName == QLatin1String(" ")) && contacts) {
        // A later answer of the lookup may name the member too.
        disconnect(contacts.data(), nullptr, this, nullptr);
        // The disconnect before this drops every connection from the contact service to this row,
        // so repeated calls of dataIsChanged leave one connection and one call per answer.
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Meeting_PersonInfoItem::slotContactInfoGetRst);
        m_memberName = person.name;
        m_memberServiceNumber = person.serviceNumber;
        m_accountText = person.jobNumber;
    }

    QString avatar = QStringLiteral(":/image/global/global-avatar-contact-20-01.png");
    if (contacts) {
        KQ_Common_Icon icon;
        avatar = KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(person.uri), 0);
    }
    // Scaled to the size the label has at this moment, without keeping the proportions; a later
    // resize of the label does not scale the picture again.
    m_contactPic->setPixmap(QPixmap(avatar).scaled(m_contactPic->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // Must follow the own-entry test and the building of m_memberNumber, because these two choose
    // which presence is watched.
    watchPresence();

    if (member->isAdmin()) {
        m_meetingAdmin->setChecked(true);
        m_spacerAdmin->hide();
    } else {
        m_meetingAdmin->setChecked(false);
        m_meetingAdmin->hide();
    }
    refreshLabels();
}

void KQ_Meeting_PersonInfoItem::watchPresence()
{
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return;
    // Used when the service gives no presence object. setStatusStyle has no case for 8, so the dot
    // falls to its default, "offline".
    int state = 8;
    if (m_isOwnEntry) {
        m_myPresence = presence->getMyPresence();
        if (m_myPresence) {
            state = m_myPresence->getMyData().status;
            disconnect(m_myPresence.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this, &KQ_Meeting_PersonInfoItem::slotPresMyInfoChanged);
            connect(m_myPresence.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this, &KQ_Meeting_PersonInfoItem::slotPresMyInfoChanged);
        }
    } else {
        m_presence = presence->getPresence(m_memberNumber);
        if (m_presence) {
            state = m_presence->getData().status;
            // dataIsChanged may run many times for one row. Disconnecting first keeps a single
            // connection to this object, so one presence change calls the slot once.
            disconnect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Meeting_PersonInfoItem::slotPresInfoChanged);
            connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_Meeting_PersonInfoItem::slotPresInfoChanged);
        }
    }
    setStatusStyle(state);
}

void KQ_Meeting_PersonInfoItem::setStatusStyle(int state)
{
    QString status;
    switch (state) {
    case 0: status = QStringLiteral("online"); break;
    case 1: status = QStringLiteral("busy"); break;
    case 2: status = QStringLiteral("away"); break;
    default: status = QStringLiteral("offline"); break;
    }
    m_contactStatus->setProperty("STATUS", status);
    // An empty own sheet polishes the label again under the row's sheet.
    m_contactStatus->setStyleSheet(QString());
}

void KQ_Meeting_PersonInfoItem::refreshLabels()
{
    m_shownName = contactServiceFormat(m_memberNumber, m_memberName);
    m_name->setText(m_shownName);
    m_account->setText(m_accountText);
}

void KQ_Meeting_PersonInfoItem::slotPresInfoChanged(XS_PresData data)
{
    setStatusStyle(data.status);
    if (m_shownName.isEmpty())
        refreshLabels();
}

void KQ_Meeting_PersonInfoItem::slotPresMyInfoChanged(XS_PresMyData data)
{
    setStatusStyle(data.status);
}

void KQ_Meeting_PersonInfoItem::slotContactInfoGetRst(QString number, XS_ContactData data)
{
    // The signal carries the number it answers for, so answers about other contacts are dropped
    // here. The match is against the number with "sip:" added, the same one that was passed to
    // getContactInfo.
    if (number != m_memberNumber)
        return;
    m_memberName = data.name;
    m_memberServiceNumber = data.serviceNumber;
    m_accountText = data.jobNumber;
    refreshLabels();
}

void KQ_Meeting_PersonInfoItem::slotEditStatusChange(bool editable)
{
    // Keeps the rule that the own entry is never editable, whatever the list asks for. Buttons
    // already shown are not hidden here; they go when the pointer leaves.
    m_editable = editable && !m_isOwnEntry;
    m_meetingAdmin->setEnabled(editable);
}

void KQ_Meeting_PersonInfoItem::showHoverButtons()
{
    if (!m_editable)
        return;
    if (!m_isOwnEntry) {
        m_delContact->show();
        m_spacerDel->hide();
    }
    // A checked button belongs to the chair and does not depend on hovering, so only the unchecked
    // one is swapped with its spacer.
    if (!m_meetingAdmin->isChecked()) {
        m_meetingAdmin->show();
        m_spacerAdmin->hide();
    }
}

void KQ_Meeting_PersonInfoItem::enterEvent(QEnterEvent* event)
{
    showHoverButtons();
    KQ_Common_AbstractItemWidget::enterEvent(event);
}

void KQ_Meeting_PersonInfoItem::leaveEvent(QEvent* event)
{
    // Undoes showHoverButtons without asking m_editable, so buttons that were brought up before
    // edit mode ended disappear as well. The chair's checked button stays visible.
    m_delContact->hide();
    m_spacerDel->show();
    if (!m_meetingAdmin->isChecked()) {
        m_meetingAdmin->hide();
        m_spacerAdmin->show();
    }
    KQ_Common_AbstractItemWidget::leaveEvent(event);
}

void KQ_Meeting_PersonInfoItem::slotAdminChange(bool admin)
{
    m_meetingAdmin->setVisible(admin);
    m_spacerAdmin->setVisible(!admin);
}

void KQ_Meeting_PersonInfoItem::slotDelContact()
{
    emit sigDelContact(m_requestNumber);
}

void KQ_Meeting_PersonInfoItem::slotSetAdmin()
{
    const auto member = memberOf(m_rowIndex);
    // The chair's own button cannot take the chair away.
    if (member && member->isAdmin()) {
        // A click toggles a checkable button before this slot runs, so the chair's button is
        // already unchecked here and has to be checked again.
        m_meetingAdmin->setChecked(true);
        return;
    }
    emit sigChangAdmin(m_requestNumber);
}
