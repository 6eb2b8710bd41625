/*
 * Finds the locale in a user agent by the punctuation around it and puts the language code there.
 */
#include "kq_web_useragent.h"

#include <QRegularExpression>

QString userAgentWithLanguage(const QString& agent, const QString& language)
{
    const qsizetype close = agent.indexOf(QLatin1Char(')'));
    if (close < 0)
        return agent;
    const qsizetype separator = agent.lastIndexOf(QStringLiteral("; "), close);
    if (separator < 0)
        return agent;
    const qsizetype start = separator + 2;
    // "en-US" fits; "Linux x86_64" does not, having more than three letters before the space.
    static const QRegularExpression locale(QStringLiteral("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*$"));
    if (!locale.match(agent.mid(start, close - start)).hasMatch())
        return agent;
    QString result = agent;
    result.replace(start, close - start, language);
    return result;
}
