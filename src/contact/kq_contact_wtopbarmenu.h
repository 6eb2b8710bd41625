#pragma once

#include <QObject>

class KQ_Common_Action;
class KQ_Common_Menu;

// The "more" menu of the contact list header: collapse all (0), expand all (1), new group (2),
// new custom contact (3), import (4), export (5), and in the operator edition the Outlook import
// (6). Each entry reports its value as sigContactWTopBarMenu, which also reaches the contact view
// factory's signal of that name.
class KQ_Contact_WTopBarMenu : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Contact_WTopBarMenu(QObject* parent = nullptr);
    ~KQ_Contact_WTopBarMenu() override;

    // The menu the header runs.
    KQ_Common_Menu* menu() const { return m_menu; }

signals:
    void sigContactWTopBarMenu(int value);

public slots:
    void slotUnSpreadAllAction();
    void slotSpreadAllAction();
    void slotCreateGroupAction();
    void slotCreateDefineConnectorAction();
    void slotImportAction();
    void slotExportAction();
    void slotImportOutlookAction();

private:
    void initUi();
    void retranslateUi();

    KQ_Common_Menu* m_menu;
    KQ_Common_Action* m_unSpreadAllAction;
    KQ_Common_Action* m_spreadAllAction;
    KQ_Common_Action* m_createGroupAction;
    KQ_Common_Action* m_createDefineConnectorAction;
    KQ_Common_Action* m_importAction;
    KQ_Common_Action* m_exportAction;
    KQ_Common_Action* m_importOutlookAction;
};
