#pragma once

#include "kq_common_qssdialog.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class KQ_Common_WComboBox;
class KQ_Common_WTitleBar;

// Asks in which group a contact goes: the existing groups in a combo box, or a new group made on
// the spot with the new-group button (which then answers at once).
class KQ_Contact_WSelectgroup : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Contact_WSelectgroup(int borderWidth, QStringList groups, QWidget* parent = nullptr);
    ~KQ_Contact_WSelectgroup() override;

    // The title names the contact: "请为(%1)选择分组".
    void setContactName(QString name);
    // The group made with the new-group button, else the combo box's text.
    QString selectedGroup();

signals:
    void sigCreateNewGroup();

protected slots:
    void slotCreateNewGroup();

private:
    void initUi(int borderWidth, const QStringList& groups);
    void retranslateUi();

    QPushButton* m_certainBtn;
    QPushButton* m_cancelBtn;
    QPushButton* m_createNewGroupBtn;
    QLabel* m_titleLab;
    QLabel* m_spliteLbl;
    KQ_Common_WComboBox* m_groupSelectBox;
    KQ_Common_WTitleBar* titleBar;
    QString m_newGroupName;
};
