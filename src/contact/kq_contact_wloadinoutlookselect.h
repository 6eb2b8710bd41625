#pragma once

#include "kq_common_qssdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class KQ_Common_WComboBox;
class KQ_Common_WTitleBar;

// The first step of an Outlook import: the workbook (.xls or .xlsx) and the group that receives
// every contact, an existing one or one made on the spot with the list's last row "新建分组".
class KQ_Contact_WLoadinOutlookSelect : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    explicit KQ_Contact_WLoadinOutlookSelect(QWidget* parent = nullptr);
    ~KQ_Contact_WLoadinOutlookSelect() override;

    // Fills the group list again from the contact service (nothing without it).
    void updateGroupList();

signals:
    void sigLoadinFile(QString path, QString groupName);
    // The receiver makes a group and answers its name, empty when none was made.
    QString sigCreateGroup();

private slots:
    void slotButtonClicked();
    void slotClickCombox();
    bool slotSelectLastItem(int row);

private:
    void initUi();
    void retranslateUi();

    KQ_Common_WTitleBar* m_titlebar = nullptr;
    KQ_Common_WComboBox* m_groupCmbox = nullptr;
    QLabel* m_titleLab = nullptr;
    QLabel* m_groupLab = nullptr;
    QLineEdit* m_lineEdit = nullptr;
    QPushButton* m_selectBtn = nullptr;
    QLabel* m_lineLab = nullptr;
    QPushButton* m_certainBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
};
