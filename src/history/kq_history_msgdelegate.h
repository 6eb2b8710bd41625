#pragma once

#include <QHash>
#include <QStyledItemDelegate>

// Gives every row of a history message page its height by the kind of message it shows.
class KQ_History_MsgDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KQ_History_MsgDelegate(QObject* parent = nullptr);
    ~KQ_History_MsgDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The width the heights are measured at.
    static constexpr int MeasureWidth = 550;
    // The number of lines of a file row's path text at that width.
    static int fileLines(int textWidth);

public slots:
    void slotResizeEvent(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The size grown to the height the row widget placed on the index needs at the view's width.
    QSize grownToRow(QSize size, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The height the row needs at the width: measured once per row and width, again after the
    // row's content or font changed.
    int rowHeight(const QWidget* row, int width) const;

    struct Measure
    {
        int width = -1;
        int height = 0;
    };
    mutable QHash<const QObject*, Measure> m_rowHeights;
    int m_width = 0;
};
