#pragma once

#include "zelq.h"

#include <QTreeView>

// The tree of everyone with stored chat history in the message tab. A left press on a contact,
// stranger or chat row asks for that peer's history; group and top rows open and close through
// their own row widgets. The view owns the model it is given.
class KQ_History_ContactView : public QTreeView
{
    Q_OBJECT

public:
    explicit KQ_History_ContactView(QWidget* parent = nullptr);
    ~KQ_History_ContactView() override;

    // Sets the model, deleting the one held before.
    void replaceModel(QAbstractItemModel* model);

signals:
    void sigContactHistoryShow(QString id, ZELQ_INT kind);

public slots:
    void slotNodeEvent(QModelIndex index, bool expand);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
