#include "xs_localnumbers.h"

namespace {

// The signs people write between the digits of one number.
bool isNumberSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('.');
}

bool isNumberLike(const QString& s)
{
    if (s.isEmpty())
        return false;
    bool digitSeen = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit())
            digitSeen = true;
        else if (c == QLatin1Char('+') && i == 0)
            continue;
        else if (!isNumberSeparator(c))
            return false;
    }
    return digitSeen;
}

// Fewer digits than this, written with separators, are as likely a part of a name ("Lab 2-1").
constexpr qsizetype kMinSearchDigits = 3;

} // namespace

QString XS_LocalNumbers::stripScheme(const QString& any)
{
    QString s = any.trimmed();
    if (s.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive) || s.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        s = s.mid(4).trimmed();
    return s;
}

QString XS_LocalNumbers::compact(const QString& number)
{
    if (!isNumberLike(number.trimmed()))
        return number;
    QString out;
    const QString s = number.trimmed();
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit() || (c == QLatin1Char('+') && i == 0))
            out += c;
    }
    return out;
}

QString XS_LocalNumbers::digits(const QString& number)
{
    QString out;
    for (const QChar c : number)
        if (c.isDigit())
            out += c;
    return out;
}

QString XS_LocalNumbers::searchDigits(const QString& keyword)
{
    const QString s = keyword.trimmed();
    if (!isNumberLike(s))
        return QString();
    const QString wanted = digits(s);
    return wanted.size() >= kMinSearchDigits ? wanted : QString();
}

void XS_LocalNumbers::appendSearchDigits(QString& out, const QString& text, qsizetype from)
{
    qsizetype start = out.size();   // where the digits of the number being read begin
    const auto endNumber = [&out, &start, from] {
        if (out.size() == start)
            return;
        // Digits out holds already (the account again, written otherwise) would find nothing more.
        if (QStringView(out).mid(from, start - from).contains(QStringView(out).mid(start)))
            out.truncate(start);
        else
            out += QLatin1Char(' ');
        start = out.size();
    };
    for (const QChar c : text) {
        if (c.isDigit())
            out += c;
        else if (!isNumberSeparator(c))
            endNumber();
    }
    endNumber();
}

bool XS_LocalNumbers::isAccountForm(const QString& s)
{
    return s.size() > 1 && s.startsWith(QLatin1Char('+')) && digits(s).size() == s.size() - 1;
}

QString XS_LocalNumbers::canonical(const QString& any, const QString& countryCode, const QString& ownDomain)
{
    QString s = stripScheme(any);
    if (s.isEmpty())
        return s;
    const int at = s.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString domain = s.mid(at + 1);
        // A parameter after the domain (";user=phone") is not part of it.
        const QString bareDomain = domain.section(QLatin1Char(';'), 0, 0);
        if (ownDomain.isEmpty() || bareDomain.compare(ownDomain, Qt::CaseInsensitive) != 0)
            return s;
        s = s.left(at);
    }
    if (!isNumberLike(s))
        return s;
    s = compact(s);
    if (s.startsWith(QLatin1Char('+')))
        return s;
    if (s.startsWith(QLatin1String("00")))
        return QLatin1Char('+') + s.mid(2);
    // A national number: the country code takes the place of its trunk 0 ("017-2900000" is
    // "+375172900000"), never comes before it.
    if (s.startsWith(QLatin1Char('0')))
        return countryCode + s.mid(1);
    // A short number (an extension, a service code) has no national form: it is dialled as it is.
    if (isShortNumber(s))
        return s;
    return countryCode + s;
}

bool XS_LocalNumbers::isShortNumber(const QString& s)
{
    static constexpr int MaxShortDigits = 6;
    return !s.isEmpty() && s.size() <= MaxShortDigits && digits(s) == s && !s.startsWith(QLatin1Char('0'));
}

QString XS_LocalNumbers::uriOf(const QString& account, const QString& domain)
{
    return QStringLiteral("sip:") + account + QLatin1Char('@') + domain;
}

QString XS_LocalNumbers::serviceNumberOf(const QString& account, const QString& countryCode)
{
    if (!countryCode.isEmpty() && account.startsWith(countryCode))
        return account.mid(countryCode.size());
    return account;
}
