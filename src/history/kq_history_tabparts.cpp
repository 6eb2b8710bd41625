/*
 * Builds the buttons, labels and layouts that tabs share; the layout helpers install what they
 * build on the column, so a column must not have a layout yet.
 */
#include "kq_history_tabparts.h"

#include "kq_history_wbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KQ_History_WButton* KQ_History_TabParts::kindButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new KQ_History_WButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setText(text);
    return button;
}

QLabel* KQ_History_TabParts::titleLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("m_titleLabel"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

QBoxLayout* KQ_History_TabParts::leftColumn(QWidget* column, std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 1, 0);
    // Adding a widget also makes it a child of the column, which then owns it.
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return layout;
}

QBoxLayout* KQ_History_TabParts::listColumn(QWidget* column, QWidget* searchBar, QWidget* list, QWidget* pageBar)
{
    // Only the list sits in this row, so the 10 px indent leaves the search bar and page bar at
    // full width.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(10);
    row->addWidget(list);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(searchBar);
    layout->addLayout(row);
    layout->addWidget(pageBar);
    return layout;
}
