/*
 * Shows the search list together with its waiting, empty and timeout states, and decides when the
 * directory is asked. Typed text goes to the model's local search; if that finds no person, a
 * one-second timer starts the directory search. While that runs, a spinner covers the panel and a
 * ten-second timer guards the wait. Every answer comes back through slotSearchResult, which stores
 * the state that the scroll handlers check before showing the bottom spinner or requesting more
 * rows.
 */
#include "kq_search_wsearchcompsiteview.h"

#include "kq_common_functions.h"
#include "kq_model_uisetting.h"
#include "kq_search_wsearchview.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A text without local hits waits this long before the directory is asked.
constexpr int kEnterpriseDelayMs = 1000;
// Counted afresh from each directory request, including those for further rows.
constexpr int kProtectMs = 10000;

} // namespace

KQ_Search_WSearchCompsiteView::KQ_Search_WSearchCompsiteView(QWidget* parent)
    : KQ_Common_WCompsiteView(parent)
    , m_mainLayout(new QVBoxLayout(this))
    , m_labelSearchEnterprise(new QLabel)
    , m_labelNoResult(new QLabel)
    , m_labelSearching(new QLabel)
    , m_labelSearchingBottom(new QLabel)
    , m_labelTimeOut(new QLabel)
    , m_enterpriseTimer(new QTimer(this))
    , m_protectTimer(new QTimer(this))
    , m_searchingMovie(new QMovie(QStringLiteral(":/image/global/loading.gif"), QByteArray(), this))
    , m_bottomMovie(new QMovie(QStringLiteral(":/image/global/loading.gif"), QByteArray(), this))
{
    setObjectName(QStringLiteral("KQ_Search_WSearchCompsiteView"));
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);

    m_labelSearchEnterprise->setObjectName(QStringLiteral("m_labelSearchEnterprise"));
    m_labelNoResult->setObjectName(QStringLiteral("m_labelNoResult"));
    m_labelSearching->setObjectName(QStringLiteral("m_labelSearching"));
    m_labelSearchingBottom->setObjectName(QStringLiteral("m_labelSearchingBottom"));
    m_labelTimeOut->setObjectName(QStringLiteral("m_labelTimeOut"));
    m_labelNoResult->setTextFormat(Qt::PlainText);
    m_labelTimeOut->setTextFormat(Qt::PlainText);
    m_labelTimeOut->setWordWrap(true);
    m_labelSearchEnterprise->setTextFormat(Qt::RichText);
    m_labelSearchEnterprise->setCursor(Qt::PointingHandCursor);
    m_labelSearching->setMovie(m_searchingMovie);
    m_labelSearchingBottom->setMovie(m_bottomMovie);

    m_wSearchEnterprise = stateRow("m_wSearchEnterprise", m_labelSearchEnterprise);
    m_wNoResult = stateRow("m_wNoResult", m_labelNoResult);
    m_wSearching = stateRow("m_wSearching", m_labelSearching);
    m_wSearchingBottom = stateRow("m_wSearchingBottom", m_labelSearchingBottom);
    m_wTimeOut = stateRow("m_wTimeOut", m_labelTimeOut);
    m_mainLayout->addWidget(m_wSearchEnterprise);
    m_mainLayout->addWidget(m_wNoResult);
    m_mainLayout->addWidget(m_wTimeOut);
    // The overlay lies over the whole panel, outside the layout.
    m_wSearching->raise();
    m_wSearching->hide();
    m_wSearchingBottom->hide();

    m_enterpriseTimer->setInterval(kEnterpriseDelayMs);
    m_protectTimer->setInterval(kProtectMs);
    // Neither timer is single-shot, so each repeats until it is stopped: this one in
    // slotSearchEnterprise or by a local hit, the other in stopSpinners.
    connect(m_enterpriseTimer, &QTimer::timeout, this, &KQ_Search_WSearchCompsiteView::slotSearchEnterprise);
    connect(m_protectTimer, &QTimer::timeout, this, &KQ_Search_WSearchCompsiteView::slotSearchProtectTimeOut);
    connect(m_labelSearchEnterprise, &QLabel::linkActivated, this, &KQ_Search_WSearchCompsiteView::slotSearchEnterprise);
    retranslateUi();
    applyQssFile(QStringLiteral(":/qss/kq_search_wsearchcompsiteview.qss"), this);
}

