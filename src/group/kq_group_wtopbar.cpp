/*
 * Opens the group dialogs from two buttons or a menu code and keeps track of them. The creation
 * wizard is a single instance that is brought forward when asked for again, while the search
 * dialog is replaced by a fresh one. Both are created without a parent, so this class holds their
 * pointers and deletes what is left in its destructor.
 */
#include "kq_group_wtopbar.h"

#include "kq_common_wmessagebox.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_group_grouprightmenu.h"
#include "kq_group_waddnewgroupwidget.h"
#include "kq_group_wsearchgroupwidget.h"
#include "xs_group.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

KQ_Group_WTopBar::KQ_Group_WTopBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_textLabel(new QLabel(this))
    , m_btnSearchGroup(new QPushButton(this))
    , m_btnAddNewGroup(new QPushButton(this))
{
    setObjectName(QStringLiteral("KQ_Group_WTopBar"));
    m_textLabel->setObjectName(QStringLiteral("m_textLabel"));
    m_btnSearchGroup->setObjectName(QStringLiteral("m_btnSearchGroup"));
    m_btnAddNewGroup->setObjectName(QStringLiteral("m_btnAddNewGroup"));
    m_layout->addWidget(m_textLabel);
    m_layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Preferred));
    m_layout->addWidget(m_btnSearchGroup);
    m_layout->addWidget(m_btnAddNewGroup);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_textLabel->setText(tr("群组"));
    m_btnSearchGroup->setToolTip(tr("查找群组"));
    m_btnAddNewGroup->setToolTip(tr("新建群组"));
    connect(m_btnSearchGroup, &QPushButton::clicked, this, &KQ_Group_WTopBar::slotBtnSearchGroup);
    connect(m_btnAddNewGroup, &QPushButton::clicked, this, &KQ_Group_WTopBar::slotBtnAddNewGroup);
}

KQ_Group_WTopBar::~KQ_Group_WTopBar()
{
    delete m_searchGroup.data();
    delete m_addNewGroup.data();
}

KQ_Group_WAddNewGroupWidget* KQ_Group_WTopBar::addNewGroupWidget() const
{
    // Null too while the wizard is being destroyed.
    return qobject_cast<KQ_Group_WAddNewGroupWidget*>(m_addNewGroup.data());
}

KQ_Group_WSearchGroupWidget* KQ_Group_WTopBar::searchGroupWidget() const
{
    return m_searchGroup.data();
}

int KQ_Group_WTopBar::countOwnedGroups()
{
    const XS_GroupServiceSP service = XS_GroupFactory::getService();
    // Without a service the count is 0, so the limit does not stop the wizard from opening.
    if (!service)
        return 0;
    int owned = 0;
    for (const QString& id : service->getMyGroupIds()) {
        const XS_GroupSP group = service->getGroup(id);
        // An id without a group object is not counted: of 12 ids with 1 missing and 3 owned, the
        // result is 3.
        if (group && group->isOwner())
            ++owned;
    }
    return owned;
}

void KQ_Group_WTopBar::slotBtnAddNewGroup()
{
    if (countOwnedGroups() >= OwnedGroupLimit) {
        auto* box = new KQ_Common_WMessageBox(nullptr);
        // The 10 is written into the text, so it must be changed together with OwnedGroupLimit.
        box->setText(tr("您已创建10个群组，无法再创建"));
        KQ_EtpContact_ModalRunner::runDialog(box);
        delete box;
        return;
    }
    if (KQ_Group_WAddNewGroupWidget* open = addNewGroupWidget()) {
        // A minimised window has to be restored first, as activating it alone may leave it
        // minimised.
        if (open->isMinimized())
            open->showNormal();
        open->activateWindow();
        return;
    }
    auto* wizard = new KQ_Group_WAddNewGroupWidget(nullptr);
    // Closing deletes the wizard, and its destroyed signal then calls slotAddNewGroupClosed.
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    connect(wizard, &QObject::destroyed, this, &KQ_Group_WTopBar::slotAddNewGroupClosed);
    m_addNewGroup = wizard;
    wizard->show();
}

void KQ_Group_WTopBar::slotAddNewGroupClosed(QObject* object)
{
    // Only the stored wizard is forgotten: a notice about an older one must not clear the pointer
    // to a newer one.
    if (object == m_addNewGroup.data())
        m_addNewGroup.clear();
}

void KQ_Group_WTopBar::slotBtnSearchGroup()
{
    // The former dialog goes together with its keyword and results, whether still open or merely
    // hidden; on the first call the pointer is null and delete does nothing.
    delete m_searchGroup.data();
    m_searchGroup = new KQ_Group_WSearchGroupWidget(nullptr);
    m_searchGroup->show();
}

void KQ_Group_WTopBar::slotClickViewMenu(int code)
{
    // Takes the codes of KQ_Group_GroupRightMenu, which KQ_Group_WGroupView passes on in
    // sigClickMenu; other codes do nothing.
    if (code == KQ_Group_GroupRightMenu::SearchGroups)
        slotBtnSearchGroup();
    else if (code == KQ_Group_GroupRightMenu::NewGroup)
        slotBtnAddNewGroup();
}
