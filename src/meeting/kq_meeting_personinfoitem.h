#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QModelIndex>
#include <QString>

class QLabel;
class QPushButton;
class KQ_Common_WSpacer;

// One row of a conference's participant list: chair button, avatar, presence dot, name, a second
// text and a delete button. In an editable list the row asks to remove its member or to make it
// the chair; the user's own entry is never editable.
class KQ_Meeting_PersonInfoItem : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    explicit KQ_Meeting_PersonInfoItem(QModelIndex index);
    ~KQ_Meeting_PersonInfoItem() override;

    // Reads the row again and refreshes every part of it.
    void dataIsChanged(QModelIndex index);
    // The hover buttons of an editable row, as when the pointer enters it.
    void showHoverButtons();
    void setStatusStyle(int state);
    void refreshLabels();

    bool isOwnEntry() const { return m_isOwnEntry; }
    bool isEditable() const { return m_editable; }
    QString shownName() const { return m_shownName; }

signals:
    // Both carry the member's number as the model keys it.
    void sigDelContact(QString number);
    void sigChangAdmin(QString number);

public slots:
    void slotEditStatusChange(bool editable);
    void slotAdminChange(bool admin);
    void slotDelContact();
    void slotSetAdmin();
    void slotPresInfoChanged(XS_PresData data);
    void slotPresMyInfoChanged(XS_PresMyData data);
    void slotContactInfoGetRst(QString number, XS_ContactData data);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void watchPresence();

    QModelIndex m_rowIndex;
    QString m_memberServiceNumber;
    QString m_memberName;
    // The member's number as shown and looked up ("sip:" in front of an address with "@" and no
    // scheme); m_requestNumber is the bare number that the model keys the row by.
    QString m_memberNumber;
    QString m_requestNumber;
    QString m_accountText;
    QString m_shownName;
    bool m_editable = false;
    bool m_isOwnEntry = false;
    XS_PresContactPresenceSP m_presence;
    XS_PresMyPresenceSP m_myPresence;

    QPushButton* m_meetingAdmin;
    KQ_Common_WSpacer* m_spacerAdmin;
    QLabel* m_contactPic;
    QLabel* m_contactStatus;
    QLabel* m_name;
    QLabel* m_account;
    QPushButton* m_delContact;
    KQ_Common_WSpacer* m_spacerDel;
};
