#pragma once

#include "kq_common_objectmgr.h"

class QWidget;

// The process-wide registry of shared windows by key ("contactCard", "contact_" + account ...),
// so that one window exists per key: closing a registered window deletes it and frees its key.
// A named singleton. GUI thread only.
class KQ_Common_WidgetMgr : public KQ_Common_ObjectMgr
{
    Q_OBJECT
public:
    explicit KQ_Common_WidgetMgr(QObject* parent = nullptr);
    ~KQ_Common_WidgetMgr() override;

    static QSharedPointer<KQ_Common_WidgetMgr> getInstance();

    QSharedPointer<QObject> getWidget(const QString& name) const;
    bool addWidget(const QString& name, QSharedPointer<QObject> widget);
    bool addWidget(const QString& name, QWidget* widget);
};
