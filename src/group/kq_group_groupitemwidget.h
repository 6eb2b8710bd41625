#pragma once

#include "imparam.h"
#include "kq_common_abstractitemwidget.h"
#include "xs_group.h"
#include "xs_presence.h"
#include "zelq.h"

#include <QHash>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class KQ_Common_Button;
class KQ_Group_GroupRightMenu;
class KQ_Group_WPrompt;
class QLabel;

// A group of the groups tab: avatar, "name (online/members)" and the announcement. The avatar
// shows the group card while the pointer rests on it and opens the details on a left press; a
// double click opens the group chat; the context menu offers the group's actions.
class KQ_Group_GroupItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT
public:
    static constexpr int CardDelayMs = 500;

    KQ_Group_GroupItemWidget(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_Group_GroupItemWidget() override;

    void refreshItem() override;

    QString nameLine() const;
    QString nameToolTip() const;
    QString announcementLine() const;
    int memberCount() const { return m_memberAccounts.size(); }
    int onlineCount() const { return m_onlineAccounts.size(); }
    KQ_Group_GroupRightMenu* menu() const { return m_menu; }
    KQ_Common_Button* avatarButton() const { return m_btnHeadPic; }
    XS_GroupInfo groupInfo() const { return m_groupInfo; }

signals:
    void sigShowIM(QSharedPointer<IMParam> imParam);
    void sigShowHistory(QString groupId);

public slots:
    void slotEnterEvent();
    void slotLeaveEvent();
    void slotShowGroupCard();
    void slotHideGroupCard();
    void slotActionTriggered(int action);
    void slotMsgFilterMaskChanged(ZELQ_INT mask);
    void slotPresInfoChanged(XS_PresData data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void startGroupVoice();
    void openGroupChat();
    void startVideoConference();
    void startDataShare();
    void loadMembers();
    void updateLabels();
    // Asks a question of the leave or dismiss kind; true for OK.
    bool confirm(const QString& text);

    QModelIndex m_index;
    XS_GroupInfo m_groupInfo;
    XS_GroupSP m_group;
    int m_msgFilterMask;
    // Sets: a group of hundreds recounts on every refresh.
    QSet<QString> m_memberAccounts;
    QSet<QString> m_onlineAccounts;
    bool m_owner;
    QString m_ownAccount;
    KQ_Common_Button* m_btnHeadPic;
    QLabel* m_labGroupName;
    QLabel* m_labGroupInfo;
    KQ_Group_GroupRightMenu* m_menu;
    QPointer<KQ_Group_WPrompt> m_prompt;
    bool m_hovering;
    // Held, so that the presence service keeps telling the row about them; by account, with the
    // connection, so that a refresh connects only the new ones and drops only the gone ones.
    QHash<QString, XS_PresContactPresenceSP> m_presences;
    QHash<QString, QMetaObject::Connection> m_presenceLinks;
    // The role the row menu was last built for: -1 none yet, 0 member, 1 owner.
    int m_menuRole = -1;
};
