/*
 * Builds the context menu of a contact group from a block of shared media entries and three
 * actions of its own. Two independent restrictions are then laid over it: an empty group disables
 * entries, and the RCS edition hides them.
 */
#include "kq_contact_wgroupmenu.h"

#include "kq_common_action.h"

KQ_Contact_WGroupMenu::KQ_Contact_WGroupMenu(bool emptyGroup, QWidget* parent)
    : KQ_Contact_ValueMenu(parent)
    , m_emptyGroup(emptyGroup)
{
    setObjectName(QStringLiteral("KQ_Contact_WGroupMenu"));
    initUi();
}

KQ_Contact_WGroupMenu::~KQ_Contact_WGroupMenu() = default;

void KQ_Contact_WGroupMenu::initUi()
{
    const MediaEntries media = addMediaEntries(50);
    m_sendMsg = media.sendMsg;
    m_sendCall = media.sendCall;
    m_videoCall = media.videoCall;
    m_dataShare = media.dataShare;
    m_sendSms = media.sendSms;
    m_sendEmail = media.sendEmail;
    m_rename = makeValueAction("m_rename", 56);
    m_deletegroup = makeValueAction("m_deletegroup", 57);
    m_creategroup = makeValueAction("m_creategroup", 58);
    // Sending SMS to a group has no command.
    m_sendSms->setEnabled(false);
    addSeparator();
    addActions({m_rename, m_deletegroup, m_creategroup});
    retranslateUi();

    // SMS is left out of this list because it was disabled above for groups of either kind.
    if (m_emptyGroup) {
        for (KQ_Common_Action* action : {m_sendMsg, m_sendEmail, m_sendCall, m_videoCall, m_dataShare})
            action->setEnabled(false);
    }
    applyRcsVersion();
}

void KQ_Contact_WGroupMenu::retranslateUi()
{
    retranslateMediaEntries({m_sendMsg, m_sendCall, m_videoCall, m_dataShare, m_sendSms, m_sendEmail});
    m_rename->setText(tr("重命名"));
    m_deletegroup->setText(tr("删除分组"));
    m_creategroup->setText(tr("新建分组"));
}

void KQ_Contact_WGroupMenu::applyRcsVersion()
{
    if (!isRcsEdition())
        return;
    // Hidden here, not just disabled; chat, e-mail and the three group actions keep their
    // visibility.
    for (KQ_Common_Action* action : {m_videoCall, m_dataShare, m_sendCall, m_sendSms})
        action->setVisible(false);
}

// Works on actions that the constructor has made, so it can be called any time afterwards; "new
// group" stays visible.
void KQ_Contact_WGroupMenu::hideRenameAndDelete()
{
    m_rename->setVisible(false);
    m_deletegroup->setVisible(false);
}
