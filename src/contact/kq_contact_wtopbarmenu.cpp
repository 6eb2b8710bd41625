/*
 * Builds the contact list's pop-up menu and turns a click on an entry into one signal that carries
 * the entry's number. The constructor creates the actions, lists them, sets their texts and
 * connects each listed one to a small slot that emits its number. The signal is also forwarded to
 * the contact view factory, so whoever owns this object need not do that. The numbers are a
 * contract with the receivers and do not follow the order in the menu.
 */
#include "kq_contact_wtopbarmenu.h"

#include "kq_common_action.h"
#include "kq_common_menu.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_valuemenu.h"

KQ_Contact_WTopBarMenu::KQ_Contact_WTopBarMenu(QObject* parent)
    : QObject(parent)
{
    initUi();
}

KQ_Contact_WTopBarMenu::~KQ_Contact_WTopBarMenu()
{
    // The menu has no parent and is deleted here; its actions are its children and go with it.
    delete m_menu;
}

void KQ_Contact_WTopBarMenu::initUi()
{
    m_menu = new KQ_Common_Menu();
    m_menu->setObjectName(QStringLiteral("contactMainMenu"));
    // Makes an action owned by the menu but not yet listed in it; an entry appears only through
    // addAction().
    const auto entry = [this](const char* name) {
        auto* action = new KQ_Common_Action(m_menu);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    m_unSpreadAllAction = entry("m_unSpreadAllAction");
    m_spreadAllAction = entry("m_spreadAllAction");
    m_createGroupAction = entry("m_createGroupAction");
    m_createDefineConnectorAction = entry("m_createDefineConnectorAction");
    m_importAction = entry("m_importAction");
    m_exportAction = entry("m_exportAction");
    // Created in every edition, because retranslateUi() sets its text without asking for the
    // edition.
    m_importOutlookAction = entry("m_importOutlookAction");

    m_menu->addAction(m_unSpreadAllAction);
    m_menu->addAction(m_spreadAllAction);
    m_menu->addSeparator();
    m_menu->addAction(m_createGroupAction);
    m_menu->addAction(m_createDefineConnectorAction);
    m_menu->addSeparator();
    m_menu->addAction(m_importAction);
    // The Outlook import exists in the operator edition only.
    if (KQ_Contact_ValueMenu::isRcsEdition()) {
        // Placed between import and export. The edition is asked once, while the menu is built, so
        // a later change would not alter the menu.
        m_menu->addAction(m_importOutlookAction);
        connect(m_importOutlookAction, &QAction::triggered, this, &KQ_Contact_WTopBarMenu::slotImportOutlookAction);
    }
    m_menu->addAction(m_exportAction);
    retranslateUi();

    connect(m_unSpreadAllAction, &QAction::triggered, this, &KQ_Contact_WTopBarMenu::slotUnSpreadAllAction);
    connect(m_spreadAllAction, &QAction::triggered, this, &KQ_Contact_WTopBarMenu::slotSpreadAllAction);
    connect(m_createGroupAction, &QAction::triggered, this, &KQ_Contact_WTopBarMenu::slotCreateGroupAction);
    connect(m_createDefineConnectorAction, &QAction::triggered, this,
            &KQ_Contact_WTopBarMenu::slotCreateDefineConnectorAction);
    connect(m_importAction, &QAction::triggered, this, &KQ_Contact_WTopBarMenu::slotImportAction);
    connect(m_exportAction, &QAction::triggered, this, &KQ_Contact_WTopBarMenu::slotExportAction);
    // Without a factory the menu still works for receivers connected directly to its signal.
    if (const QSharedPointer<KQ_Contact_ContactViewFactory> factory = KQ_Contact_ContactViewFactory::getInstance())
        connect(this, &KQ_Contact_WTopBarMenu::sigContactWTopBarMenu, factory.data(),
                &KQ_Contact_ContactViewFactory::sigContactWTopBarMenu);
}

// Uses all seven actions, so each must have been created before the first call.
void KQ_Contact_WTopBarMenu::retranslateUi()
{
    m_unSpreadAllAction->setText(tr("全部折叠"));
    m_spreadAllAction->setText(tr("全部展开"));
    m_createGroupAction->setText(tr("新建分组"));
    m_createDefineConnectorAction->setText(tr("新建自定义联系人"));
    m_importAction->setText(tr("导入联系人"));
    m_exportAction->setText(tr("导出联系人"));
    m_importOutlookAction->setText(tr("导入outlook联系人"));
}

// Numbers 0 to 6 are sent as plain values here and in the slots below. Changing one means changing
// every receiver; moving an entry in the menu needs no such change.
void KQ_Contact_WTopBarMenu::slotUnSpreadAllAction()
{
    emit sigContactWTopBarMenu(0);
}

void KQ_Contact_WTopBarMenu::slotSpreadAllAction()
{
    emit sigContactWTopBarMenu(1);
}

void KQ_Contact_WTopBarMenu::slotCreateGroupAction()
{
    emit sigContactWTopBarMenu(2);
}

void KQ_Contact_WTopBarMenu::slotCreateDefineConnectorAction()
{
    emit sigContactWTopBarMenu(3);
}

void KQ_Contact_WTopBarMenu::slotImportAction()
{
    emit sigContactWTopBarMenu(4);
}

// Export sends 5 although the Outlook entry, where listed, stands above it and sends 6.
void KQ_Contact_WTopBarMenu::slotExportAction()
{
    emit sigContactWTopBarMenu(5);
}

void KQ_Contact_WTopBarMenu::slotImportOutlookAction()
{
    emit sigContactWTopBarMenu(6);
}
