#pragma once

#include <QValidator>

// Keeps the dial pad's number to what can be dialled: digits, '+', '*' and '#'. The separators of
// a number written for reading (spaces, '-', '.', '/', brackets, invisible direction marks) are
// dropped rather than refused, so that a number pasted as it is written ("017-2900000",
// "+375 29 100-00-02") goes in without them. Anything else (a letter, a comma) is refused with the
// whole typing or paste that brought it: "017-2900000 ext. 12" would otherwise join the extension
// to the number and dial another one.
class KQ_Mainframe_DialNumberValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
