#pragma once

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>

// The item delegate of the message lists: it gives every message row its height, fixed for the
// row kinds with a fixed layout, measured from the text for texts, IP SMS and locations with the
// same wrap and measure the rows use for their bubbles. It paints nothing of its own: the row
// widget covers the row.
class KQ_IM_IMMsgDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // parent: the list (its current width is the first width).
    explicit KQ_IM_IMMsgDelegate(QObject* parent);
    ~KQ_IM_IMMsgDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int bubbleWidth() const { return m_width; }
    // The text width W of a measured bubble: the bubble width less 32 for one's own messages,
    // less 64 (the avatar column) for others'; never below 1.
    int textWidth(bool own) const;
    // A text row's height over the height of its text box.
    static constexpr int TextRowExtra = 38;

public slots:
    // The list's new width.
    void slotResizeEvent(int width);

private:
    // The height of the text box as the row's bubble shows it + 38; fallback without a
    // dictionary. sms: beside the status icon, in the default font.
    int measuredHeight(const QString& text, bool own, bool sms, int fallback) const;
    int receivedFileHeight() const;

    // The width a bubble may use: the list's width less 44.
    int m_width;

    // Heights measured from a row's text, by its item, at the width they were measured for: a
    // list of hundreds of rows lays itself out several times as it opens, and each text is read
    // and measured once.
    struct Measured
    {
        QPointer<const QObject> item;   // null once the item is gone (its address may be reused)
        const void* faces = nullptr;    // the emoticon dictionary measured with (none: the fallback)
        int width = 0;
        int height = 0;
    };
    mutable QHash<const QObject*, Measured> m_measured;
};
