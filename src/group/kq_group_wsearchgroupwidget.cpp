/*
 * Runs a paged group search and shows its progress over the result table. A click or Enter reaches
 * slotBtnSearchClicked, which raises the overlay and starts the model; the model's reports come
 * back through slotGroupSearchRst, which stores the state and decides what is visible. Scrolling
 * half-way asks the model for more if the last state allows it, and reaching the bottom shows the
 * overlay while a request is still running. The found rows stay with the table view and its model
 * and do not pass through this class.
 */
#include "kq_group_wsearchgroupwidget.h"

#include "kq_common_functions.h"
#include "kq_common_lineedit.h"
#include "kq_common_namevalidator.h"
#include "kq_common_qsswidget.h"
#include "kq_group_searchgrouptableview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kKeywordLength = 128;
// Used twice in resizeEvent: as the gap below the table's top edge and as the height of the two
// result lines.
constexpr int kLineHeight = 30;

} // namespace

// Members are initialised in the order the class declares them, and several depend on it:
// m_btnClear needs m_searchLineEdit as its parent, m_groupTable needs m_groupTableWidget, and
// m_model is taken from m_groupTable. Keep that order when moving declarations.
KQ_Group_WSearchGroupWidget::KQ_Group_WSearchGroupWidget(QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_winTitLab(new QLabel(this))
    , m_minBtn(new QPushButton(this))
    , m_closeBtn(new QPushButton(this))
    , m_searchBtn(new QPushButton(this))
    , m_searchLineEdit(new KQ_COMMON_LineEdit(this))
    , m_btnClear(new QPushButton(m_searchLineEdit))
    , m_btnLine(new QPushButton(this))
    , m_groupTableWidget(new QWidget(this))
    , m_groupTable(new KQ_Group_SearchGroupTableView(m_groupTableWidget))
    , m_widgetSearching(new KQ_Common_QssWidget(this))
    , m_labelSearching(new QLabel(m_widgetSearching))
    , m_labelNoResult(new QLabel(this))
    , m_labelTimeout(new QLabel(this))
    , m_movie(new QMovie(QStringLiteral(":/image/global/loading.gif"), QByteArray(), this))
    , m_model(m_groupTable->searchModel())
    , m_searchState(GROUP_SEARCH_PAGE)
{
    setObjectName(QStringLiteral("KQ_Group_WSearchGroupWidget"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_group_wsearchgroup.qss")));
    const struct
    {
        QWidget* widget;
        const char* name;
    } names[] = {{m_winTitLab, "m_winTitLab"},           {m_minBtn, "m_minBtn"},
                 {m_closeBtn, "m_closeBtn"},             {m_searchBtn, "m_searchBtn"},
                 {m_searchLineEdit, "m_searchLineEdit"}, {m_btnClear, "m_btnClear"},
                 {m_btnLine, "m_btnLine"},               {m_groupTableWidget, "m_groupTableWidget"},
                 {m_groupTable, "m_groupTable"},         {m_widgetSearching, "m_widgetSearching"},
                 {m_labelSearching, "m_labelSearching"}, {m_labelNoResult, "m_labelNoResult"},
                 {m_labelTimeout, "m_labelTimeout"}};
    // Id selectors in a stylesheet match object names, so these strings must stay in step with the
    // file loaded above.
    for (const auto& entry : names)
        entry.widget->setObjectName(QLatin1String(entry.name));

    m_searchLineEdit->setMaxLength(kKeywordLength);
    // A group name or number copied with invisible direction marks is looked for as it reads.
    m_searchLineEdit->setValidator(new KQ_Common_NameValidator(m_searchLineEdit));
    // Keeps the typed text clear of m_btnClear, which lies inside the field at its right end.
    m_searchLineEdit->setTextMargins(0, 0, 30, 0);
    auto* editLayout = new QHBoxLayout(m_searchLineEdit);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addStretch();
    editLayout->addWidget(m_btnClear);
    // As a child of the field, the button would otherwise inherit its text cursor.
    m_btnClear->setCursor(Qt::ArrowCursor);
    m_btnClear->hide();
    m_labelSearching->setMovie(m_movie);
    m_labelSearching->setAlignment(Qt::AlignCenter);
    auto* searching = new QVBoxLayout(m_widgetSearching);
    searching->addWidget(m_labelSearching, 0, Qt::AlignCenter);
    m_widgetSearching->hide();
    for (QLabel* label : {m_labelNoResult, m_labelTimeout}) {
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        label->hide();
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(0);
    outer->setAlignment(Qt::AlignCenter);
    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(20, 0, 0, 0);
    auto* title = new QVBoxLayout();
    title->setContentsMargins(0, 15, 0, 0);
    title->addWidget(m_winTitLab);
    titleRow->addLayout(title);
    titleRow->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 4, 4, 18);
    buttons->setSpacing(4);
    buttons->addWidget(m_minBtn, 0, Qt::AlignTop);
    buttons->addWidget(m_closeBtn, 0, Qt::AlignTop);
    titleRow->addLayout(buttons);
    outer->addLayout(titleRow);
    outer->addSpacing(11);
    auto* searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(20, 0, 20, 0);
    searchRow->setSpacing(0);
    searchRow->addWidget(m_searchLineEdit);
    searchRow->addSpacing(4);
    searchRow->addWidget(m_searchBtn);
    outer->addLayout(searchRow);
    outer->addSpacing(10);
    outer->addWidget(m_btnLine);
    auto* tableLayout = new QHBoxLayout(m_groupTableWidget);
    tableLayout->setContentsMargins(20, 0, 0, 0);
    tableLayout->addWidget(m_groupTable);
    outer->addWidget(m_groupTableWidget, 1);

    setFocusProxy(m_searchLineEdit);
    m_searchLineEdit->setFocus();
    retranslateUi();

    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_minBtn, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_searchBtn, &QPushButton::clicked, this, &KQ_Group_WSearchGroupWidget::slotBtnSearchClicked);
    connect(m_btnClear, &QPushButton::clicked, this, &KQ_Group_WSearchGroupWidget::slotClickOnBtnClear);
    connect(m_searchLineEdit, &QLineEdit::textChanged, this, &KQ_Group_WSearchGroupWidget::slotEditTextChanged);
    connect(m_groupTable, &KQ_Group_SearchGroupTableView::sigScrollBarIsBottom, this, &KQ_Group_WSearchGroupWidget::slotScrollBarIsBottom);
    connect(m_groupTable, &KQ_Group_SearchGroupTableView::sigScrollBarIsHalf, this, &KQ_Group_WSearchGroupWidget::slotScrollBarIsHalf);
    connect(m_model, &KQ_Model_GroupSearchModel::sigGroupSearchRst, this, &KQ_Group_WSearchGroupWidget::slotGroupSearchRst);
}

KQ_Group_WSearchGroupWidget::~KQ_Group_WSearchGroupWidget() = default;

void KQ_Group_WSearchGroupWidget::retranslateUi()
{
    setWindowTitle(tr("查找群组"));
    m_winTitLab->setText(tr("查找群组"));
    m_searchLineEdit->setPlaceholderText(tr("输入群组名称或群组号码进行查找"));
    m_searchBtn->setText(QStringLiteral("   ") + tr("查找"));
    m_labelNoResult->setText(tr("搜索无相关结果"));
    m_labelTimeout->setText(tr("网络质量差，请稍候"));
}

QWidget* KQ_Group_WSearchGroupWidget::searchingOverlay() const
{
    return m_widgetSearching;
}

void KQ_Group_WSearchGroupWidget::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssDialog::resizeEvent(event);
    // The overlay and the two labels are in no layout, so they are placed by hand whenever the
    // dialog changes size. The overlay covers the table exactly; with the table's top at 100, the
    // labels start at 130 and are 30 px high. They share one place because they stand for
    // different outcomes.
    const QRect table = m_groupTableWidget->geometry();
    m_widgetSearching->setGeometry(table);
    for (QLabel* label : {m_labelNoResult, m_labelTimeout}) {
        label->setGeometry(table.left(), table.top() + kLineHeight, table.width(), kLineHeight);
        label->raise();
    }
}

void KQ_Group_WSearchGroupWidget::slotBtnSearchClicked()
{
    if (!m_model)
        return;
    m_movie->start();
    m_widgetSearching->show();
    m_widgetSearching->raise();
    m_labelNoResult->hide();
    m_labelTimeout->hide();
    // Stored before the search starts, because slotScrollBarIsHalf reads it for the later pages.
    // The false marks a new search, where that slot passes true to continue one.
    m_searchedKeyword = m_searchLineEdit->text();
    m_model->search(m_searchedKeyword, false);
}

void KQ_Group_WSearchGroupWidget::slotScrollBarIsHalf()
{
    // Asks only while the last reported state is GROUP_SEARCH_PAGE. A request reported as running
    // is thus not doubled, and after a time-out scrolling asks for nothing until a page is
    // reported again.
    if (m_searchState == GROUP_SEARCH_PAGE && m_model)
        m_model->search(m_searchedKeyword, true);
}

void KQ_Group_WSearchGroupWidget::slotScrollBarIsBottom()
{
    // The overlay is needed only when the user has scrolled past what is loaded while a request is
    // running; slotGroupSearchRst hides it again.
    if (m_searchState != GROUP_SEARCH_RUNNING)
        return;
    m_movie->start();
    m_widgetSearching->show();
    m_widgetSearching->raise();
}

void KQ_Group_WSearchGroupWidget::slotGroupSearchRst(GroupSearchState state, int rows)
{
    m_searchState = state;
    // A running report only updates the state: the overlay stays as the click or the scrolling
    // left it.
    if (state == GROUP_SEARCH_RUNNING)
        return;
    m_movie->stop();
    m_widgetSearching->hide();
    if (state == GROUP_SEARCH_TIMEOUT) {
        m_labelTimeout->show();
        m_labelTimeout->raise();
        return;
    }
    m_labelTimeout->hide();
    // Reached for states other than running and timed out: 0 rows show the no-result line, 40 rows
    // hide it.
    m_labelNoResult->setVisible(rows == 0);
    m_labelNoResult->raise();
}

void KQ_Group_WSearchGroupWidget::slotEditTextChanged(QString text)
{
    m_btnClear->setVisible(!text.isEmpty());
}

void KQ_Group_WSearchGroupWidget::slotClickOnBtnClear()
{
    // Clearing emits textChanged, so slotEditTextChanged hides the button; the focus then goes
    // back to the field for the next keyword.
    m_searchLineEdit->clear();
    m_searchLineEdit->setFocus();
}

// The base class is not called, so QDialog cannot also click its default button on Enter.
void KQ_Group_WSearchGroupWidget::keyPressEvent(QKeyEvent* event)
{
    // Other keys end here: Escape does not close the dialog.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        slotBtnSearchClicked();
}
