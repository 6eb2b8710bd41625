/*
 * Builds a context menu of seven entries with fixed values and hides the last three. initUi makes
 * the entries, adds them in three blocks and sets their texts; clicks are handled by the base
 * class. Hidden entries keep their values 14 to 16, so actionOfValue still finds them.
 */
#include "kq_contact_wblankmenu.h"

#include "kq_common_action.h"

KQ_Contact_WBlankMenu::KQ_Contact_WBlankMenu(QWidget* parent)
    : KQ_Contact_ValueMenu(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_WBlankMenu"));
    // Called from a constructor, the virtual initUi and the retranslateUi it calls run in this
    // class's versions, even in an object of a derived class.
    initUi();
    for (KQ_Common_Action* action : {m_loadInContact, m_loadOutContact, m_loadInOutlookContact})
        action->setVisible(false);
}

KQ_Contact_WBlankMenu::~KQ_Contact_WBlankMenu() = default;

void KQ_Contact_WBlankMenu::initUi()
{
    m_collapseAll = makeValueAction("m_collapseAll", 10);
    m_expandAll = makeValueAction("m_expandAll", 11);
    m_createGroup = makeValueAction("m_createGroup", 12);
    m_createContact = makeValueAction("m_createContact", 13);
    m_loadInContact = makeValueAction("m_loadInContact", 14);
    m_loadInOutlookContact = makeValueAction("m_loadInOutlookContact", 16);
    m_loadOutContact = makeValueAction("m_loadOutContact", 15);
    addActions({m_collapseAll, m_expandAll});
    addSeparator();
    addActions({m_createGroup, m_createContact});
    addSeparator();
    addActions({m_loadInContact, m_loadInOutlookContact, m_loadOutContact});
    retranslateUi();
}

void KQ_Contact_WBlankMenu::retranslateUi()
{
    m_collapseAll->setText(tr("全部折叠"));
    m_expandAll->setText(tr("全部展开"));
    m_createGroup->setText(tr("新建分组"));
    m_createContact->setText(tr("新建联系人"));
    m_loadInContact->setText(tr("导入联系人"));
    m_loadInOutlookContact->setText(tr("导入outlook联系人"));
    m_loadOutContact->setText(tr("导出联系人"));
}
