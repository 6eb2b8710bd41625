#pragma once

#include <QRegularExpressionValidator>

// The validator of a field where a name is typed or pasted (a group, a contact, a remark name, the
// search bar's keyword): control characters and bidirectional controls (KQ_Platform_PlainText)
// are dropped as they come, so the field shows the name as it will be stored or looked for, and a
// name pasted with a bell or a right-to-left override in it is stored without them. With a
// pattern, what is left must also match it.
class KQ_Common_NameValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit KQ_Common_NameValidator(QObject* parent = nullptr);
    KQ_Common_NameValidator(const QRegularExpression& pattern, QObject* parent);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
