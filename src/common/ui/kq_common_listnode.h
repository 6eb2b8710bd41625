#pragma once

#include "kq_common_abstractitemnode.h"

// The row node of list and table models.
class KQ_Common_ListNode : public KQ_Common_AbstractItemNode
{
public:
    KQ_Common_ListNode();
    ~KQ_Common_ListNode() override;
};
