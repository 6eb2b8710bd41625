#include "kq_history_wtelcenter.h"

#include "kq_history_tabparts.h"
#include "kq_history_wtelleft.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wteltableview.h"
#include "kq_history_wturnpage.h"

KQ_History_WTelCenter::KQ_History_WTelCenter(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    m_searchWidget = new KQ_History_WSearchTitle(this);
    m_searchWidget->setObjectName(QStringLiteral("m_searchWidget"));
    m_telView = new KQ_History_WTelTableView(this);
    m_telView->setObjectName(QStringLiteral("m_telView"));
    m_pageWidget = new KQ_History_WTurnPage(this);
    m_pageWidget->setObjectName(QStringLiteral("m_pageWidget"));
    KQ_History_TabParts::listColumn(this, m_searchWidget, m_telView, m_pageWidget);
    connect(m_pageWidget, &KQ_History_WTurnPage::sigTurnPage, m_telView, &KQ_History_WTelTableView::slotTurnPage);
    connect(m_telView, &KQ_History_WTelTableView::sigViewChanged, m_pageWidget, &KQ_History_WTurnPage::slotPageChanged);
    connect(m_searchWidget, &KQ_History_WSearchTitle::sigSearch, m_telView, &KQ_History_WTelTableView::slotSearchChanged);
    // The table's first page was answered while it was built, before the page bar listened, which
    // then showed 1/1 over many pages of missed calls: the same first page again, heard this time.
    m_telView->slotTypeChanged(KQ_History_WTelLeft::Missed);
}

KQ_History_WTelCenter::~KQ_History_WTelCenter() = default;
