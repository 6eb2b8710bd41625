#pragma once

#include <QString>

// The user agent with its locale part set to the language code: the text between the last "; "
// before the first ")" and that ")" ("Mozilla/5.0 (Windows; U; Windows NT 6.1; en-US) ..."
// becomes "... Windows NT 6.1; zh_CN) ..."). An agent whose part there is not a locale (the web
// engine's own "(X11; Linux x86_64)") stays as it is.
QString userAgentWithLanguage(const QString& agent, const QString& language);
