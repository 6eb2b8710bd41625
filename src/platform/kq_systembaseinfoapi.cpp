/*
 * Holds the one installed lock object and replaces or frees it, releasing its lock before
 * deletion.
 */
#include "kq_systembaseinfoapi.h"

namespace {
KQ_SystemBaseInfoApi* g_instance = nullptr;
}

KQ_SystemBaseInfoApi::~KQ_SystemBaseInfoApi() = default;

int KQ_SystemBaseInfoApi::lockFileError() const
{
    return 0;
}

KQ_SystemBaseInfoApi* KQ_SystemBaseInfoApi::getInstance()
{
    return g_instance;
}

void KQ_SystemBaseInfoApi::setInstance(KQ_SystemBaseInfoApi* api)
{
    // Installing the same object again must not free it.
    if (api == g_instance)
        return;
    destroyInstance();
    g_instance = api;
}

void KQ_SystemBaseInfoApi::destroyInstance()
{
    KQ_SystemBaseInfoApi* old = g_instance;
    // Cleared first, so getInstance() gives null while the old object is torn down.
    g_instance = nullptr;
    if (old) {
        old->releaseInstance();
        delete old;
    }
}
