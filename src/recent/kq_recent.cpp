#include "kq_recent.h"

#include "kq_common_instancemgr.h"
#include "kq_recent_recentviewfctory.h"

KQ_Recent::KQ_Recent(QObject* parent)
    : QObject(parent)
{
    // A name already taken is refused; the factory then stays reachable through its getInstance().
    KQ_Common_MVDFactory::registerObject(QStringLiteral("recentViewFactory"), KQ_Recent_RecentViewFctory::getInstance());
}

KQ_Recent::~KQ_Recent() = default;

QSharedPointer<KQ_Recent> KQ_Recent::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Recent>();
}