KQ_Search_WSearchCompsiteView::~KQ_Search_WSearchCompsiteView() = default;

// Wraps a label in a row of its own, so that showing or hiding the row switches the whole state.
// The label is created without a parent and belongs to the row from here on.
KQ_Common_QssWidget* KQ_Search_WSearchCompsiteView::stateRow(const char* name, QLabel* label)
{
    auto* row = new KQ_Common_QssWidget(this);
    row->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    label->setParent(row);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return row;
}

void KQ_Search_WSearchCompsiteView::retranslateUi()
{
    m_labelNoResult->setText(tr("没有找到相关结果"));
    m_labelTimeOut->setText(tr("网络质量差，请稍候"));
    // The link target "none" is never opened. The anchor is there so that a click makes the label
    // emit linkActivated, which starts the directory search.
    m_labelSearchEnterprise->setText(QStringLiteral("<html><body><a href=\"none\"><u><font color=#0073E6>") + tr("点击从企业通讯录中搜索")
                                     + QStringLiteral("</font></u></a></body></html>"));
}

QWidget* KQ_Search_WSearchCompsiteView::searchingOverlay() const
{
    return m_wSearching;
}

QWidget* KQ_Search_WSearchCompsiteView::searchingBottom() const
{
    return m_wSearchingBottom;
}

QWidget* KQ_Search_WSearchCompsiteView::noResultRow() const
{
    return m_wNoResult;
}

QWidget* KQ_Search_WSearchCompsiteView::timeOutRow() const
{
    return m_wTimeOut;
}

QWidget* KQ_Search_WSearchCompsiteView::searchEnterpriseRow() const
{
    return m_wSearchEnterprise;
}

void KQ_Search_WSearchCompsiteView::setView(QWidget* view)
{
    if (!view)
        return;
    KQ_Common_WCompsiteView::setView(view);
    // The bottom spinner is added after the list so that it sits below it, while the state rows
    // added in the constructor stay above.
    m_mainLayout->addWidget(view);
    m_mainLayout->addWidget(m_wSearchingBottom);
    m_view = qobject_cast<KQ_Search_WSearchView*>(view);
    if (m_view) {
        connect(m_view, &KQ_Search_WSearchView::sigEtpSearchIsBottom, this, &KQ_Search_WSearchCompsiteView::slotEtpSearchIsBottom);
        connect(m_view, &KQ_Search_WSearchView::sigEtpSearchIsHalf, this, &KQ_Search_WSearchCompsiteView::slotEtpSearchIsHalf);
    }
}

// Looks the model up on first use, because the list has none yet when setView runs. The result
// signal is connected in the same step, and the check on m_model keeps later calls from connecting
// it twice, which would handle each result twice.
KQ_Model_SearchModel* KQ_Search_WSearchCompsiteView::searchModel()
{
    if (!m_model && m_view) {
        m_model = qobject_cast<KQ_Model_SearchModel*>(m_view->model());
        if (m_model)
            connect(m_model, &KQ_Model_SearchModel::sigSearchResult, this, &KQ_Search_WSearchCompsiteView::slotSearchResult);
    }
    return m_model;
}

void KQ_Search_WSearchCompsiteView::slotSearchChange(const QString& text)
{
    if (!m_view)
        return;
    KQ_Model_SearchModel* model = searchModel();
    if (!model)
        return;
    // Kept for the directory requests, which start later from a timer, a click or scrolling and
    // don't get the text passed to them.
    m_searchText = text;
    model->search(text);
}

// Ends both spinners and the ten-second guard together, so no timeout is reported for a search
// that has already answered.
void KQ_Search_WSearchCompsiteView::stopSpinners()
{
    m_wSearching->hide();
    m_wSearchingBottom->hide();
    m_searchingMovie->stop();
    m_bottomMovie->stop();
    m_protectTimer->stop();
}

