#pragma once

#include <QString>

// Identities of the local service. An account is "+" country code and number ("+375291000001").
// Every lookup accepts the account, "sip:acc@domain", "tel:n", the service number (the account
// without its country code) or a number typed with separators; canonical() turns them into the
// account form. A national number ("017-2900000") comes out in the international form with its
// trunk 0 dropped ("+375172900000"), a short number ("8000") as it is: each names one telephone in
// one form, also for number-only people; lookups that also match stored numbers compare digits().
class XS_LocalNumbers
{
public:
    // "sip:Acc@own.domain" -> "Acc"; "tel:29 100-00-01" -> "+375291000001"; "00375..." -> "+375...";
    // "017-2900000" -> "+375172900000"; "8000" -> "8000";
    // an address of another domain stays "user@domain" (its scheme removed). Empty in, empty out.
    static QString canonical(const QString& any, const QString& countryCode, const QString& ownDomain);

    // The input without "sip:" / "tel:" (any case) and without blanks around it.
    static QString stripScheme(const QString& any);

    // Only the digits and a leading "+" of a number ("+375 (29) 100" -> "+37529100"); other text unchanged.
    static QString compact(const QString& number);

    // The digits of a number, for comparing stored numbers in any form.
    static QString digits(const QString& number);
    // The digits a search keyword asks for when it is written as a number: only digits, blanks,
    // "-", "(", ")", "." and a leading "+", with at least three digits ("25 100-00-40" ->
    // "251000040"). Empty for any other keyword: a name, a word with digits in it, or too few
    // digits to tell a number's part from a name's ("2-1").
    static QString searchDigits(const QString& keyword);
    // Appends to out the digits of each number written in text, each followed by a blank, for the
    // digits of searchDigits() to be found in: "+375 (25) 100-00-40" -> "375251000040 ". A letter,
    // any other sign or a second "+" ends a number, so that digits are never joined across words
    // ("017-2900000 ext. 12" -> "0172900000 12 "). A number whose digits out holds already from
    // from on is left out.
    static void appendSearchDigits(QString& out, const QString& text, qsizetype from = 0);
    // Whether the compact text is a short number: one to six digits, not beginning with 0.
    static bool isShortNumber(const QString& s);
    // Whether the text is an account form: "+" and digits.
    static bool isAccountForm(const QString& s);

    // "sip:" + account + "@" + domain.
    static QString uriOf(const QString& account, const QString& domain);

    // The account without its country code ("+375291000001" -> "291000001"); other text unchanged.
    static QString serviceNumberOf(const QString& account, const QString& countryCode);
};
