#pragma once

#include "kq_common_menu.h"

class KQ_Common_Action;

// The menu of a group-chat row: chat, call, video conference, data sharing, mail, the group's
// message setting (receive with or without prompt), delete, history and details.
class KQ_Recent_MenuGroupChat : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Recent_MenuGroupChat(QWidget* parent = nullptr);
    ~KQ_Recent_MenuGroupChat() override;

    // Marks the message setting of the group's filter mask: 0 receive with prompt, 1 without;
    // any other mask marks neither.
    void setMessageFilter(int mask);

    KQ_Common_Menu* settingMenu() const { return m_settingMenu; }
    KQ_Common_Action* promptAction() const { return m_promptAction; }
    KQ_Common_Action* silentAction() const { return m_silentAction; }

signals:
    void sigGroupAction(int command);

private slots:
    void slotMenuAction();

private:
    KQ_Common_Menu* m_settingMenu;
    KQ_Common_Action* m_promptAction;
    KQ_Common_Action* m_silentAction;
};
