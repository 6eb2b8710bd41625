#pragma once

#include <QTableView>

class KQ_Common_ItemDelegate;
class QLabel;

// Base of the client's table lists: no grid, whole-row selection, no editing, the client's scroll
// bars, a one-pixel line under the header and a filler strip at the right. It tells its delegate
// the row under the mouse, the last press position and the usable row width.
class KQ_Common_WTableView : public QTableView
{
    Q_OBJECT

public:
    explicit KQ_Common_WTableView(QWidget* parent = nullptr);
    ~KQ_Common_WTableView() override;

    // Remembers the model (not owned) and hands it to the table.
    void setModel(QAbstractItemModel* model) override;
    // Remembers the delegate (not owned) and hands it to the table.
    virtual void setItemDelegate(KQ_Common_ItemDelegate* delegate);
    virtual void initView();
    virtual void initActions();
    virtual void initConnections();
    // Places the right label and the head line.
    virtual void layoutHeadLine();
    // Adds every cell of the row to the selection; nothing for a row out of range.
    virtual void selectWholeRow(int row);

    // Width kept free at the right of the rows; takes effect at the next resize or insertion.
    void setRightSpace(int pixels);
    int rightSpace() const { return m_rightSpace; }
    // The model's column count under the root; 0 without a model.
    int columnCount() const;
    // Whether the mouse cursor is over the row area (below the header, left of the right strip).
    bool isCursorOverRows() const;

    KQ_Common_ItemDelegate* itemDelegate() const { return m_delegate; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    void updateDelegateWidth();
    // The vertical scroll bar's width, also while it is hidden.
    int scrollBarWidth() const;

    KQ_Common_ItemDelegate* m_delegate;
    QAbstractItemModel* m_model;
    int m_rightSpace;
    QLabel* m_headLine;
    QLabel* m_rightLabel;
};
