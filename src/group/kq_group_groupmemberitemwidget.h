#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"

#include <QPersistentModelIndex>

class KQ_Common_Button;
class QLabel;
class QPushButton;

// A row of the creation wizard's member list: the administrator mark, the avatar, "name job
// number", and a remove button shown under the pointer on every row but the administrator's.
class KQ_Group_GroupMemberItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT
public:
    KQ_Group_GroupMemberItemWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Group_GroupMemberItemWidget() override;

    void refreshItem() override;
    void updateNameText();

    bool isAdminRow() const { return m_admin; }
    QString nameText() const;
    QPushButton* cancelButton() const { return m_btnCancel; }
    KQ_Common_Button* adminPicture() const { return m_btnGroupAdmPic; }
    void showHoverControls(bool shown) override;

private slots:
    void slotClickOnCancelBtn();

protected:

private:
    QPersistentModelIndex m_index;
    bool m_admin;
    QString m_avatarPath;
    QString m_name;
    QString m_secondName;
    QString m_formatText;
    QString m_contactText;
    QString m_account;
    XS_ContactData m_contactData;
    KQ_Common_Button* m_btnGroupAdmPic;
    KQ_Common_Button* m_btnHeadPic;
    QLabel* m_labGroupName;
    QPushButton* m_btnCancel;
};
