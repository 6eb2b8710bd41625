#include "kq_mainframe_dialnumbervalidator.h"

#include "kq_platform_plaintext.h"

namespace {
bool dialable(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('*')
        || c == QLatin1Char('#');
}

// Also the invisible marks a number copied from a phone or a web page carries around it, to keep
// it in its direction among right-to-left text ("\u202A+375 29 100-00-02\u202C", "\u200E…").
bool numberSeparator(QChar c)
{
    return c.isSpace() || c.category() == QChar::Punctuation_Dash || c == QLatin1Char('.') || c == QLatin1Char('/')
        || c == QLatin1Char('(') || c == QLatin1Char(')') || KQ_Platform_PlainText::isControl(c);
}
}

QValidator::State KQ_Mainframe_DialNumberValidator::validate(QString& input, int& pos) const
{
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (numberSeparator(c))
            continue;
        if (!dialable(c))
            return Invalid;
        kept.append(c);
        if (i < pos)
            ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
}
