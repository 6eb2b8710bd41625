#pragma once

#include "kq_common_itemdelegate.h"

class KQ_Contact_LoadinView;

// Paints the rows of the Outlook preview (a tick box before the group name) and turns a press on
// a row's box into one tick change. Painting only reads the tick state: a repaint never changes it.
class KQ_Contact_tableDelegate : public KQ_Common_ItemDelegate
{
    Q_OBJECT

public:
    explicit KQ_Contact_tableDelegate(QObject* parent = nullptr);
    ~KQ_Contact_tableDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The box area of a first-column cell: from its left edge over the image's width, from 5 px
    // below its top over the image's height, edges included.
    static QRect boxArea(const QRect& cell);

signals:
    void sigChangeCheckState(int row);

private:
    KQ_Contact_LoadinView* m_view;
};
