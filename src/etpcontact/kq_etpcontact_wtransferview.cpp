/*
 * Runs the search of the transfer table from keyword to chosen person. A new keyword empties the
 * table and goes to the model; the model's answer decides whether a message, a link to the
 * directory or just the rows appear. The link and the scroll bar continue the search with the kept
 * keyword. Message band and loading label lie over the table outside any layout, so each resize
 * has to place them again.
 */
#include "kq_etpcontact_wtransferview.h"

#include "kq_common_action.h"
#include "kq_common_menu.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_transferdelegate.h"
#include "kq_etpcontact_wloadinglabel.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_transfermodel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>

namespace {

// Pixel widths by column index, applied in initView.
constexpr int kColumnWidths[] = {150, 120, 150, 132, 132, 145, 132, 120, 200};
constexpr int kResultBandHeight = 29;

} // namespace

KQ_Etpcontact_WTransferView::KQ_Etpcontact_WTransferView(QWidget* parent)
    : KQ_Common_WTableView(parent)
    , m_delegate(nullptr)
    , m_model(nullptr)
    , m_menu(nullptr)
    , m_resultLabel(nullptr)
    , m_loadingLabel(nullptr)
{
    initView();
}

KQ_Etpcontact_WTransferView::~KQ_Etpcontact_WTransferView() = default;

void KQ_Etpcontact_WTransferView::initView()
{
    setRightSpace(20);
    m_model = new KQ_Model_TransferModel(this);
    m_delegate = new KQ_EtpContact_TransferDelegate(this);
    setModel(m_model);
    setItemDelegate(m_delegate);

    m_resultLabel = new QLabel(this);
    m_resultLabel->setObjectName(QStringLiteral("m_resultLabel"));
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->setAutoFillBackground(true);
    m_resultLabel->hide();

    m_loadingLabel = new KQ_EtpContact_WLoadingLabel(this);

    // One row at most: selectedRecord gives a record only for exactly one selected row.
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    // Has to follow setModel, because the header ignores a width for a section it does not have
    // yet.
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        horizontalHeader()->resizeSection(column, kColumnWidths[column]);

    m_menu = new KQ_Common_Menu(this);
    auto* transfer = new KQ_Common_Action(m_menu);
    transfer->setText(tr("转接"));
    m_menu->addAction(transfer);
    // The signal carries no row: the receiver works with the row selected at that moment.
    connect(transfer, &QAction::triggered, this, &KQ_Etpcontact_WTransferView::sigTransfer);

    initConnections();
    // The personal contacts listed at construction are not told to the view.
    selectFirstPerson();
}

void KQ_Etpcontact_WTransferView::initConnections()
{
    // The base constructor calls this before the members exist.
    if (!m_model)
        return;
    connect(m_model, &KQ_Model_TransferModel::sigSearchFinished, this, &KQ_Etpcontact_WTransferView::slotSearchFinished);
    connect(m_model, &KQ_Model_TransferModel::sigTimeout, this, &KQ_Etpcontact_WTransferView::slotTimeout);
    connect(m_resultLabel, &QLabel::linkActivated, this, &KQ_Etpcontact_WTransferView::slotLinkActivated);
    // Matched by name at run time: changing either signature still compiles, but the connection
    // then fails with only a warning.
    connect(m_delegate, SIGNAL(sigFilterClicked(int, int)), m_model, SLOT(slotFilterClicked(int, int)));
    // The model rewrites the row silently: the choice is repainted here.
    connect(m_delegate, &KQ_EtpContact_TransferDelegate::sigFilterClicked, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &KQ_Etpcontact_WTransferView::slotScrollBarPosChanged);
    // Personal contacts come in a slice at a time: the first of a listing is chosen as it comes.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_model->isLoading())
            selectFirstPerson();
    });
}

void KQ_Etpcontact_WTransferView::selectFirstPerson()
{
    // A person the user chose stays chosen, whatever comes in after.
    if (!selectedRowNumbers().isEmpty())
        return;
    // If row 0 is the empty place for the link, the first person is in row 1. When that place is
    // the only row, 1 < 1 fails and nothing is selected.
    const int row = m_model->isPlaceholder(0) ? 1 : 0;
    if (row < m_model->rowCount())
        selectRow(row);
}

void KQ_Etpcontact_WTransferView::placeResultLabel()
{
    // A band over the first row, directly under the header.
    const int width = viewport()->width();
    // The label is a child of the table, not of the viewport, so it needs the viewport's top to
    // clear the header.
    m_resultLabel->setGeometry(0, viewport()->geometry().top(), width, kResultBandHeight);
}

