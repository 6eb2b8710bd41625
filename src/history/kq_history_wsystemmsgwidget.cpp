/*
 * Puts together the system message tab: notice kind buttons on the left, and the search bar,
 * notice list and page bar on the right. Kind clicks, searches and page turns all end in query,
 * which notes the page and passes the request to the list. The list answers with a page count, and
 * that count together with the noted page updates the page bar. The chosen kind and the noted page
 * are the state these steps share.
 */
#include "kq_history_wsystemmsgwidget.h"

#include "kq_common_functions.h"
#include "kq_common_wspacer.h"
#include "kq_history_tabparts.h"
#include "kq_history_wbutton.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wsystemmsgview.h"
#include "kq_history_wturnpage.h"
#include "kq_model_uisetting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KQ_History_WSystemMsgWidget::KQ_History_WSystemMsgWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_History_WSystemMsgWidget"));
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // With no settings object the language is empty, which selects no sheet, the same as for an
    // unlisted language.
    const QString sheet = styleSheetFor(setting ? setting->getLanguage() : QString());
    if (!sheet.isEmpty())
        setStyleSheet(readTextFile(sheet));
    m_leftWidget = new QWidget(this);
    m_leftWidget->setObjectName(QStringLiteral("m_leftWidget"));
    m_titleLabel = KQ_History_TabParts::titleLabel(m_leftWidget, tr("系统消息"));
    m_btnSystemAnno = KQ_History_TabParts::kindButton(m_leftWidget, "m_btnSystemAnno", tr("系统公告"));
    m_btnSystemAnno->setChecked(true);
    m_btnEntAnno = KQ_History_TabParts::kindButton(m_leftWidget, "m_btnEntAnno", tr("企业公告"));
    m_btnGroupAnno = KQ_History_TabParts::kindButton(m_leftWidget, "m_btnGroupAnno", tr("群验证消息"));
    m_space = new KQ_Common_WSpacer(m_leftWidget);
    m_space->setObjectName(QStringLiteral("m_space"));
    m_space->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    KQ_History_TabParts::leftColumn(m_leftWidget, {m_titleLabel, m_btnSystemAnno, m_btnEntAnno, m_btnGroupAnno, m_space});
    m_centerWidget = new QWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("m_centerWidget"));
    m_searchBar = new KQ_History_WSearchTitle(m_centerWidget);
    // Replaces the object name the search bar gave itself in its constructor.
    m_searchBar->setObjectName(QStringLiteral("m_searchBar"));
    m_systemMsgView = new KQ_History_WSystemMsgView(m_centerWidget);
    m_systemMsgView->setObjectName(QStringLiteral("m_systemMsgView"));
    m_pageBar = new KQ_History_WTurnPage(m_centerWidget);
    m_pageBar->setObjectName(QStringLiteral("m_pageBar"));
    auto* center = new QVBoxLayout(m_centerWidget);
    center->setSpacing(0);
    center->setContentsMargins(0, 0, 0, 0);
    center->addWidget(m_searchBar);
    center->addSpacing(10);
    center->addWidget(m_systemMsgView);
    center->addWidget(m_pageBar);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_leftWidget);
    layout->addWidget(m_centerWidget);

    connect(m_btnSystemAnno, &QPushButton::clicked, this, &KQ_History_WSystemMsgWidget::slotBtnSystemAnnoClicked);
    connect(m_btnEntAnno, &QPushButton::clicked, this, &KQ_History_WSystemMsgWidget::slotBtnEntAnnoClicked);
    connect(m_btnGroupAnno, &QPushButton::clicked, this, &KQ_History_WSystemMsgWidget::slotBtnGroupAnnoClicked);
    connect(m_systemMsgView, &KQ_History_WSystemMsgView::sigGroupMsgPageCount, this, &KQ_History_WSystemMsgWidget::slotGroupMsgPageCount);
    connect(m_pageBar, &KQ_History_WTurnPage::sigTurnPage, this, &KQ_History_WSystemMsgWidget::slotTurnPage);
    connect(m_searchBar, &KQ_History_WSearchTitle::sigSearch, this, &KQ_History_WSystemMsgWidget::slotSearch);
    // The first query waits until the connections stand, so a page count sent during the call
    // already reaches the page bar.
    query(1, QString());
    // With these two hidden, the system notice button is the one kind left to click.
    m_btnEntAnno->hide();
    m_btnGroupAnno->hide();
}

KQ_History_WSystemMsgWidget::~KQ_History_WSystemMsgWidget() = default;

// An empty result means no style sheet is set on the tab.
QString KQ_History_WSystemMsgWidget::styleSheetFor(const QString& language)
{
    if (language == QLatin1String("zh_CN"))
        return QStringLiteral(":/qss/kq_history_wsystemmsgwidget.qss");
    if (language == QLatin1String("en_US"))
        return QStringLiteral(":/qss/kq_history_wsystemmsgwidget_en.qss");
    return QString();
}

void KQ_History_WSystemMsgWidget::query(int page, const QString& keyword)
{
    // Noted before the list is asked, because its answer carries just a count and
    // slotGroupMsgPageCount reads the page from here, possibly before the call below returns.
    requestedPage = page;
    m_systemMsgView->query(noticeKind, page, keyword);
}

// Starts again at page 1 with no keyword, since a page number of one kind means nothing in
// another. Text left in the search field is not applied to the new kind.
void KQ_History_WSystemMsgWidget::chooseKind(KQ_History_WButton* chosen, int kind)
{
    for (KQ_History_WButton* b : {m_btnSystemAnno, m_btnEntAnno, m_btnGroupAnno})
        b->setChecked(b == chosen);
    noticeKind = kind;
    query(1, QString());
}

void KQ_History_WSystemMsgWidget::slotBtnSystemAnnoClicked()
{
    chooseKind(m_btnSystemAnno, 0);
}

void KQ_History_WSystemMsgWidget::slotBtnEntAnnoClicked()
{
    chooseKind(m_btnEntAnno, 1);
}

void KQ_History_WSystemMsgWidget::slotBtnGroupAnnoClicked()
{
    chooseKind(m_btnGroupAnno, 2);
}

void KQ_History_WSystemMsgWidget::slotTurnPage(int code)
{
    // Handled before the page bar is asked, because this code empties the list and names no page
    // to load.
    if (code == KQ_History_WTurnPage::ClearRows) {
        m_systemMsgView->clearRows();
        return;
    }
    // A page turn shows the unfiltered page.
    if (const int page = m_pageBar->pageFor(code))
        query(page, QString());
}

// With 51 notices and page 2 requested, the page bar is given page 2, 3 pages and 25 rows to a
// page.
void KQ_History_WSystemMsgWidget::slotGroupMsgPageCount(int count)
{
    m_pageBar->slotPageChanged(requestedPage, count, KQ_History_WSystemMsgView::PageSize);
}

// Scope and dates are ignored; the text is looked for within the chosen kind, from page 1. An
// empty text makes the same request as choosing that kind afresh.
void KQ_History_WSystemMsgWidget::slotSearch(bool, QString text, QDateTime, QDateTime)
{
    query(1, text);
}
