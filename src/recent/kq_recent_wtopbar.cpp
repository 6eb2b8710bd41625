/*
 * Starts conversations from picked people and offers the list commands of the more-menu. The add
 * button opens a picker; accepting it leads through slotEtpDialogAccept to openChosen, which asks
 * for a one-to-one chat at once or hands names and numbers to startMultiChat. Names serve only for
 * the default subject, numbers are the members, and m_missingNumber carries from one method to the
 * other whether somebody had no number. Finished requests leave as sigShowIM, while menu commands
 * pass through unchanged as sigClickMenu.
 */
#include "kq_recent_wtopbar.h"

#include "immultiparam.h"
#include "kq_common_menu.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_winputgroupname.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_menurecent.h"
#include "kq_model_uisetting.h"
#include "kq_recent.h"
#include "kq_recent_modalrunner.h"
#include "kq_recent_rowactions.h"
#include "xs_im.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

namespace {

// The picker's select layout, as the recent list opens it.
constexpr int PickerMode = 0x100002;

} // namespace

KQ_Recent_WTopBar::KQ_Recent_WTopBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    m_textLabel = new QLabel(tr("最近会话"), this);
    m_textLabel->setObjectName(QStringLiteral("m_textLabel"));
    m_spacer = new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_addButton = new QPushButton(this);
    m_addButton->setObjectName(QStringLiteral("m_addButton"));
    m_addButton->setToolTip(tr("新建会话"));
    m_addButton->setFocusPolicy(Qt::NoFocus);
    m_menuButton = new QPushButton(this);
    m_menuButton->setObjectName(QStringLiteral("m_menuButton"));
    m_menuButton->setToolTip(tr("更多菜单"));
    m_menuButton->setFocusPolicy(Qt::NoFocus);
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_textLabel);
    m_layout->addItem(m_spacer);
    m_layout->addWidget(m_addButton);
    m_layout->addWidget(m_menuButton);
    // Made without a parent, so the destructor has to delete it.
    m_menuRecent = new KQ_MenuRecent(nullptr);

    connect(m_addButton, &QPushButton::clicked, this, &KQ_Recent_WTopBar::slotAddButton);
    connect(m_menuButton, &QPushButton::clicked, this, &KQ_Recent_WTopBar::slotMenuButton);
    connect(m_menuRecent, &KQ_MenuRecent::sig_m_clearDialogListAction, this, &KQ_Recent_WTopBar::sigClickMenu);
    // Chat requests go on through the shared controller's signal of the same name, so this bar
    // needs no link to the chat windows.
    connect(this, &KQ_Recent_WTopBar::sigShowIM, KQ_Recent::getInstance().data(), &KQ_Recent::sigShowIM);
    QMetaObject::connectSlotsByName(this);
    setObjectName(QStringLiteral("KQ_Recent_WTopBar"));
}

KQ_Recent_WTopBar::~KQ_Recent_WTopBar()
{
    delete m_menuRecent;
    // The picker has no parent either. The QPointer is null when the picker is already gone, and
    // deleting null does nothing.
    delete m_etpContact.data();
}

KQ_EtpContact_WEtpContact* KQ_Recent_WTopBar::picker() const
{
    return m_etpContact.data();
}

void KQ_Recent_WTopBar::slotMenuButton()
{
    KQ_Common_Menu* menu = m_menuRecent->menu();
    const int menuWidth = menu->sizeHint().width();
    // The menu first goes 2 pixels right of the button. On an area from 0 to 1920, a start at 1900
    // and a width of 150 would end at 2050, so it moves left and ends 2 pixels before the button.
    QPoint at = m_menuButton->mapToGlobal(QPoint(m_menuButton->width() + 2, 0));
    // To the left of the button when the menu would leave the available area of its screen.
    const QScreen* screen = m_menuButton->screen();
    // Without a screen the rectangle is invalid and the menu stays on the right.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    if (area.isValid() && at.x() + menuWidth > area.x() + area.width())
        at = m_menuButton->mapToGlobal(QPoint(-menuWidth - 2, 0));
    KQ_Recent_ModalRunner::execMenu(menu, at);
}

void KQ_Recent_WTopBar::slotAddButton()
{
    // Each click starts with a fresh picker; the old one goes first, so two are never open from
    // this bar and an earlier choice does not come back.
    delete m_etpContact.data();
    m_etpContact = new KQ_EtpContact_WEtpContact(PickerMode, nullptr);
    connect(m_etpContact.data(), &QDialog::accepted, this, &KQ_Recent_WTopBar::slotEtpDialogAccept);
    m_etpContact->show();
}

