/*
 * Sets the input-method attribute once, at construction; QLineEdit does the rest.
 */
#include "kq_common_lineedit.h"

KQ_COMMON_LineEdit::KQ_COMMON_LineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled);
}

KQ_COMMON_LineEdit::~KQ_COMMON_LineEdit() = default;
