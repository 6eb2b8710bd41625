#pragma once

#include "kq_common_mvdfactory.h"

#include <QSharedPointer>

class KQ_Model_SearchModel;
class KQ_Search_WSearchCompsiteView;
class KQ_Search_WSearchView;

// Builds the search bar's result panel once (panel, list, model) and one row widget per result
// row of the kinds 29 to 33. Registered as "KQ_Search_SearchViewFactory" and, by the controller,
// as the shared object "searchViewFactory".
class KQ_Search_SearchViewFactory : public KQ_Common_MVDFactory
{
    Q_OBJECT
public:
    explicit KQ_Search_SearchViewFactory(QObject* parent = nullptr);
    ~KQ_Search_SearchViewFactory() override;

    static QSharedPointer<KQ_Search_SearchViewFactory> getInstance();

    // The panel; the same one for every later call, whatever the parent.
    QWidget* createCompsiteView(QWidget* parent) override;
    KQ_Common_AbstractItemModel* createModel() override;
    QWidget* createView() override;
    // A row widget for a search row (kinds 29 to 33), else null. The list re-parents it.
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent);
    // The form the list asks: the same, without parent.
    QWidget* createItemWidget(const QModelIndex& index) override;
};
