/*
 * Builds a context menu of four numbered actions, the delete action set apart by a separator. The
 * constructor runs initUi, which creates the actions and then has retranslateUi put the texts on
 * them, so the actions must exist before any text is set.
 */
#include "kq_contact_wgathermenu.h"

#include "kq_common_action.h"

KQ_Contact_WGatherMenu::KQ_Contact_WGatherMenu(QWidget* parent)
    : KQ_Contact_ValueMenu(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_WGatherMenu"));
    // Called from a constructor, the virtual initUi resolves to this class's version, even when a
    // subclass overrides it.
    initUi();
}

KQ_Contact_WGatherMenu::~KQ_Contact_WGatherMenu() = default;

void KQ_Contact_WGatherMenu::initUi()
{
    const QString icons = QStringLiteral(":/image/global/global-rightkey-");
    m_sendCall = makeValueAction("m_sendCall", 40, icons + QStringLiteral("calls.png"));
    m_sendSms = makeValueAction("m_sendSms", 41, icons + QStringLiteral("sms.png"));
    m_sendEmail = makeValueAction("m_sendEmail", 42, icons + QStringLiteral("mail.png"));
    m_deleteContact = makeValueAction("m_deleteContact", 43);
    addActions({m_sendCall, m_sendSms, m_sendEmail});
    addSeparator();
    addAction(m_deleteContact);
    retranslateUi();
}

void KQ_Contact_WGatherMenu::retranslateUi()
{
    m_sendCall->setText(tr("发起呼叫"));
    m_sendSms->setText(tr("发送短信"));
    m_sendEmail->setText(tr("发送邮件"));
    m_deleteContact->setText(tr("删除联系人"));
}
