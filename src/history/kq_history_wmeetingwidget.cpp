/*
 * Joins the conference tab's parts: two kind buttons on the left, and a search bar, a table and a
 * page bar in the centre. The kind buttons and the search bar both end in a request to the table,
 * which combines the checked kind with the search text. Page turns go straight from the page bar
 * to the table, and the table's sigViewChanged brings the new position back to the page bar.
 */
#include "kq_history_wmeetingwidget.h"

#include "kq_common_wspacer.h"
#include "kq_history_tabparts.h"
#include "kq_history_wbutton.h"
#include "kq_history_wmeetingtableview.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wturnpage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

KQ_History_WMeetingWidget::KQ_History_WMeetingWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_History_WMeetingWidget"));
    m_leftWidget = new QWidget(this);
    m_leftWidget->setObjectName(QStringLiteral("m_leftWidget"));
    m_titleLabel = KQ_History_TabParts::titleLabel(m_leftWidget, tr("会议记录"));
    m_createdBnt = KQ_History_TabParts::kindButton(m_leftWidget, "m_createdBnt", tr("创建的会议"));
    m_attendedBnt = KQ_History_TabParts::kindButton(m_leftWidget, "m_attendedBnt", tr("参与的会议"));
    m_space = new KQ_Common_WSpacer(m_leftWidget);
    m_space->setObjectName(QStringLiteral("m_space"));
    m_space->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    KQ_History_TabParts::leftColumn(m_leftWidget, {m_titleLabel, m_createdBnt, m_attendedBnt, m_space});
    m_centerWidget = new QWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("m_centerWidget"));
    m_searchBar = new KQ_History_WSearchTitle(m_centerWidget);
    m_searchBar->setObjectName(QStringLiteral("m_searchBar"));
    m_tableView = new KQ_History_WMeetingTableView(m_centerWidget);
    m_tableView->setObjectName(QStringLiteral("m_tableView"));
    m_pageBar = new KQ_History_WTurnPage(m_centerWidget);
    m_pageBar->setObjectName(QStringLiteral("m_pageBar"));
    KQ_History_TabParts::listColumn(m_centerWidget, m_searchBar, m_tableView, m_pageBar);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_leftWidget);
    layout->addWidget(m_centerWidget);

    connect(m_createdBnt, &QPushButton::clicked, this, &KQ_History_WMeetingWidget::slotClicked);
    connect(m_attendedBnt, &QPushButton::clicked, this, &KQ_History_WMeetingWidget::slotClicked);
    connect(m_searchBar, &KQ_History_WSearchTitle::sigSearch, this, &KQ_History_WMeetingWidget::slotSearchChanged);
    connect(m_pageBar, &KQ_History_WTurnPage::sigTurnPage, m_tableView, &KQ_History_WMeetingTableView::slotTrunPage);
    connect(m_tableView, &KQ_History_WMeetingTableView::sigViewChanged, m_pageBar, &KQ_History_WTurnPage::slotPageChanged);
    // setChecked() does not emit clicked, so no search starts here. It marks the kind that the
    // table has already asked for in its own initView().
    m_createdBnt->setChecked(true);
}

KQ_History_WMeetingWidget::~KQ_History_WMeetingWidget() = default;

void KQ_History_WMeetingWidget::slotClicked()
{
    const QString text = m_searchBar->m_lineedit->text();
    // A sender other than m_createdBnt, or none at all, counts as the attended kind.
    const bool attended = sender() != m_createdBnt;
    // Both states are set by hand so that exactly one button is checked. A click on the button
    // already checked would otherwise uncheck it and leave neither kind chosen.
    m_createdBnt->setChecked(!attended);
    m_attendedBnt->setChecked(attended);
    // Null dates, as the search bar sends: the whole past, whatever the time of the click.
    if (!text.isEmpty())
        m_tableView->slotSearchChanged(attended, false, text, QDateTime(), QDateTime());
    else
        m_tableView->slotSearchTypeChanged(attended ? 1 : 0);
}

void KQ_History_WMeetingWidget::slotSearchChanged(bool scope, QString text, QDateTime from, QDateTime to)
{
    // An empty text goes back to the plain list of the checked kind; the scope and dates are then
    // not used.
    if (text.isEmpty()) {
        if (m_createdBnt->isChecked())
            m_tableView->slotSearchTypeChanged(0);
        else if (m_attendedBnt->isChecked())
            m_tableView->slotSearchTypeChanged(1);
        return;
    }
    // The table wants "attended", the opposite of the created button: with m_createdBnt checked it
    // gets false.
    m_tableView->slotSearchChanged(!m_createdBnt->isChecked(), scope, text, from, to);
}
