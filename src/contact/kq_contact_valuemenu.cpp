/*
 * Makes menu entries that carry an int as a property and turns a click on one into a signal with
 * that int. makeValueAction stores the value and connects the entry to slotActionClicked, which
 * reads it back from the sender. Making an entry does not show it: addActions has to follow, as
 * addMediaEntries does for its six.
 */
#include "kq_contact_valuemenu.h"

#include "kq_common_action.h"
#include "kq_model_uisetting.h"

#include <QIcon>
#include <QVariant>

namespace {
const char* const ActionValue = "actionValue";
}

KQ_Contact_ValueMenu::KQ_Contact_ValueMenu(QWidget* parent)
    : KQ_Common_Menu(parent)
{
}

KQ_Contact_ValueMenu::~KQ_Contact_ValueMenu() = default;

KQ_Common_Action* KQ_Contact_ValueMenu::actionOfValue(int value) const
{
    for (KQ_Common_Action* action : findChildren<KQ_Common_Action*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QVariant stored = action->property(ActionValue);
        // An action without the property gives an invalid QVariant whose toInt() is 0, so without
        // isValid() it would pass for value 0. Of entries with the same value, the first child
        // found wins.
        if (stored.isValid() && stored.toInt() == value)
            return action;
    }
    return nullptr;
}

void KQ_Contact_ValueMenu::setLiteralText(KQ_Common_Action* action, const QString& text)
{
    action->setText(text);
    QString shown = action->text();
    // QAction's own setText is called by its qualified name, which leaves the text kept by
    // KQ_Common_Action alone; the menu draws "A && B" as "A & B".
    action->QAction::setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

bool KQ_Contact_ValueMenu::isRcsEdition()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    return setting && setting->isRcsVersion();
}

KQ_Common_Action* KQ_Contact_ValueMenu::makeValueAction(const char* objectName, int value, const QString& icon)
{
    auto* action = new KQ_Common_Action(this);
    action->setObjectName(QLatin1String(objectName));
    action->setProperty(ActionValue, value);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    connect(action, &QAction::triggered, this, &KQ_Contact_ValueMenu::slotActionClicked);
    return action;
}

KQ_Contact_ValueMenu::MediaEntries KQ_Contact_ValueMenu::addMediaEntries(int first)
{
    const QString icons = QStringLiteral(":/image/global/global-rightkey-");
    // Filled by position, so the order here must be that of the struct's members. With first = 20,
    // chat gets 20 and e-mail 25.
    const MediaEntries entries{
        makeValueAction("m_sendMsg", first, icons + QStringLiteral("chat.png")),
        makeValueAction("m_sendCall", first + 1, icons + QStringLiteral("calls.png")),
        makeValueAction("m_videoCall", first + 2, icons + QStringLiteral("video.png")),
        makeValueAction("m_dataShare", first + 3, icons + QStringLiteral("share.png")),
        makeValueAction("m_sendSms", first + 4, icons + QStringLiteral("sms.png")),
        makeValueAction("m_sendEmail", first + 5, icons + QStringLiteral("mail.png")),
    };
    addActions({entries.sendMsg, entries.sendCall, entries.videoCall, entries.dataShare, entries.sendSms, entries.sendEmail});
    retranslateMediaEntries(entries);
    return entries;
}

void KQ_Contact_ValueMenu::retranslateMediaEntries(const MediaEntries& entries)
{
    entries.sendMsg->setText(tr("发起即时消息"));
    entries.sendCall->setText(tr("发起呼叫"));
    entries.videoCall->setText(tr("发起视频呼叫"));
    entries.dataShare->setText(tr("发起数据共享"));
    entries.sendSms->setText(tr("发送短信"));
    entries.sendEmail->setText(tr("发送邮件"));
}

void KQ_Contact_ValueMenu::slotActionClicked()
{
    // sender() is null when the slot is called directly and not by a signal.
    const QAction* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    emit sigActionTriggered(action->property(ActionValue).toInt());
}
