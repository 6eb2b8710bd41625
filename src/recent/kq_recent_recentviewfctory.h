#pragma once

#include "kq_common_mvdfactory.h"

// The recent tab's view factory: the page (top bar and list) built once, the recent model, the
// list view, and one row widget per conversation by its kind.
class KQ_Recent_RecentViewFctory : public KQ_Common_MVDFactory
{
    Q_OBJECT

public:
    explicit KQ_Recent_RecentViewFctory(QObject* parent = nullptr);
    ~KQ_Recent_RecentViewFctory() override;

    // The factory registered as "KQ_Recent_RecentViewFctory", created and registered on first use.
    static QSharedPointer<KQ_Recent_RecentViewFctory> getInstance();

    // The page, built on the first call and returned by every later one; null when the list view
    // or the model cannot be made.
    QWidget* createCompsiteView(QWidget* parent) override;
    // The row widget of a recent row (item types 19 to 24), without parent; null otherwise.
    QWidget* createItemWidget(const QModelIndex& index) override;
    KQ_Common_AbstractItemModel* createModel() override;
    QWidget* createView() override;
};
