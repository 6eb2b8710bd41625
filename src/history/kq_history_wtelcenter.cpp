#include "kq_history_wtelcenter.h"

#include "kq_history_wsearchtitle.h"
#include "kq_history_wteltableview.h"
#include "kq_history_wturnpage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

KQ_History_WTelCenter::KQ_History_WTelCenter(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    m_searchWidget = new KQ_History_WSearchTitle(this);
    m_searchWidget->setObjectName(QStringLiteral("m_searchWidget"));
    m_telView = new KQ_History_WTelTableView(this);
    m_telView->setObjectName(QStringLiteral("m_telView"));
    m_pageWidget = new KQ_History_WTurnPage(this);
    m_pageWidget->setObjectName(QStringLiteral("m_pageWidget"));
    auto* table = new QHBoxLayout;
    table->setSpacing(0);
    table->setContentsMargins(0, 0, 0, 0);
    table->addSpacing(10);
    table->addWidget(m_telView);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_searchWidget);
    layout->addLayout(table);
    layout->addWidget(m_pageWidget);
    connect(m_pageWidget, &KQ_History_WTurnPage::sigTurnPage, m_telView, &KQ_History_WTelTableView::slotTurnPage);
    connect(m_telView, &KQ_History_WTelTableView::sigViewChanged, m_pageWidget, &KQ_History_WTurnPage::slotPageChanged);
    connect(m_searchWidget, &KQ_History_WSearchTitle::sigSearch, m_telView, &KQ_History_WTelTableView::slotSearchChanged);
}

KQ_History_WTelCenter::~KQ_History_WTelCenter() = default;
