/*
 * Shows a notice about one person and lets the user add them as a contact. The constructor gathers
 * presence, contact record and friend state, then builds and fills the widgets and starts a 30 s
 * timer that closes the box. A later answer from the contact service replaces the record and the
 * person line if it carries the box's number. The add button emits sigAddContact with the record
 * and a group name; the box itself adds nothing. The pointer coming in stops the timer, and its
 * leaving starts the full 30 s again.
 */
#include "kq_contact_waddfriendbox.h"

#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_common_selectgroupdialog.h"
#include "kq_common_wtitlebar.h"
#include "kq_model_uisetting.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

KQ_Contact_WAddFriendBox::KQ_Contact_WAddFriendBox(QString serviceNumber, QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_serviceNumber(serviceNumber)
{
    setObjectName(QStringLiteral("KQ_Contact_WAddFriendBox"));
    // A white notice whose margins are its own room inside its edge, not a shadow: a translucent
    // one loses them, edge and all, where no compositor runs.
    setAttribute(Qt::WA_TranslucentBackground, false);
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    // Without either service the box stays without widgets and timer, which is why
    // updatePersonInfo, enterEvent and leaveEvent test their pointers for null.
    if (!contacts || !presence)
        return;
    if (const XS_PresContactPresenceSP person = presence->getPresence(serviceNumber))
        m_presData = person->getData();
    contacts->getContactInfo(serviceNumber, m_contactData);
    connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Contact_WAddFriendBox::slotContactInfoGetRst);
    KQ_Common_Icon icon;
    m_defaultAvatar = KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(m_contactData.uri), 1);
    // Set before initUi, which reads it to hide the add button for a person already in the
    // contacts.
    m_isFriend = contacts->findContactId(serviceNumber) != ZELQ_INVALID_ID;
    applyQssFile(QStringLiteral(":/qss/kq_contact_waddfriendbox.qss"), this);
    initUi();
    retranslateUi();
    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    m_closeTimer->start(30000);
    // Comes after retranslateUi, which puts the whole line into the label; this call cuts it to
    // the label's width.
    updatePersonInfo();
}

KQ_Contact_WAddFriendBox::~KQ_Contact_WAddFriendBox() = default;

XS_ContactData KQ_Contact_WAddFriendBox::contactData() const
{
    return m_contactData;
}

void KQ_Contact_WAddFriendBox::initUi()
{
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        // Names and numbers come from outside: as plain text, markup in them is shown and not
        // interpreted.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_titlebar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::CloseButton, 1);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    m_headPicLab = label("m_headPicLab");
    m_headPicLab->setScaledContents(true);
    m_lineLab = label("m_lineLab");
    m_personInfoLab = label("m_personInfoLab");
    m_textLab = label("m_textLab");
    m_knowBtn = button("m_knowBtn");
    m_addFriendBtn = button("m_addFriendBtn");
    m_addFriendBtn->setVisible(!m_isFriend);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_personInfoLab);
    column->addWidget(m_textLab);
    auto* personRow = new QHBoxLayout;
    personRow->setContentsMargins(0, 0, 0, 0);
    personRow->setSpacing(0);
    personRow->addWidget(m_headPicLab);
    personRow->addSpacing(10);
    personRow->addLayout(column, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 5, 0, 5);
    buttonRow->setSpacing(4);
    buttonRow->addStretch();
    buttonRow->addWidget(m_knowBtn);
    buttonRow->addWidget(m_addFriendBtn);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->setSpacing(0);
    body->addLayout(personRow);
    body->addSpacing(5);
    body->addWidget(m_lineLab);
    body->addLayout(buttonRow);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(0);
    outer->addSpacing(2);
    outer->addWidget(m_titlebar);
    outer->addLayout(body);

    // The status mark is in no layout: it keeps its fixed place, x 67 to 75 and y 38 to 46, and is
    // raised so that no sibling made before covers it.
    m_isInLineLab = label("m_isInLineLab");
    applyQssFile(QStringLiteral(":/qss/kq_contact_contactstatus.qss"), m_isInLineLab);
    m_isInLineLab->setGeometry(67, 38, 9, 9);
    m_isInLineLab->raise();

    connect(m_titlebar, &KQ_Common_WTitleBar::sigClose, this, &QWidget::close);
    connect(m_knowBtn, &QPushButton::clicked, this, &KQ_Contact_WAddFriendBox::slotBtnClicked);
    connect(m_addFriendBtn, &QPushButton::clicked, this, &KQ_Contact_WAddFriendBox::slotBtnClicked);
}

