#pragma once

class QModelIndex;
class QObject;
class QWidget;

// The list's connections with a row widget, by kind (see KQ_IM_WImView::rowsInserted).
enum KQ_IM_RowLink : int {
    KQ_IM_LINK_NONE = 0,
    KQ_IM_LINK_WIDTH = 1,     // list sigResizeEvent(int) -> row slotResizeEvent(int)
    KQ_IM_LINK_SCROLL = 2,    // row sigMoveScroller() -> list slotMoveScroller()
    KQ_IM_LINK_SELECTION = 4, // row sigSelectText(QString) -> list slotSelectText(QString)
    KQ_IM_LINK_LOAD_MORE = 8, // row sigGetMoreMsg() -> list slotGetMoreMsg()
};

// One kind of message row: the item type it shows, how it is made (the row's index, the list's
// width, the chat window that owns the list) and how the list connects with it.
struct KQ_IM_RowKind
{
    int itemType;
    QWidget* (*create)(const QModelIndex& index, int width, QObject* owner);
    int links;
};

// The kind of row of an item type; null for a type without a row widget.
const KQ_IM_RowKind* findRowKind(int itemType);
