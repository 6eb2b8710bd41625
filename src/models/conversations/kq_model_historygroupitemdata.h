#pragma once

#include "kq_common_abstractitemdata.h"

#include <QString>

// A top node of the history contact tree (item type 38): only its name.
class KQ_Model_HistoryGroupItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_HistoryGroupItemData(QObject* parent = nullptr);
    ~KQ_Model_HistoryGroupItemData() override;

    virtual void setName(QString name);
    virtual QString name() const;

private:
    QString m_name;
};
