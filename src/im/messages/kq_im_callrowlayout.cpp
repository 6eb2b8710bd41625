/*
 * Nests box layouts: line pairs a left and a right widget, and layOut stacks two such lines beside
 * the lead widget inside center, then puts center into row. The layouts built with center and row
 * as parents are installed on them, so neither may have a layout before.
 */
#include "kq_im_callrowlayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The layout comes back without a parent: the caller must add it to another layout, which then
// owns it.
QHBoxLayout* line(QWidget* left, QWidget* right)
{
    auto* result = new QHBoxLayout;
    result->setSpacing(0);
    result->setContentsMargins(0, 0, 0, 0);
    result->addWidget(left);
    // At least 8 px between the two, so that a narrow row shortens the left text instead.
    result->addSpacerItem(new QSpacerItem(8, 10, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    result->addWidget(right);
    return result;
}

} // namespace

QLabel* KQ_IM_CallRowLayout::label(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    auto* result = new QLabel(parent);
    result->setObjectName(QLatin1String(name));
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(alignment);
    return result;
}

void KQ_IM_CallRowLayout::layOut(QWidget* row, QWidget* center, QWidget* lead, QWidget* topLeft, QWidget* topRight,
                                 QWidget* bottomLeft, QWidget* bottomRight)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 5, 5, 5);
    column->addLayout(line(topLeft, topRight));
    column->addLayout(line(bottomLeft, bottomRight));
    auto* block = new QHBoxLayout(center);
    block->setContentsMargins(0, 0, 5, 0);
    block->addWidget(lead);
    block->addLayout(column);
    auto* outer = new QHBoxLayout(row);
    outer->setSpacing(0);
    outer->setContentsMargins(20, 5, 20, 5);
    outer->addWidget(center);
}