void KQ_Recent_WTopBar::slotEtpDialogAccept()
{
    // The pointer turns null by itself if the picker was destroyed in the meantime.
    if (!m_etpContact)
        return;
    QList<KQ_Model_EtpContactData> chosen;
    m_etpContact->slotResultDataList(chosen);
    openChosen(chosen);
}

void KQ_Recent_WTopBar::openChosen(const QList<KQ_Model_EtpContactData>& chosen)
{
    if (chosen.isEmpty())
        return;
    if (chosen.size() == 1) {
        emit sigShowIM(KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_SINGLE, EN_MEDIA_MODE_NONE, chosen.first().contactData.number));
        return;
    }
    // Cleared for each new choice, or a person without a number in an earlier choice would still
    // switch on the stranger tip.
    m_missingNumber = false;
    QStringList names;
    // The user's own name leads the subject but is not added to the members.
    const QString myName = KQ_Model_UISetting::getInstance()->getMyDisplayName();
    if (!myName.isEmpty())
        names.append(myName);
    QStringList members;
    for (const KQ_Model_EtpContactData& entry : chosen) {
        const XS_ContactData& contact = entry.contactData;
        // A person without a number cannot be a member and is left out; only the flag remembers
        // it.
        if (!contact.number.isEmpty())
            members.append(contact.number);
        else
            m_missingNumber = true;
        // Names follow the service number and members the number, so the two lists can differ in
        // length and must not be matched by position.
        if (!contact.serviceNumber.isEmpty())
            names.append(contact.name);
    }
    startMultiChat(names, members);
}

QString KQ_Recent_WTopBar::startMultiChat(const QStringList& names, const QStringList& members)
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return QString();
    const QString tooMany = tr("所选人总数不得大于%1").arg(IMMultiParam::MostMembers);
    // Said before a name is asked for a chat that cannot be made.
    if (members.size() > IMMultiParam::MostMembers) {
        tell(tooMany);
        return QString();
    }
    auto* dialog = new KQ_Common_WInputGroupName(nullptr);
    // The result code does not matter: leaving without a subject still makes the chat.
    KQ_Recent_ModalRunner::execDialog(dialog);
    const QString entered = dialog->text();
    // The text is read before the dialog is deleted.
    const QString subject = entered.isEmpty() ? defaultSubject(names) : entered;
    delete dialog;
    // createTempGroup reports through this variable why it gave no chat: 1 and 2 have messages of
    // their own, other values share the general one.
    int error = 0;
    const XS_ImUnifiedChatSP chat = im->createTempGroup(subject, members, error);
    if (!chat) {
        // Too few of the chosen take instant messages, too many, or the service failed.
        tell(error == 1 ? tr("所选人总数不得小于%1").arg(IMMultiParam::FewestMembers) : error == 2 ? tooMany : tr("创建临时群失败！"));
        return QString();
    }
    const QString chatId = chat->getChatId();
    // A chat without an id cannot be opened by a request, so no signal is sent and the caller gets
    // the empty id.
    if (!chatId.isEmpty()) {
        QSharedPointer<IMParam> param = KQ_Recent_RowActions::chatRequest(EN_CHAT_KIND_MULTI, EN_MEDIA_MODE_NONE, chatId);
        param->showStrangerTip = m_missingNumber;
        emit sigShowIM(param);
    }
    return chatId;
}

void KQ_Recent_WTopBar::tell(const QString& text)
{
    // The box has no parent and is deleted here once execDialog returns; with the cancel button
    // hidden it only informs.
    auto* tips = new KQ_Common_TipsDialog(settingBorderWidth(), text, nullptr);
    tips->hideCancelButton();
    KQ_Recent_ModalRunner::execDialog(tips);
    delete tips;
}

QString KQ_Recent_WTopBar::defaultSubject(const QStringList& names)
{
    // The form below reads the first two names and the last, so it needs more than two: A, B, C
    // gives "A B...C", and an empty list gives an empty subject here.
    if (names.size() <= 2)
        return names.join(QLatin1Char(' '));
    return names.at(0) + QLatin1Char(' ') + names.at(1) + QStringLiteral("...") + names.last();
}
