/*
 * Cleans text one UTF-16 unit at a time: oneLine first turns breaks and tabs into spaces, then
 * withoutControls drops what isControl matches.
 */
#include "kq_platform_plaintext.h"

#include <algorithm>

bool KQ_Platform_PlainText::isControl(QChar c)
{
    const char16_t u = c.unicode();
    return c.category() == QChar::Other_Control || u == 0x061C || u == 0x200E || u == 0x200F
        || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString KQ_Platform_PlainText::withoutControls(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), &isControl))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!isControl(c))
            out.append(c);
    }
    return out;
}

QString KQ_Platform_PlainText::oneLine(const QString& text)
{
    QString spaced = text;
    // "\r\n" is one break: one space.
    spaced.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // This has to come before withoutControls: a tab is itself a control, so "a\tb" would end as
    // "ab" rather than "a b".
    for (QChar& c : spaced) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return withoutControls(spaced);
}
