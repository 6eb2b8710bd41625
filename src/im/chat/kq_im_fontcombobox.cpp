/*
 * Fills a combo box from one string list model that is refilled for each new set of items, and
 * selects items by their text.
 */
#include "kq_im_fontcombobox.h"

#include "kq_common_scrollbar.h"

#include <QFontDatabase>
#include <QListView>
#include <QStringListModel>

KQ_IM_FontComboBox::KQ_IM_FontComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_view(new QListView(this))
    , m_model(new QStringListModel(this))
{
    setObjectName(QStringLiteral("KQ_IM_FontComboBox"));
    setFocusPolicy(Qt::NoFocus);
    m_view->setViewMode(QListView::ListMode);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_view));
    setView(m_view);
}

KQ_IM_FontComboBox::~KQ_IM_FontComboBox() = default;

void KQ_IM_FontComboBox::setItems(QStringList items)
{
    m_model->setStringList(items);
    // Takes effect on the first call; later ones pass the model already set, and the new string
    // list alone changes the items.
    setModel(m_model);
}

void KQ_IM_FontComboBox::fillFamilies()
{
    setItems(QFontDatabase::families());
}

void KQ_IM_FontComboBox::fillSizes(int from, int to)
{
    QStringList sizes;
    // The end is exclusive: 9 and 12 give 9, 10, 11, and from >= to gives an empty list.
    for (int size = from; size < to; ++size)
        sizes << QString::number(size);
    setItems(sizes);
}

// Hides QComboBox::setCurrentText, which is not virtual, so a call through a QComboBox pointer
// runs Qt's version.
void KQ_IM_FontComboBox::setCurrentText(QString text)
{
    const QStringList items = m_model->stringList();
    const qsizetype index = items.indexOf(text);
    if (index >= 0)
        setCurrentIndex(int(index));
}
