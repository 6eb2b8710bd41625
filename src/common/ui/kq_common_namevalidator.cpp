#include "kq_common_namevalidator.h"

#include "kq_platform_plaintext.h"

KQ_Common_NameValidator::KQ_Common_NameValidator(QObject* parent)
    : QRegularExpressionValidator(parent)
{
}

KQ_Common_NameValidator::KQ_Common_NameValidator(const QRegularExpression& pattern, QObject* parent)
    : QRegularExpressionValidator(pattern, parent)
{
}

QValidator::State KQ_Common_NameValidator::validate(QString& input, int& pos) const
{
    const QString kept = KQ_Platform_PlainText::withoutControls(input);
    if (kept.size() != input.size()) {
        // The cursor stays after what was typed or pasted: behind the characters kept before it.
        pos = int(KQ_Platform_PlainText::withoutControls(input.left(pos)).size());
        input = kept;
    }
    // Without a pattern every name that is left is acceptable.
    return QRegularExpressionValidator::validate(input, pos);
}

void KQ_Common_NameValidator::fixup(QString& input) const
{
    input = KQ_Platform_PlainText::withoutControls(input);
}
