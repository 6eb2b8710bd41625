#include "kq_im_draplistitem.h"

#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_wspacer.h"
#include "kq_model_uiglobalstate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDragItemSheet = QStringLiteral(":/qss/kq_im_draplistitem.qss");

} // namespace

KQ_IM_DrapListItem::KQ_IM_DrapListItem(dragItemInfo info, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_info(std::move(info))
{
    setObjectName(QStringLiteral("KQ_IM_DrapListItem"));
    setStyleSheet(readTextFile(kDragItemSheet));
    initUi();
    if (const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance()) {
        connect(global.data(), &KQ_Model_UIGlobalState::sigNetDisconnected, this, &KQ_IM_DrapListItem::slotNetDisconnected);
        connect(global.data(), &KQ_Model_UIGlobalState::sigAgainConnected, this, &KQ_IM_DrapListItem::slotAgainConnected);
    }
}

KQ_IM_DrapListItem::~KQ_IM_DrapListItem() = default;

QString KQ_IM_DrapListItem::shortName(const QString& text)
{
    return text.size() <= 8 ? text : text.left(8) + QStringLiteral("...");
}

void KQ_IM_DrapListItem::initUi()
{
    m_titlePngLab = new QLabel(this);
    m_titlePngLab->setObjectName(QStringLiteral("m_titlePngLab"));
    m_titleNameLab = new QLabel(this);
    m_titleNameLab->setObjectName(QStringLiteral("m_titleNameLab"));
    m_titleNameLab->setTextFormat(Qt::PlainText);
    m_titleStatusLab = new QLabel(this);
    m_titleStatusLab->setObjectName(QStringLiteral("m_titleStatusLab"));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    m_btnClose->hide();
    m_btnUnReadMsg = new QLabel(this);
    m_btnUnReadMsg->setObjectName(QStringLiteral("m_btnUnReadMsg"));
    m_btnUnReadMsg->hide();
    m_btnSpacerClose = new KQ_Common_WSpacer(this);
    m_btnSpacerClose->setObjectName(QStringLiteral("m_btnSpacerClose"));
    m_btnSpacerMsg = new KQ_Common_WSpacer(this);
    m_btnSpacerMsg->setObjectName(QStringLiteral("m_btnSpacerMsg"));

    m_entryLayout = new QHBoxLayout(this);
    m_entryLayout->setContentsMargins(0, 0, 0, 0);
    m_entryLayout->setSpacing(0);
    m_rightColumn = new QVBoxLayout;
    m_rightColumn->setContentsMargins(0, 0, 0, 0);
    m_rightColumn->setSpacing(0);
    m_entryLayout->addSpacing(8);
    m_entryLayout->addWidget(m_titlePngLab);
    m_entryLayout->addSpacing(6);
    m_entryLayout->addWidget(m_titleNameLab);
    m_entryLayout->addSpacing(5);
    m_entryLayout->addLayout(m_rightColumn);
    m_entryLayout->addSpacing(5);
    m_rightColumn->addSpacing(5);
    m_rightColumn->addWidget(m_btnSpacerClose);
    m_rightColumn->addWidget(m_btnClose);
    m_rightColumn->addSpacing(5);
    m_rightColumn->addWidget(m_btnSpacerMsg);
    m_rightColumn->addWidget(m_btnUnReadMsg);
    m_rightColumn->addSpacing(19);
    m_titleStatusLab->move(39, 4);
    m_titleStatusLab->hide();
    fillItem();
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_IM_DrapListItem::slotBtnCloseClicked);
}

void KQ_IM_DrapListItem::setName(const QString& text)
{
    m_titleNameLab->setText(shortName(text));
    // The whole name, from another user: escaped.
    m_titleNameLab->setToolTip(htmlToolTip(text));
}

void KQ_IM_DrapListItem::setAvatar(const QString& path, bool scaled)
{
    QPixmap picture(path);
    if (picture.isNull())
        return;
    m_titlePngLab->setPixmap(scaled ? picture.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation) : picture);
}

