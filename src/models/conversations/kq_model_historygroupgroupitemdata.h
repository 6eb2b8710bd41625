#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_im.h"

#include <QString>

// A chat with history in the history contact tree: a multi-party chat (item type 41) or a fixed
// chat group (40), as the builder decides. Keeps the three fields of the chat's XS_ImGroup.
class KQ_Model_HistoryGroupGroupItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_HistoryGroupGroupItemData(int itemType, QObject* parent = nullptr);
    ~KQ_Model_HistoryGroupGroupItemData() override;

    virtual void setGroup(XS_ImGroup group);
    virtual XS_ImGroup group() const;

private:
    QString m_id;
    QString m_name;
    int m_isMember;
};
