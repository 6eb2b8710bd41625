#pragma once

#include "kq_common_abstractitemwidget.h"
#include "zelq.h"

#include <QModelIndex>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QLabel;
class QWheelEvent;
class KQ_Model_ContactGroupItemData;

// One contact group in the contact tree: an arrow that shows whether the group is open and the
// text "name (online/total)". A left click opens or closes the group, the right button opens the
// group menu; the row renames and deletes the group itself and hands the other menu values to
// the tree. Made with a shadow line it is the tree's pinned header copy.
class KQ_Contact_GroupItemWidget : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_Contact_GroupItemWidget(const QModelIndex& index, int total, QWidget* parent = nullptr, bool open = false,
                               bool shadow = false);
    ~KQ_Contact_GroupItemWidget() override;

    // Takes the index and total, reads the item data again and redraws.
    void rebind(const QModelIndex& index, int total);
    void setOnlineCount(int online);
    int onlineCount() const { return m_online; }
    int totalCount() const { return m_total; }
    // Adds the delta to the total (never below 0) and redraws.
    void adjustTotal(int delta);
    QModelIndex index() const { return m_index; }
    // The arrow shows the group open.
    bool isOpen() const;
    // The group's name from the item data; empty without item data.
    QString groupName() const;
    // Shows "%1 (%2/%3)" with the name, the online count and the total.
    void updateLabel();
    // Opens the group menu at that point of the screen; its entries act on this row's group.
    void openMenu(const QPoint& globalPos);
    // A header copy hands its right clicks to the row it copies, so that the copy's menu runs
    // that row's commands, renames and deletions; null: the row's own menu.
    void setMenuRow(KQ_Contact_GroupItemWidget* row);

signals:
    void sigNodeEvent(QModelIndex index, bool needExpand);
    void sigWheelEvent(QWheelEvent* event);
    void sigActionTriggered(int value);
    void sigDeleteGroup(QString groupName);
    void sigNumberChange(int online, int total);
    void sigSortGroups(QString groupName);

public slots:
    void slotContactWTopBarMenu(int value);
    void slotToggleIndicator();
    void slotActionTriggered(int value);
    void slotDeleteContact(QString groupName, ZELQ_ULONG contactId);
    void slotContentText(QString text);
    void slotGroupInfoChanged(QString groupname, int online, int total);
    void slotGroupNumberChanged(int online, int total);
    void slotNetDisconnected();
    void slotAgainConnected();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setArrowClosed(bool closed);
    void showText(int online);
    // The name and the counts in the label's width: a name too long for it is cut with "…".
    void fitText();
    void renameTo(const QString& name);
    void openRenameDialog();
    void deleteGroup();

    QLabel* m_groupInfoLab = nullptr;
    QLabel* m_nodePicLab = nullptr;
    QSharedPointer<KQ_Model_ContactGroupItemData> m_groupItem;
    QModelIndex m_index;
    int m_total;
    int m_online;
    QString m_name;
    // " (online/total)" as last shown.
    QString m_counts;
    // While the rename dialog runs: whether it opens again because the user turned down the
    // proposed unique name (it closes first, so that one dialog is shown at a time).
    bool m_renaming = false;
    bool m_renameAgain = false;
    QPointer<KQ_Contact_GroupItemWidget> m_menuRow;
};