void KQ_IM_DrapListItem::fillItem()
{
    switch (m_info.chatKind) {
    case 1:
        setName(m_info.displayName);
        setAvatar(QStringLiteral(":/image/global/global-avatar-sms-32.png"), false);
        return;
    case 2:
        setName(m_info.displayName);
        setAvatar(QStringLiteral(":/image/global/global-avatar-group-32.png"), false);
        return;
    case 0:
        break;
    default:
        return;
    }
    XS_ContactData record;
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (contacts) {
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_IM_DrapListItem::slotContactInfoGetRst,
                Qt::UniqueConnection);
        if (!m_info.serviceNum.isEmpty()) {
            contacts->getContactInfo(m_info.serviceNum, record);
        } else if (!m_info.peerNumber.isEmpty()) {
            const ZELQ_ULONG id = contacts->findContactIdByNumber(m_info.peerNumber);
            if (const XS_ContactSP contact = id == ZELQ_INVALID_ID ? XS_ContactSP() : contacts->getContact(id)) {
                contact->getData(record);
            } else {
                // Someone of the directory reached by number only: named as the chat's header names them.
                XS_ContactData known;
                contacts->getContactInfo(m_info.peerNumber, known);
                if (!known.name.isEmpty())
                    record = known;
            }
        }
    }
    if (!record.number.isEmpty() || m_info.serviceNum.contains(QLatin1String("tel:"))) {
        KQ_Common_Icon icon;
        setAvatar(KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(record.uri), 1), false);
    } else if (!record.photoPath.isEmpty()) {
        QPixmap photo(record.photoPath);
        if (!photo.isNull())
            m_titlePngLab->setPixmap(makeRoundPixmap(photo.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    } else {
        setAvatar(QStringLiteral(":/image/global/global-avatar-userdefined-32.png"), false);
    }
    if (!record.name.isEmpty()) {
        setName(record.name);
        if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService()) {
            m_presence = presence->getPresence(record.number);
            if (m_presence) {
                connect(m_presence.data(), &XS_PresContactPresence::sigPresInfoChanged, this, &KQ_IM_DrapListItem::slotPresInfoChanged);
                slotPresInfoChanged(m_presence->getData());
                setName(contactServiceFormat(m_info.serviceNum, record.name));
            }
        }
    } else if (!m_info.serviceNum.isEmpty()) {
        QString text = contactServiceFormat(m_info.serviceNum, m_info.displayName);
        if (text.contains(QLatin1String("tel:")))
            text = text.mid(4);
        setName(text);
    } else {
        setName(m_info.displayName);
    }
    m_titleStatusLab->show();
}

void KQ_IM_DrapListItem::statusChanged(ZELQ_ULONG dwStatus)
{
    const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance();
    const ZELQ_ULONG status = global && global->isDisconnected() ? 4 : dwStatus;
    QString text = QStringLiteral("offline");
    if (status == 0)
        text = QStringLiteral("online");
    else if (status == 1)
        text = QStringLiteral("busy");
    else if (status == 2)
        text = QStringLiteral("away");
    m_titleStatusLab->setProperty("STATUS", text);
    setStyleSheet(readTextFile(kDragItemSheet));
}

void KQ_IM_DrapListItem::slotPresInfoChanged(XS_PresData presData)
{
    if (m_info.chatKind != 0)
        return;
    statusChanged(ZELQ_ULONG(presData.status));
    QPixmap avatar;
    if (!presData.avatarPath.isEmpty() && avatar.load(presData.avatarPath))
        m_titlePngLab->setPixmap(makeRoundPixmap(avatar.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void KQ_IM_DrapListItem::slotNetDisconnected()
{
    if (m_info.chatKind == 0 && m_presence)
        statusChanged(4);
}

void KQ_IM_DrapListItem::slotAgainConnected()
{
    if (m_presence)
        statusChanged(ZELQ_ULONG(m_presence->getData().status));
}

void KQ_IM_DrapListItem::slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo)
{
    if (strServiceNum == m_info.serviceNum)
        setName(contactServiceFormat(m_info.serviceNum, strContactInfo.name));
}

void KQ_IM_DrapListItem::updateItem(bool selected)
{
    const QString look = selected ? QStringLiteral("selected") : QStringLiteral("normal");
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_titleNameLab), static_cast<QWidget*>(m_btnClose)})
        w->setProperty("STATUS", look);
    if (selected) {
        m_btnSpacerMsg->show();
        m_btnUnReadMsg->hide();
        if (m_info.chatKind == 1)
            setAvatar(QStringLiteral(":/image/global/global-avatar-sms-32w.png"), true);
        else if (m_info.chatKind == 2)
            setAvatar(QStringLiteral(":/image/global/global-avatar-group-32w.png"), true);
    } else if (m_info.chatKind == 1) {
        setAvatar(QStringLiteral(":/image/global/global-avatar-sms-32.png"), false);
    } else if (m_info.chatKind == 2) {
        setAvatar(QStringLiteral(":/image/global/global-avatar-group-32.png"), false);
    }
    repolishWidget(this);
}

void KQ_IM_DrapListItem::showUnreadMark()
{
    m_btnUnReadMsg->show();
    m_btnSpacerMsg->hide();
}

void KQ_IM_DrapListItem::showTemporaryGroup()
{
    m_info.chatKind = 1;
    m_info.displayName = tr("临时群组");
    m_titleNameLab->setText(m_info.displayName);
    m_titleNameLab->setToolTip(m_info.displayName);
    setAvatar(QStringLiteral(":/image/global/global-avatar-sms-32w.png"), false);
    m_titleStatusLab->hide();
}

void KQ_IM_DrapListItem::slotBtnCloseClicked()
{
    emit closeListItem(m_info.pageIndex);
}

void KQ_IM_DrapListItem::mousePressEvent(QMouseEvent* event)
{
    // A right press neither selects nor drags.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_IM_DrapListItem::enterEvent(QEnterEvent* event)
{
    m_btnClose->show();
    m_btnSpacerClose->hide();
    KQ_Common_QssWidget::enterEvent(event);
}

void KQ_IM_DrapListItem::leaveEvent(QEvent* event)
{
    m_btnClose->hide();
    m_btnSpacerClose->show();
    KQ_Common_QssWidget::leaveEvent(event);
}
