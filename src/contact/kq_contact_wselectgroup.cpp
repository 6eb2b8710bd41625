/*
 * Asks for one group name, taken from a combo box or typed in a second dialog. The caller runs the
 * dialog and, once it is accepted, reads selectedGroup(). m_newGroupName links the two ways: while
 * it is empty the combo box answers, otherwise it wins. The new-group path therefore has to clear
 * it when the user backs out, and accepts this dialog itself when a name was confirmed.
 */
#include "kq_contact_wselectgroup.h"

#include "kq_common_functions.h"
#include "kq_common_wcombobox.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_wcreatenewgroup.h"
#include "kq_model_uisetting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Contact_WSelectgroup::KQ_Contact_WSelectgroup(int borderWidth, QStringList groups, QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_WSelectgroup"));
    applyQssFile(QStringLiteral(":/qss/kq_contact_wselectgroup.qss"), this);
    // The widget pointers have no initial value, so this must come before the texts and the
    // connections that use them.
    initUi(borderWidth, groups);
    retranslateUi();
    connect(titleBar, &KQ_Common_WTitleBar::sigClose, this, &QDialog::reject);
    connect(m_certainBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_createNewGroupBtn, &QPushButton::clicked, this, &KQ_Contact_WSelectgroup::slotCreateNewGroup);
}

KQ_Contact_WSelectgroup::~KQ_Contact_WSelectgroup() = default;

void KQ_Contact_WSelectgroup::initUi(int borderWidth, const QStringList& groups)
{
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFlat(true);
        // Reached with the Tab key only: a mouse click does not move the focus to the button.
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_certainBtn = button("m_certainBtn");
    m_cancelBtn = button("m_cancelBtn");
    m_createNewGroupBtn = button("m_createNewGroupBtn");
    m_titleLab = new QLabel(this);
    m_titleLab->setObjectName(QStringLiteral("m_titleLab"));
    // setContactName() puts a contact's name in this label, where it must not be read as markup.
    m_titleLab->setTextFormat(Qt::PlainText);
    m_spliteLbl = new QLabel(this);
    m_spliteLbl->setObjectName(QStringLiteral("m_spliteLbl"));
    m_groupSelectBox = new KQ_Common_WComboBox(this);
    m_groupSelectBox->setObjectName(QStringLiteral("m_groupSelectBox"));
    m_groupSelectBox->addItems(groups);
    // The first group is offered, so that OK never answers an empty name.
    if (!groups.isEmpty())
        m_groupSelectBox->setCurrentIndex(0);
    m_groupSelectBox->setItemHeight(5, 26);
    m_groupSelectBox->updateViewHeight();
    titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::CloseButton, 1);
    titleBar->setObjectName(QStringLiteral("titleBar"));

    auto* groupRow = new QHBoxLayout;
    groupRow->setContentsMargins(0, 15, 0, 15);
    groupRow->setSpacing(0);
    groupRow->addWidget(m_groupSelectBox);
    groupRow->addSpacing(10);
    groupRow->addWidget(m_createNewGroupBtn);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 5, 0, 5);
    buttonRow->setSpacing(0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_certainBtn);
    buttonRow->addSpacing(4);
    buttonRow->addWidget(m_cancelBtn);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->setSpacing(0);
    body->addWidget(m_titleLab);
    body->addLayout(groupRow);
    body->addWidget(m_spliteLbl);
    body->addLayout(buttonRow);

    auto* outer = new QVBoxLayout(this);
    // The top margin is 3 pixels less than the others: a border width of 10 gives 10, 7, 10, 10
    // for left, top, right and bottom. A border width below 3 would make the top margin negative.
    outer->setContentsMargins(borderWidth, borderWidth - 3, borderWidth, borderWidth);
    outer->setSpacing(0);
    outer->addWidget(titleBar);
    outer->addLayout(body);
}

// Sets the general title, so a call after setContactName() would remove the contact's name from
// it.
void KQ_Contact_WSelectgroup::retranslateUi()
{
    m_certainBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
    m_createNewGroupBtn->setText(tr("新建分组"));
    m_titleLab->setText(tr("请选择分组"));
}

void KQ_Contact_WSelectgroup::setContactName(QString name)
{
    m_titleLab->setText(tr("请为(%1)选择分组").arg(name));
}

// An empty m_newGroupName means that no new group was confirmed. The combo box is read at the time
// of the call, so its current text counts.
QString KQ_Contact_WSelectgroup::selectedGroup()
{
    return m_newGroupName.isEmpty() ? m_groupSelectBox->text() : m_newGroupName;
}

// Runs the naming dialog modally, on top of this one. The naming dialog has no parent, so both
// ways out delete it here.
void KQ_Contact_WSelectgroup::slotCreateNewGroup()
{
    auto* dialog = new KQ_Contact_WCreateNewGroup(settingBorderWidth(), tr("新建分组"), QString());
    // The proposed name is held in m_newGroupName for the time being, and is already what
    // selectedGroup() would answer.
    KQ_Contact_WCreateNewGroup::getNewGroupName(m_newGroupName);
    dialog->setText(m_newGroupName);
    dialog->setPlaceholderText(tr("请输入分组名"));
    dialog->setMaxLength(KQ_Contact_WCreateNewGroup::NameMaxLength);
    // Typing replaces the proposed name.
    dialog->selectAll();
    dialog->setWindowTitle(tr("新建分组"));
    // 1 is QDialog::Accepted. The name must be read before the dialog is deleted.
    if (dialog->exec() == 1) {
        m_newGroupName = dialog->groupName();
        delete dialog;
        // Ends this dialog too, so the user need not confirm a second time.
        accept();
        return;
    }
    // Drops the proposal: left in place, it would override the combo box when the user then
    // confirms an existing group.
    m_newGroupName.clear();
    delete dialog;
}
