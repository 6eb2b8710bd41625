#pragma once

#include "kq_common_qssdialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Asks whether to forget a remembered account (run modally); its check box asks to delete the
// account's local folder as well.
class KQ_Login_WDeleteUserPrompt : public KQ_Common_QssDialog
{
    Q_OBJECT
public:
    explicit KQ_Login_WDeleteUserPrompt(QWidget* parent = nullptr);
    ~KQ_Login_WDeleteUserPrompt() override;

    // The question names the account; an empty account leaves it as it was.
    void setAccount(QString account);
    // The box "确定删除此账号的所有记录" is ticked.
    bool isDeleteAllChecked() const;

public slots:
    void slotClickBtnOk();
    void slotClickBtnCancel();

private:
    QVBoxLayout* m_layout;
    QPushButton* m_btnClose;
    QLabel* m_labelTitle;
    QCheckBox* m_ckDeleteUser;
    QPushButton* m_btnLine;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};
