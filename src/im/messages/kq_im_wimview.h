#pragma once

#include <QList>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class KQ_IM_IMMsgDelegate;
class KQ_IM_MenuImView;
class QShortcut;

// The message list of a chat window: every message of the chat's model is a row widget of its
// kind (made by the message-view factory when the row is inserted, or when a hidden list shows,
// since a row's widget reads its message; of many rows inserted at once, those of a chat opened
// with hundreds of unread messages, only when the row comes into view) on a row the delegate sizes.
// A row widget far out of view is given back, unless it holds live state (holdsLiveState), so that
// what a chat costs does not grow with the messages it shows while open. It stays at the newest
// message, keeps the row the user reads in place while scrolled up, loads older ones from the
// view-more row, lets the mouse select whole rows (and text inside one), and copies the selection
// as plain text and as "TextfromIm", in which the emoticons stand as <img src="…"/> tags that the
// chat input turns back into pictures.
class KQ_IM_WImView : public QListView
{
    Q_OBJECT

public:
    // Rows inserted at once beyond this many get their widgets as they come into view.
    static constexpr int EagerRows = 40;
    // The widgets of the rows within this many view heights above and below the view stay; of
    // those further away, the farthest are given back while the list holds more than KeptWidgets,
    // unless they hold live state.
    static constexpr int KeptPages = 2;
    static constexpr int KeptWidgets = EagerRows;

    // owner: the chat window, handed to the factory for every row widget.
    explicit KQ_IM_WImView(QObject* owner, QWidget* parent = nullptr);
    ~KQ_IM_WImView() override;

    QObject* owner() const { return m_owner; }
    KQ_IM_IMMsgDelegate* delegate() const { return m_delegate; }
    KQ_IM_MenuImView* menu() const { return m_menu; }
    bool hasRowSelection() const { return m_hasSelection; }
    void setModel(QAbstractItemModel* model) override;

    // The clipboard form of a copied text: for rich text, its paragraphs as plain text in which
    // each picture is the text <img src="…"/> (nothing when no emoticon dictionary is
    // registered); any other text unchanged.
    static QString copyMarkup(const QString& text);

signals:
    void sigResizeEvent(int width);
    void sigDeselect();

public slots:
    void slotNewMsgArrived();
    void slotGetMoreMsg();
    void slotMoveScroller();
    void slotSelectText(QString text);
    void slotClickViewMenu(int value);
    void slotShortCutSelectAll();
    void slotShortCutCopy();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;

private:
    void createRowWidgets(const QModelIndex& parent, int start, int end);
    // The widgets of rows inserted while the list was hidden, once it shows.
    void createDeferredRowWidgets();
    // The row's widget, made and connected when it has none yet; null for a row without one.
    QWidget* rowWidget(const QModelIndex& index);
    // The widgets of the rows in view and of a screen's height above and below it; then the far
    // ones given back.
    void createShownRowWidgets();
    // Gives back the widgets of rows further than KeptPages from the view, the farthest first,
    // while the list holds more than KeptWidgets, but none that holds live state.
    void giveBackFarWidgets();
    // Whether the row's widget must stay however far out of view: it holds what its item cannot
    // give back (a selection, a transfer under way, an offer whose last try failed, a clip
    // playing: the row says so). An offer's wait and refusal live in the chat's model, not here.
    static bool holdsLiveState(QWidget* widget);
    // Tells the model whether the user reads above the newest rows, and from which.
    void noteReadRow();
    // The row at the top of the view, the one under the view-more row when that is at the top;
    // invalid when there is none.
    QModelIndex topRow() const;
    // After rows at or above the top of the view went: the row read back in its place on the
    // screen (the next one when it went), or the newest messages when the list dropped its oldest
    // rows with it.
    void restoreReadRow();
    // The widgets of every row: select all and copy take every row.
    void createAllRowWidgets();
    void connectRow(QWidget* row, const QModelIndex& index);
    void toggleRow(const QModelIndex& index, const QPoint& at);
    void setCopyEnabled(bool enabled);

    KQ_IM_IMMsgDelegate* m_delegate;
    QPointer<QObject> m_owner;
    QPoint m_pressPos;
    bool m_mousePressed = false;
    bool m_hasSelection = false;
    QString m_selectedText;
    KQ_IM_MenuImView* m_menu;
    QShortcut* m_selectAllShortcut;
    QShortcut* m_copyShortcut;
    bool m_shiftPressed = false;
    // The rows the mouse crossed in the current drag, in the order entered.
    QList<QPersistentModelIndex> m_dragRows;
    // Rows inserted while the list was hidden (a merged chat's page behind another): their widgets,
    // which read their messages, wait until the user can see them.
    QList<QPersistentModelIndex> m_deferredRows;
    // More than EagerRows came while hidden: the page reads them all as it shows.
    bool m_deferredFlood = false;
    // The rows whose widgets this list made (some may have gone with their rows since).
    QList<QPersistentModelIndex> m_madeRows;
    // The widgets of the rows near the view are being made and the far ones given back.
    bool m_placingRows = false;
    // While rows at or above the top of the view are removed: the row to keep where the row read
    // stood (from the view's top), or whether the list follows the newest afterwards.
    QPersistentModelIndex m_readRow;
    int m_readRowTop = 0;
    bool m_followNewest = false;
};
