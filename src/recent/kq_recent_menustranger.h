#pragma once

#include "kq_common_menu.h"

class QAction;

// The menu of a stranger row: call, video call (for service accounts), delete, and add as contact
// (for numbers that are no personal contact's).
class KQ_Recent_MenuStranger : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Recent_MenuStranger(QWidget* parent = nullptr);
    ~KQ_Recent_MenuStranger() override;

    // Shows or hides the add-contact entry (with its separator) and the video entry.
    void initMenu(bool showAddContact, bool showVideo);

signals:
    void sigStrangerAction(int command);

private slots:
    void slotMenuAction();

private:
    QAction* m_video;
    QAction* m_addSeparator;
    QAction* m_addContact;
};
