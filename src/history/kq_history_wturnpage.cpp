/*
 * Shows the page position and reports clicks as page codes; it fetches nothing. A click reaches
 * slotBtnClicked, which finds the code of the button and sends sigTurnPage. The listener queries
 * and answers through slotPageChanged, which stores the position that pageState and pageFor read.
 */
#include "kq_history_wturnpage.h"

#include "kq_common_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// With takesFocus false the button can be clicked but not reached by keyboard; with true it keeps
// Qt's own focus policy, as m_prepage alone does here.
QPushButton* pageButton(QWidget* parent, const char* name, bool takesFocus)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    if (!takesFocus)
        button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

KQ_History_WTurnPage::KQ_History_WTurnPage(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_History_WTurnPage"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wturnpage.qss")));
    m_homepage = pageButton(this, "m_homepage", false);
    m_trailerpage = pageButton(this, "m_trailerpage", false);
    m_prepage = pageButton(this, "m_prepage", true);
    m_nextpage = pageButton(this, "m_nextpage", false);
    m_clearBtn = pageButton(this, "m_clearBtn", false);
    m_clearBtn->setText(tr("清除记录"));
    // Nothing in this class shows the button again: a tab that offers clearing has to show it.
    // While hidden it takes no room in the row.
    m_clearBtn->hide();
    m_lineedit = new QLineEdit(this);
    m_lineedit->setObjectName(QStringLiteral("m_lineedit"));
    m_lineedit->setReadOnly(true);
    m_lineedit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_lineedit->setContextMenuPolicy(Qt::NoContextMenu);
    m_lineedit->setText(tr("1/1"));
    m_lineLab = new QLabel(this);
    m_lineLab->setObjectName(QStringLiteral("m_lineLab"));

    auto* line = new QHBoxLayout;
    line->setSpacing(3);
    line->setContentsMargins(20, 0, 15, 0);
    line->addWidget(m_clearBtn);
    // The expanding space takes the spare width, which keeps the page controls at the right edge
    // whether or not the clear button is shown.
    line->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    for (QWidget* w : {static_cast<QWidget*>(m_homepage), static_cast<QWidget*>(m_prepage), static_cast<QWidget*>(m_lineedit),
                       static_cast<QWidget*>(m_nextpage), static_cast<QWidget*>(m_trailerpage)})
        line->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 5);
    layout->addWidget(m_lineLab);
    layout->addSpacing(5);
    layout->addLayout(line);

    for (QPushButton* b : {m_trailerpage, m_homepage, m_prepage, m_nextpage, m_clearBtn})
        connect(b, &QPushButton::clicked, this, &KQ_History_WTurnPage::slotBtnClicked);
}

KQ_History_WTurnPage::~KQ_History_WTurnPage() = default;

void KQ_History_WTurnPage::pageState(int& current, int& count) const
{
    current = currentPage;
    count = pageCount;
}

// From page 3 of 7 the codes give: first 1, last 7, previous 2, next 4. The result depends on the
// last slotPageChanged, so until a query is answered it still counts from the old page.
int KQ_History_WTurnPage::pageFor(int code) const
{
    switch (code) {
    case FirstPage: return currentPage == 1 ? 0 : 1;
    case LastPage: return currentPage == pageCount ? 0 : pageCount;
    case PreviousPage: return currentPage < 2 ? 0 : currentPage - 1;
    case NextPage: return currentPage >= pageCount ? 0 : currentPage + 1;
    default: return 0;
    }
}

void KQ_History_WTurnPage::slotBtnClicked()
{
    // sender() is set only while a signal is being delivered. After a direct call it is null,
    // matches no button, and nothing is sent.
    const QObject* button = sender();
    const QList<std::pair<QPushButton*, int>> codes{
        {m_homepage, FirstPage}, {m_trailerpage, LastPage}, {m_prepage, PreviousPage}, {m_nextpage, NextPage}, {m_clearBtn, ClearRows}};
    // The code goes out even when there is no such page, for instance first on page 1; a listener
    // that wants to skip the query can ask pageFor.
    for (const auto& [b, code] : codes) {
        if (b == button) {
            emit sigTurnPage(code);
            return;
        }
    }
}

void KQ_History_WTurnPage::slotPageChanged(int current, int count, int)
{
    // An empty list has no pages but is shown as one: current 1 and count 0 give "1/1", and
    // pageFor then answers 0 for both last and next.
    if (count == 0)
        count = 1;
    m_lineedit->setText(QStringLiteral("%1/%2").arg(current).arg(count));
    currentPage = current;
    pageCount = count;
}