void KQ_Etpcontact_WTransferView::showResult(const QString& text)
{
    placeResultLabel();
    m_resultLabel->setText(text);
    m_resultLabel->show();
    m_resultLabel->raise();
}

void KQ_Etpcontact_WTransferView::slotSearchTextChanged(QString text)
{
    // The old rows go before the new search starts, so nobody from the previous result can be
    // chosen in between. The keyword is kept for slotLinkActivated and the scroll bar.
    m_model->clearRows();
    m_keyword = text;
    m_resultLabel->hide();
    m_model->searchText(text, 0);
}

void KQ_Etpcontact_WTransferView::slotSearchFinished(QString, int rowCount, int searchType)
{
    m_loadingLabel->stop();
    m_resultLabel->hide();
    // The link case below sets the hand cursor, which would otherwise stay for a plain message.
    m_resultLabel->setCursor(Qt::ArrowCursor);
    // Tested before the type: 0 rows of type 1 give the message and no link, 5 rows of type 1 give
    // the link, and 5 rows of another type just select the first person.
    if (rowCount <= 0) {
        m_resultLabel->setTextFormat(Qt::PlainText);
        showResult(tr("搜索无相关结果"));
    } else if (searchType == 1) {
        // The target is never read: the link only starts the directory search.
        m_resultLabel->setTextFormat(Qt::RichText);
        showResult(QStringLiteral("<a href = %1>").arg(QStringLiteral("etpcontact")) + tr("点击继续搜索企业通讯录") + QStringLiteral("</a>"));
        m_resultLabel->setCursor(Qt::PointingHandCursor);
        // Row 0 is the empty place under the link.
        selectFirstPerson();
    } else {
        selectFirstPerson();
    }
}

void KQ_Etpcontact_WTransferView::slotTimeout(QString, int)
{
    m_resultLabel->setTextFormat(Qt::PlainText);
    // The band covers the top of the table until a finished search or a new keyword hides it.
    showResult(tr("网络质量差，请稍候"));
}

void KQ_Etpcontact_WTransferView::slotLinkActivated(QString)
{
    // Shown while the directory is searched; slotSearchFinished stops it.
    m_loadingLabel->start();
    m_model->search(m_keyword, false, true);
}

void KQ_Etpcontact_WTransferView::slotScrollBarPosChanged(int pos)
{
    // There is nothing to load without a keyword, for a local result, or once the model has
    // everything for this keyword.
    if (m_keyword.isEmpty() || m_model->isLocalResult() || m_model->isAllLoaded(m_keyword))
        return;
    const int maximum = verticalScrollBar()->maximum();
    // Asks well before the end is reached: with a maximum of 90 the search goes on from position
    // 30, and the loading label appears only at 90.
    if (pos >= maximum / 3)
        m_model->search(m_keyword, true, false);
    if (pos == maximum)
        m_loadingLabel->start();
}

void KQ_Etpcontact_WTransferView::leaveOut(const QStringList& numbers)
{
    m_model->setLeftOut(numbers);
    // Row numbers can shift when people are taken out, so the old selection is dropped and the
    // first remaining row chosen; an empty table is left without one.
    clearSelection();
    if (m_model->rowCount() > 0)
        selectRow(0);
}

QList<int> KQ_Etpcontact_WTransferView::selectedRowNumbers() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    // Qt counts a row here only if all its columns are selected.
    for (const QModelIndex& index : selectionModel()->selectedRows(0))
        rows.append(index.row());
    return rows;
}

bool KQ_Etpcontact_WTransferView::selectedRecord(KQ_Model_EtpContactData& out) const
{
    const QList<int> rows = selectedRowNumbers();
    // Fails for no row as well as for several; out is not touched then.
    if (rows.size() != 1)
        return false;
    return m_model->rowData(rows.first(), out);
}

void KQ_Etpcontact_WTransferView::resizeEvent(QResizeEvent* event)
{
    // The base class goes first because it may move the viewport, whose geometry placeResultLabel
    // reads.
    KQ_Common_WTableView::resizeEvent(event);
    m_loadingLabel->cover(this);
    placeResultLabel();
}

void KQ_Etpcontact_WTransferView::contextMenuEvent(QContextMenuEvent* event)
{
    // The position is relative to the viewport, as indexAt expects. Away from the rows no menu
    // opens.
    if (!indexAt(event->pos()).isValid())
        return;
    KQ_EtpContact_ModalRunner::runMenu(m_menu, event->globalPos());
}
