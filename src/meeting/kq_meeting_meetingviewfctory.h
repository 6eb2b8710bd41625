#pragma once

#include "kq_common_mvdfactory.h"

// The page factory of the meetings tab ("meetingViewFactory"): the page with its tool bar and
// the tree of conferences by day, the tree, the conference model, and the date and conference rows.
// One per process, kept in the instance registry under its class name; the page is built once.
class KQ_Meeting_MeetingViewFctory : public KQ_Common_MVDFactory
{
    Q_OBJECT

public:
    explicit KQ_Meeting_MeetingViewFctory(QObject* parent = nullptr);
    ~KQ_Meeting_MeetingViewFctory() override;

    static QSharedPointer<KQ_Meeting_MeetingViewFctory> getInstance();

    QWidget* createCompsiteView(QWidget* parent) override;
    QWidget* createItemWidget(const QModelIndex& index) override;
    KQ_Common_AbstractItemModel* createModel() override;
    QWidget* createView() override;
};
