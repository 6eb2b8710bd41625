#pragma once

#include "kq_common_mvdfactory.h"

#include <QSharedPointer>

// Builds the groups tab once (page, list, model) and one row widget per group. Registered as
// "KQ_Group_GroupViewFactory" and, by the group controller, as "groupViewFactory".
class KQ_Group_GroupViewFactory : public KQ_Common_MVDFactory
{
    Q_OBJECT
public:
    explicit KQ_Group_GroupViewFactory(QObject* parent = nullptr);
    ~KQ_Group_GroupViewFactory() override;

    static QSharedPointer<KQ_Group_GroupViewFactory> getInstance();

    QWidget* createCompsiteView(QWidget* parent) override;
    KQ_Common_AbstractItemModel* createModel() override;
    QWidget* createView() override;
    using KQ_Common_MVDFactory::createItemWidget;
    QWidget* createItemWidget(const QModelIndex& index, QWidget* parent);
};
