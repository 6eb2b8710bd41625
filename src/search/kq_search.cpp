/*
 * Registers the result panel's view factory when the controller is constructed, and hands out the
 * controller itself through the instance manager under its class.
 */
#include "kq_search.h"

#include "kq_common_instancemgr.h"
#include "kq_search_searchviewfactory.h"

KQ_Search::KQ_Search(QObject* parent)
    : QObject(parent)
{
    // A name already taken keeps its factory.
    KQ_Common_MVDFactory::registerObject(QStringLiteral("searchViewFactory"), KQ_Search_SearchViewFactory::getInstance());
}

KQ_Search::~KQ_Search() = default;

QSharedPointer<KQ_Search> KQ_Search::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Search>();
}
