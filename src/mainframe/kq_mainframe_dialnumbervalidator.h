#pragma once

#include <QValidator>

// Keeps the dial pad's number to what can be dialled: digits, '+', '*' and '#'. Anything else is
// dropped rather than refused, so that a number pasted as it is written ("017-2900000",
// "+375 29 100-00-02") goes in without its separators instead of not at all.
class KQ_Mainframe_DialNumberValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
