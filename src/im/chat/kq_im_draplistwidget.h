#pragma once

#include "dragiteminfo.h"

#include <QListWidget>
#include <QPoint>
#include <QPointer>

class KQ_IM_DrapListItem;

// The tab list of the chat container: one entry per merged chat, the selected one showing which
// page is current. An entry dragged within the list moves there; dragged out, its chat is split out
// of the container; a free chat window's header avatar dropped here merges that window.
class KQ_IM_DrapListWidget : public QListWidget
{
    Q_OBJECT

public:
    // The parent is the container, which adds dropped chat windows by their key.
    explicit KQ_IM_DrapListWidget(QWidget* parent);
    ~KQ_IM_DrapListWidget() override;

    static constexpr const char* DragFormat = "KQ_IM_DRAG_MARK";
    static constexpr const char* OwnPayload = "kq_im_draplistwidget";

    void insertChatItem(int row, dragItemInfo info);
    void removeChatItem(int pageIndex);
    // Selects the current row's entry; its page index (0 without one).
    int activateCurrentItem();
    void setCurrentChatIndex(int pageIndex);
    void clearItems();
    void showUnreadItem(int pageIndex);
    void showTemporaryGroupItem(int pageIndex);

    KQ_IM_DrapListItem* entry(int row) const;
    KQ_IM_DrapListItem* currentEntry() const;
    int currentChatIndex() const { return m_currentIndex; }
    // Takes the row's entry as the one being dragged (what a drag does before it runs).
    void beginDrag(int row);
    // What a finished drag of an entry does with its result: a move went to this list (the old
    // row goes); anything else splits the chat out at the cursor moved by (-40, -70).
    void finishDrag(Qt::DropAction result, QPoint cursor);
    // The payload of a chat drag.
    static QString readPayload(const QByteArray& data);

signals:
    void sigSplitIMWidgets(int pageIndex, QPoint at);
    void sigSetCurIMWidget(int pageIndex);
    void sigCloseListItem(int pageIndex);

public slots:
    void slotCloseListItem(int pageIndex);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    dragItemInfo m_dragInfo;
    // Guarded: an entry's widget goes (deferred) with its row, and a row can go while its entry is
    // still the selected one (a move to another list, a selection of a page without an entry).
    QPointer<KQ_IM_DrapListItem> m_currentItem;
    int m_currentIndex = 0;
    // The list item being dragged, so that its row is found again after a drop inserted one.
    QListWidgetItem* m_draggedItem = nullptr;
};
