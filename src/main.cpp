/*
 * Puts the crash handler in place before the application starts running.
 */
#include "kq_app_startup.h"
#include "kq_common_filesystem.h"
#include "kq_platform_crashdump.h"

int main(int argc, char* argv[])
{
    installCrashHandler(getAppDataDirPath());
    return runApplication(argc, argv);
}
