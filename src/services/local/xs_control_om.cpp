// Operations-and-maintenance hooks of the control object, with the O&M service.
#include "xs_control.h"

void XS_LocalControl::setUpgradeAnswer(int force, const QString& version, const QString& address, const QString& notes)
{
    notBuilt("setUpgradeAnswer", {force, version, address, notes});
}

void XS_LocalControl::setUploadResult(int code)
{
    notBuilt("setUploadResult", {code});
}
