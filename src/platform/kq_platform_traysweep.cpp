/*
 * Both functions are constant here: no action, and false.
 */
#include "kq_platform_traysweep.h"

void sweepStaleTrayIcons()
{
}

bool isWow64()
{
    return false;
}
