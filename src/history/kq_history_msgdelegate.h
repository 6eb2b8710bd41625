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
    // The size by the kind of message, grown to what the row widget needs.
    QSize measuredSize(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    // Each row widget's size, measured once per width of the view and again after the row's
    // content or font changed.
    struct Measure
    {
        int width = -1;
        QSize size;
    };
    mutable QHash<const QObject*, Measure> m_rowSizes;
    int m_width = 0;
};
