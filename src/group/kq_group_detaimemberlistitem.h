#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"
#include "xs_group.h"
#include "xs_presence.h"

#include <QPersistentModelIndex>

class KQ_Common_Button;
class KQ_Group_DetailRighMenu;
class QLabel;

// A member of the group detail window's list: the administrator mark (for the owner, a hand-over
// button on other joined members under the pointer), the avatar, "name job number" and "邀请中"
// for people invited but not joined yet. A right click opens the member menu of the user's role.
class KQ_Group_DetaiMemberListItem : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT
public:
    // Presses left of this x are on the avatar area and open no menu.
    static constexpr int MenuMinX = 35;

    KQ_Group_DetaiMemberListItem(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Group_DetaiMemberListItem() override;

    void refreshItem() override;
    void updateNameText();

    // The menu kind a right click opens now: -1 for none.
    int menuKind();
    QString account() const { return m_account; }
    QString displayName() const { return m_name; }
    KQ_Common_Button* adminButton() const { return m_btnGroupAdmPic; }
    QLabel* nameLabel() const { return m_lableMemberName; }
    QLabel* statusLabel() const { return m_lableStatus; }
    void showHoverControls(bool shown) override;

public slots:
    void slotGroupDetailAction(int code);
    void slotSetAdm();
    void slotAddContact(QString groupName);
    void slotContactInfoGetRst(QString account, XS_ContactData data);
    void slotPresInfoChanged(XS_PresData data);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void initUi();
    void loadContactInfo();
    void showOwnerMenu();
    void showMemberMenu();
    void runMenu(int kind, bool addContact);
    bool showsHandOver() const;
    // Sets the administrator mark's "ADMIN" look ("isAdmin" or "isNotAdmin") and applies it.
    void showMark(const QString& look);

    int m_role;
    XS_GroupSP m_group;
    KQ_Common_Button* m_btnGroupAdmPic;
    KQ_Common_Button* m_btnHeadPic;
    QLabel* m_lableMemberName;
    QLabel* m_lableStatus;
    QPersistentModelIndex m_index;
    bool m_admin;
    bool m_inviting;
    bool m_contact;
    QString m_avatarPath;
    QString m_name;
    QString m_secondName;
    QString m_account;
    QString m_remarkName;
    QString m_contactText;
    XS_ContactData m_contactData;
    XS_PresContactPresenceSP m_presence;
};
