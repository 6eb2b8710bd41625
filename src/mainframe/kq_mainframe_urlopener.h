#pragma once

#include <QString>

// Opens addresses that come from the service (portal, self-service page) in the system browser,
// and only when they are http or https: an address of another scheme, or none, is refused and
// logged. GUI thread only.
class KQ_MainFrame_UrlOpener
{
public:
    // True when the address is an absolute http or https URL with a host.
    static bool isWebAddress(const QString& address);
    // Opens a web address with the desktop's browser; false (nothing opened) otherwise.
    static bool openWebAddress(const QString& address);
};
