/*
 * Turns a typed group name into one that is neither blank nor taken, and asks the user before
 * using a changed one. OK passes the typed text to checkGroupName, which gets its proposal through
 * getNewGroupName from uniqueGroupName. OK closes the dialog only once a name is settled; after a
 * refusal it stays open for another try.
 */
#include "kq_contact_wcreatenewgroup.h"

#include "kq_common_tipsdialog.h"
#include "kq_model_uisetting.h"
#include "xs_contact.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Only the space character is dropped, so a name made of tabs does not count as blank.
bool isBlank(const QString& name)
{
    QString rest = name;
    return rest.remove(QLatin1Char(' ')).isEmpty();
}

} // namespace

KQ_Contact_WCreateNewGroup::KQ_Contact_WCreateNewGroup(int borderWidth, QString title, QString placeholder,
                                                       QWidget* parent)
    : KQ_Common_WInputTextDlg(borderWidth, title, placeholder, parent)
{
}

KQ_Contact_WCreateNewGroup::~KQ_Contact_WCreateNewGroup() = default;

QString KQ_Contact_WCreateNewGroup::uniqueGroupName(const QString& name, const QStringList& groupNames)
{
    QString unique = isBlank(name) ? tr("新的分组") : name;
    if (groupNames.contains(unique)) {
        const QString base = unique;
        // Each try starts from the unsuffixed base: with "A" and "A[1]" taken, "A" becomes "A[2]",
        // not "A[1][1]".
        for (int n = 1;; ++n) {
            unique = base + QStringLiteral("[%1]").arg(n);
            if (!groupNames.contains(unique))
                break;
        }
    }
    return unique;
}

void KQ_Contact_WCreateNewGroup::getNewGroupName(QString& name)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service) {
        qDebug() << "KQ_Contact_WCreateNewGroup::getNewGroupName" << "XS_ContactServiceSP is null";
        return;
    }
    name = uniqueGroupName(name, service->getGroupNames());
}

bool KQ_Contact_WCreateNewGroup::checkGroupName(QString& name)
{
    // Works on a copy, so that name keeps the typed text when the user declines.
    QString unique = name;
    getNewGroupName(unique);
    QString message;
    if (isBlank(name))
        message = tr("分组名不能为空，自动命名为：%1").arg(unique);
    else if (unique != name)
        message = tr("该分组名已存在，自动命名为：%1").arg(unique);
    if (message.isEmpty())
        return true;
    auto* tip = new KQ_Common_TipsDialog(settingBorderWidth(), message);
    const int answer = tip->exec();
    delete tip;
    // Any answer but 1 counts as a refusal.
    if (answer != 1)
        return false;
    name = unique;
    return true;
}

QString KQ_Contact_WCreateNewGroup::groupName() const
{
    return m_groupName;
}

void KQ_Contact_WCreateNewGroup::slotOkButton()
{
    QString name = text().remove(QLatin1Char('\n'));
    if (!checkGroupName(name))
        return;
    m_groupName = name;
    accept();
}
