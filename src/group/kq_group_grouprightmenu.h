#pragma once

#include "kq_common_menu.h"

#include <QMap>
#include <QPointer>

class QAction;
class QActionGroup;

// Builds the group subsystem's menus: a group row's (member or owner), the groups list's empty
// area, the search table's, and the detail window's message setting. The object itself is never
// shown: a build operation makes the inner menu (mainMenu), which the owner runs. Every entry
// reports its code ("buttonValue") through sigActionTriggered.
class KQ_Group_GroupRightMenu : public KQ_Common_Menu
{
    Q_OBJECT
public:
    enum Code {
        GroupVoice = 0,
        GroupChat = 1,
        VideoConference = 2,
        DataShare = 3,
        Mail = 4,
        History = 5,
        Details = 6,
        Leave = 7,
        Dismiss = 8,
        ReceiveAndNotify = 9,
        ReceiveQuietly = 10,
        NewGroup = 12,
        SearchGroups = 13,
        SearchDetails = 14,
        Join = 15,
    };

    explicit KQ_Group_GroupRightMenu(QWidget* parent = nullptr);
    ~KQ_Group_GroupRightMenu() override;

    void initMemberMenu();
    void initOwnerMenu();
    void initListMenu();
    void initSearchMenu();
    void initMsgSettingMenu();

    // A row menu's video entry shown only while the meeting service offers video.
    void updateVideoEntry();
    // 0 checks "接收并提示", 1 "接收不提示"; other masks change nothing.
    void setMsgFilterChecked(int mask);
    void setJoinDisabled(bool disabled);

    KQ_Common_Menu* mainMenu() const { return m_mainMenu.data(); }
    // The entry of the code; null when the menu has none.
    QAction* action(int code) const { return m_actions.value(code); }

signals:
    void sigActionTriggered(int code);

public slots:
    void slotActionTriggered();

private:
    void newMainMenu(bool named);
    QAction* addEntry(QMenu* menu, int code, const QString& text, const char* icon = nullptr);
    void addMessageSettings(QMenu* menu);
    void buildGroupMenu(bool owner);

    // Its parent is the owner's widget, which may delete it first.
    QPointer<KQ_Common_Menu> m_mainMenu;
    KQ_Common_Menu* m_groupInfoSetMenu;
    QActionGroup* m_filterGroup;
    QMap<int, QAction*> m_actions;
};
