#pragma once

#include "kq_common_menu.h"
#include "xs_contact.h"

#include <QString>
#include <QStringList>

class QAction;

// The context menu of a search result row, one form per kind of row: the own account, the typed
// number, a directory person, a personal contact, a contact without number. It does nothing
// itself: an entry reports its action code ("buttonValue"), the add and move sub-menus report the
// chosen group, and the row acts.
class KQ_Search_MenuContact : public KQ_Common_Menu
{
    Q_OBJECT
public:
    explicit KQ_Search_MenuContact(QWidget* parent = nullptr);
    ~KQ_Search_MenuContact() override;

    void initContactMenu(XS_ContactData data);
    void initStrangerMenu(XS_ContactData data);
    void initNoNumberMenu(XS_ContactData data);
    void initNumberMenu(XS_ContactData data);
    void initOwnAccountMenu(XS_ContactData data);

    // The first personal group whose members hold the record's id; "" when none does.
    static QString groupOfContact(const XS_ContactData& data);
    // The personal group names, sorted.
    static QStringList sortedGroupNames();

signals:
    void sigActionTriggered(int action);
    void sigAddContact(QString groupName);
    void sigMoveContact(QString groupName);

public slots:
    void slotActionTriggered();
    void slotMoveContact(QAction* action);
    void slotAddContact(QAction* action);

private:
    QAction* addEntry(const QString& text, int code, const char* icon = nullptr);
    void addCallMenu();
    // What the contact and directory-person menus begin with: chat, calls, video, data sharing
    // (hidden), SMS (hidden without messaging), mail, file, a separator.
    void addPersonEntries();
    void addGroupMenu();
    void addMoveMenu();

    XS_ContactData m_contactData;
};