QString KQ_Contact_WAddFriendBox::personLine() const
{
    return QStringLiteral("%1 %2").arg(contactServiceFormat(m_contactData.number, m_contactData.name),
                                       m_contactData.serviceNumber);
}

void KQ_Contact_WAddFriendBox::retranslateUi()
{
    m_textLab->setText(tr("已经加你为联系人"));
    m_knowBtn->setText(tr("我知道了"));
    m_addFriendBtn->setText(tr("加为联系人"));
    const QString line = personLine();
    m_personInfoLab->setText(line);
    // A tooltip guesses its format from the text: the p tag makes it rich text, which can wrap,
    // and the escaping keeps markup in the name from being interpreted.
    m_personInfoLab->setToolTip(QStringLiteral("<p>") + htmlEscape(line) + QStringLiteral("</p>"));
    QPixmap picture;
    if (picture.load(m_presData.avatarPath))
        m_headPicLab->setPixmap(makeRoundPixmap(picture));
    else
        m_headPicLab->setPixmap(QPixmap(m_defaultAvatar));
    setStatus(m_presData.status);
}

void KQ_Contact_WAddFriendBox::setStatus(int status)
{
    static const char* const names[] = {"online", "busy", "away"};
    // 0, 1 and 2 index the names; other values, such as 4 or -1, give offline, and the range test
    // keeps the index inside the array.
    m_isInLineLab->setProperty("STATUS", QLatin1String(status >= 0 && status <= 2 ? names[status] : "offline"));
    // Qt does not match a style sheet's property selectors again when a dynamic property changes,
    // so the label is polished anew for the new STATUS to show.
    repolishWidget(m_isInLineLab);
}

void KQ_Contact_WAddFriendBox::updatePersonInfo()
{
    if (!m_personInfoLab)
        return;
    const QString line = personLine();
    m_personInfoLab->setText(m_personInfoLab->fontMetrics().elidedText(line, Qt::ElideRight, m_personInfoLab->width()));
    m_personInfoLab->setToolTip(QStringLiteral("<p>") + htmlEscape(line) + QStringLiteral("</p>"));
}

void KQ_Contact_WAddFriendBox::slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo)
{
    // Matched with the number the box was made for: the record may still be empty here.
    if (strServiceNum != m_serviceNumber)
        return;
    // The new record is also what the add button sends from now on; avatar and status stay as they
    // were.
    m_contactData = strContactInfo;
    updatePersonInfo();
}

void KQ_Contact_WAddFriendBox::slotBtnClicked()
{
    if (sender() != m_addFriendBtn) {
        close();
        return;
    }
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    // Asked again, since m_isFriend dates from the constructor and the person may have been added
    // while the box was open.
    if (service->findContactId(m_serviceNumber) != ZELQ_INVALID_ID) {
        qDebug() << "KQ_Contact_WAddFriendBox::slotBtnClicked" << "already is friend!";
        close();
        return;
    }
    // A record still empty (no answer yet) is asked for again with the number given.
    if (m_contactData.number.isEmpty() && m_contactData.serviceNumber.isEmpty())
        service->getContactInfo(m_serviceNumber, m_contactData);
    const QStringList groups = service->getGroupNames();
    // Without groups there is nothing to choose: the contact goes out at once with an empty group
    // name.
    if (groups.isEmpty()) {
        emit sigAddContact(m_contactData, QString());
    } else {
        auto* dialog = new KQ_Common_SelectGroupDialog(settingBorderWidth(), groups);
        // Only a result of 1 sends the contact; any other sends nothing, and the box still closes
        // below.
        if (dialog->exec() == 1)
            emit sigAddContact(m_contactData, dialog->currentText());
        delete dialog;
    }
    close();
}

void KQ_Contact_WAddFriendBox::enterEvent(QEnterEvent* event)
{
    if (m_closeTimer)
        m_closeTimer->stop();
    KQ_Common_QssWindow::enterEvent(event);
}

void KQ_Contact_WAddFriendBox::leaveEvent(QEvent* event)
{
    if (m_closeTimer)
        m_closeTimer->start(30000);
    KQ_Common_QssWindow::leaveEvent(event);
}
