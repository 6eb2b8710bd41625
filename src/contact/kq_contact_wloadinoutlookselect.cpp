/*
 * Lets the user pick a spreadsheet file and a target group, then hands both on with sigLoadinFile.
 * The group box is filled from the contact service, with a "new group" row added at the end.
 * Choosing that row asks the receiver of sigCreateGroup for a name, refills the box and selects
 * the new group. The confirm button emits only when both a path and a group are there, and the
 * dialog closes before the signal goes out.
 */
#include "kq_contact_wloadinoutlookselect.h"

#include "kq_common_filedialog.h"
#include "kq_common_functions.h"
#include "kq_common_wcombobox.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_filedialogs.h"
#include "kq_model_uisetting.h"
#include "xs_contact.h"

#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KQ_Contact_WLoadinOutlookSelect::KQ_Contact_WLoadinOutlookSelect(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Contact_WLoadinOutlookSelect"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_contact_wloadinoutlookselect.qss")));
    initUi();
    updateGroupList();
    retranslateUi();
    // The connections come after the first filling of the group box, so signals it may send while
    // being filled do not reach the slots.
    connect(m_titlebar, &KQ_Common_WTitleBar::sigClose, this, &QDialog::reject);
    connect(m_certainBtn, &QPushButton::clicked, this, &KQ_Contact_WLoadinOutlookSelect::slotButtonClicked);
    connect(m_selectBtn, &QPushButton::clicked, this, &KQ_Contact_WLoadinOutlookSelect::slotButtonClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_groupCmbox, &KQ_Common_WComboBox::sigClickCombox, this, &KQ_Contact_WLoadinOutlookSelect::slotClickCombox);
    connect(m_groupCmbox, &KQ_Common_WComboBox::sigSelectLastItem, this,
            &KQ_Contact_WLoadinOutlookSelect::slotSelectLastItem);
}

KQ_Contact_WLoadinOutlookSelect::~KQ_Contact_WLoadinOutlookSelect() = default;

void KQ_Contact_WLoadinOutlookSelect::initUi()
{
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_titlebar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::CloseButton, KQ_Common_WTitleBar::OnLightSurface);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    m_groupCmbox = new KQ_Common_WComboBox(this);
    m_groupCmbox->setObjectName(QStringLiteral("m_groupCmbox"));
    m_groupCmbox->setEditable(false);
    m_groupCmbox->setItemHeight(5, 26);
    m_titleLab = label("m_titleLab");
    m_titleLab->setWordWrap(true);
    m_groupLab = label("m_groupLab");
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("m_lineEdit"));
    // Read-only, so the path comes from the file dialog and not from typing.
    m_lineEdit->setReadOnly(true);
    m_selectBtn = button("m_selectBtn");
    m_lineLab = label("m_lineLab");
    m_certainBtn = button("m_certainBtn");
    m_cancelBtn = button("m_cancelBtn");

    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(8);
    pathRow->addWidget(m_lineEdit, 1);
    pathRow->addWidget(m_selectBtn);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(4);
    buttonRow->addStretch();
    buttonRow->addWidget(m_certainBtn);
    buttonRow->addWidget(m_cancelBtn);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 10);
    body->setSpacing(10);
    body->addWidget(m_titleLab);
    body->addLayout(pathRow);
    body->addWidget(m_groupLab);
    body->addWidget(m_groupCmbox);
    body->addWidget(m_lineLab);
    body->addLayout(buttonRow);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->addWidget(m_titlebar);
    outer->addLayout(body);
}

void KQ_Contact_WLoadinOutlookSelect::retranslateUi()
{
    m_titleLab->setText(tr("请选择待导入的文件（*.xls, *.xlsx）"));
    m_groupLab->setText(tr("请选择分组"));
    m_selectBtn->setText(tr("浏览"));
    m_certainBtn->setText(tr("确定"));
    m_cancelBtn->setText(tr("取消"));
}

void KQ_Contact_WLoadinOutlookSelect::updateGroupList()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    // Without the service the box keeps the rows it has; it is cleared only once the service is
    // known to be there.
    if (!service)
        return;
    m_groupCmbox->clear();
    const QStringList names = service->getGroupNames();
    // The name is passed as text and as data; slotSelectLastItem finds a group again by its data.
    for (const QString& name : names)
        m_groupCmbox->addItem(name, name);
    const QString create = tr("新建分组");
    // This row must stay the last, because slotSelectLastItem knows it by position alone. With
    // three groups they take rows 0 to 2 and this one row 3.
    m_groupCmbox->addItem(create, create);
}

// Serves two buttons and tells them apart by sender(), so it works only when called through a
// signal.
void KQ_Contact_WLoadinOutlookSelect::slotButtonClicked()
{
    QObject* button = sender();
    if (button == m_certainBtn) {
        const QString path = m_lineEdit->text();
        const QString group = m_groupCmbox->text();
        // A missing path or group brings up a tip and leaves the dialog open, the path being
        // checked first.
        if (path.isEmpty()) {
            showTipsDialog(settingBorderWidth(), tr("请选择待导入文件"));
            return;
        }
        if (group.isEmpty()) {
            showTipsDialog(settingBorderWidth(), tr("请选择分组"));
            return;
        }
        // Path and group were copied into locals above, so the receiver gets them whole although
        // the dialog is closed by then.
        close();
        emit sigLoadinFile(path, group);
    } else if (button == m_selectBtn) {
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        // The folder used last, else the user's home (not the program's folder the client runs in).
        const QString path = KQ_Contact_FileDialogs::openFileName(this, tr("导入文件"), KQ_Common_FileDialog::startFolder(),
                                                                  QStringLiteral("*.xls *.xlsx"));
        // An empty path replaces the one shown as well, so confirming afterwards asks for a file
        // again.
        m_lineEdit->setText(path);
        if (!path.isEmpty() && setting)
            setting->setLastOpenPath(QFileInfo(path).absolutePath());
    }
}

void KQ_Contact_WLoadinOutlookSelect::slotClickCombox()
{
    // Reads the groups afresh, so that those added or removed since the last filling are shown
    // correctly.
    updateGroupList();
}

bool KQ_Contact_WLoadinOutlookSelect::slotSelectLastItem(int row)
{
    qDebug() << "I'm in the slotSelectLastItem";
    // Other rows are left alone and answered with false. With four rows in the box only row 3
    // passes.
    if (row + 1 != m_groupCmbox->count())
        return false;
    // The emit expression yields the connected slot's return value, or an empty string when
    // nothing is connected.
    const QString created = emit sigCreateGroup();
    // The refill must come before the search, since the box does not hold the new group until
    // then.
    updateGroupList();
    const int found = m_groupCmbox->findData(created, Qt::UserRole, int(Qt::MatchExactly | Qt::MatchCaseSensitive));
    // An empty name means that no group was made, and a name missing from the refilled box gives
    // -1; in both cases nothing is selected here. The answer is still true, as the row was
    // handled.
    if (!created.isEmpty() && found >= 0)
        m_groupCmbox->setCurrentIndex(found);
    return true;
}
