/*
 * Creates the entries of the menu in the constructor and after that only hides some, so no later
 * step there brings back an entry hidden earlier.
 */
#include "kq_contact_wcontactersmenu.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"

KQ_Contact_WContactersMenu::KQ_Contact_WContactersMenu(QWidget* parent)
    : KQ_Contact_ValueMenu(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_WContactersMenu"));
    // Must run before the lines below: the action pointers have no value until it sets them.
    initUi();
    m_sendSms->setVisible(false);
    applyRcsVersion();
    // A video conference needs a video media type of the conference service.
    if (!meetingServiceHasRight2())
        m_videoCall->setVisible(false);
}

KQ_Contact_WContactersMenu::~KQ_Contact_WContactersMenu() = default;

void KQ_Contact_WContactersMenu::initUi()
{
    const MediaEntries media = addMediaEntries(20);
    m_sendMsg = media.sendMsg;
    m_sendCall = media.sendCall;
    m_videoCall = media.videoCall;
    m_dataShare = media.dataShare;
    m_sendSms = media.sendSms;
    m_sendEmail = media.sendEmail;
    // The six media entries take 20 to 25, so 26 is the next free number.
    m_deleteContact = makeValueAction("m_deleteContact", 26);
    addSeparator();
    addAction(m_deleteContact);
    // Comes last because it reaches the actions through the members filled above.
    retranslateUi();
}

void KQ_Contact_WContactersMenu::retranslateUi()
{
    retranslateMediaEntries({m_sendMsg, m_sendCall, m_videoCall, m_dataShare, m_sendSms, m_sendEmail});
    m_deleteContact->setText(tr("删除联系人"));
}

void KQ_Contact_WContactersMenu::applyRcsVersion()
{
    // In the RCS edition only chat, e-mail and delete stay visible.
    if (!isRcsEdition())
        return;
    for (KQ_Common_Action* action : {m_sendCall, m_videoCall, m_dataShare, m_sendSms})
        action->setVisible(false);
}