// Handles local and directory results alike. The state is stored first, as the scroll handlers
// depend on it. While a search is still running, the spinners and the guard timer are left alone.
void KQ_Search_WSearchCompsiteView::slotSearchResult(SearchType type, SearchState state, int rows)
{
    m_searchType = type;
    m_searchState = state;
    if (state != SEARCH_STATE_RUNNING)
        stopSpinners();
    if (type == SEARCH_TYPE_LOCAL) {
        m_wNoResult->hide();
        m_wTimeOut->hide();
        // The typed-number row is no person found: a number alone still asks the directory.
        const int found = rows - (m_model && m_model->hasNumberRow() ? 1 : 0);
        // Typing "123" with no match gives one row, the number itself, so found is 0 and the timer
        // starts. With three rows including the number, found is 2 and a pending directory search
        // is cancelled. Starting a running timer restarts it, so while such results keep coming
        // within a second of each other the directory isn't asked.
        if (found <= 0)
            m_enterpriseTimer->start();
        else
            m_enterpriseTimer->stop();
    } else {
        m_wSearchEnterprise->hide();
        switch (state) {
        case SEARCH_STATE_RUNNING:
            m_wNoResult->hide();
            m_wTimeOut->hide();
            break;
        // A timeout has its own case so that zero rows aren't reported as "nothing found" when no
        // answer came in time.
        case SEARCH_STATE_TIMED_OUT:
            m_wNoResult->hide();
            m_wTimeOut->show();
            break;
        default:
            // Covers every other finished state; the empty-result text appears only when there are
            // no rows at all.
            m_wNoResult->setVisible(rows == 0);
            m_wTimeOut->hide();
            break;
        }
    }
    if (m_view)
        m_view->selectRowAt(0);
    m_wSearchEnterprise->hide();
}

// Reached from the delay timer and from the link. Stopping the timer first keeps it from firing
// again a second later, and drops a pending run when the link was clicked.
void KQ_Search_WSearchCompsiteView::slotSearchEnterprise()
{
    m_enterpriseTimer->stop();
    // This edition never asks the directory from the search bar.
    if (KQ_Model_UISetting::getInstance()->isRcsVersion())
        return;
    m_protectTimer->start();
    if (KQ_Model_SearchModel* model = searchModel()) {
        m_wSearching->show();
        // The list was added to the panel after the overlay was created and so lies above it;
        // without raising, the spinner would be covered.
        m_wSearching->raise();
        m_searchingMovie->start();
        // Sent last, with spinner and guard already running, so that an answer arriving during the
        // call can still stop them. The flag is false for a first request and true when
        // slotEtpSearchIsHalf asks for more.
        model->searchEnterprise(m_searchText, false);
    }
}

// Reaching the end of the list matters only while rows are still on their way. The spinner shown
// here is taken down by stopSpinners with the next finished result.
void KQ_Search_WSearchCompsiteView::slotEtpSearchIsBottom()
{
    if (m_searchState != SEARCH_STATE_RUNNING)
        return;
    m_wSearchingBottom->show();
    m_bottomMovie->start();
}

// Asks for more rows before the user reaches the end. A running search must not be asked twice,
// and a fully loaded one has nothing to add; after a timeout the request may go out again.
void KQ_Search_WSearchCompsiteView::slotEtpSearchIsHalf()
{
    if (m_searchState == SEARCH_STATE_RUNNING || m_searchState == SEARCH_STATE_ALL_LOADED)
        return;
    m_protectTimer->start();
    if (KQ_Model_SearchModel* model = searchModel())
        model->searchEnterprise(m_searchText, true);
}

// Leaves it to the model to record the timeout. The panel changes only when the model reports a
// result.
void KQ_Search_WSearchCompsiteView::slotSearchProtectTimeOut()
{
    if (KQ_Model_SearchModel* model = searchModel())
        model->setTimedOut();
}

void KQ_Search_WSearchCompsiteView::keyPressEvent(QKeyEvent* event)
{
    if (!m_view || !event)
        return;
    // The bar's event is gone once this returns: the list gets its own copy, later.
    QCoreApplication::postEvent(m_view, event->clone());
}

void KQ_Search_WSearchCompsiteView::resizeEvent(QResizeEvent* event)
{
    KQ_Common_WCompsiteView::resizeEvent(event);
    // The overlay is in no layout, so its size has to follow the panel by hand.
    m_wSearching->setGeometry(0, 0, width(), height());
    m_wSearching->raise();
}
