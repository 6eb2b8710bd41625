#pragma once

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

private:
    int m_width = 0;
};
