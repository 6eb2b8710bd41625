/*
 * Holds only the defaulted constructor and destructor, kept out of the class body.
 */
#include "kq_common_listnode.h"

KQ_Common_ListNode::KQ_Common_ListNode() = default;

KQ_Common_ListNode::~KQ_Common_ListNode() = default;
