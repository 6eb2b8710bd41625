#include "kq_group.h"

#include "kq_common_instancemgr.h"

KQ_Group::KQ_Group(QObject* parent)
    : QObject(parent)
{
}

KQ_Group::~KQ_Group() = default;

QSharedPointer<KQ_Group> KQ_Group::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Group>();
}
