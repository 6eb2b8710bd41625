/*
 * Runs the conference table around KQ_Model_HistoryMeetingModel, which does the searching and
 * paging. Requests for a search, a kind or a page are handed to the model; its signals come back
 * to start and stop the loading animation, to pass the page numbers on through sigViewChanged and
 * to repaint. initView() sets up the model, the widgets and the connections in that order and ends
 * by asking for the first list.
 */
#include "kq_history_wmeetingtableview.h"

#include "kq_common_tipsdialog.h"
#include "kq_history.h"
#include "kq_history_meetingdelegate.h"
#include "kq_model_historymeetingmodel.h"
#include "kq_model_uisetting.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QScrollBar>

KQ_History_WMeetingTableView::KQ_History_WMeetingTableView(QWidget* parent)
    : KQ_Common_WTableView(parent)
{
    // A virtual call from a constructor does not reach an override in a derived class; naming the
    // class makes plain which initView() runs.
    KQ_History_WMeetingTableView::initView();
}

KQ_History_WMeetingTableView::~KQ_History_WMeetingTableView()
{
    // The QPointer is null once the dialog is gone, and deleting null does nothing.
    delete tipsDialog.data();
}

void KQ_History_WMeetingTableView::initView()
{
    setRightSpace(10);
    historyModel = new KQ_Model_HistoryMeetingModel(this);
    setModel(historyModel);
    meetingDelegate = new KQ_History_MeetingDelegate(this);
    setItemDelegate(meetingDelegate);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    // The header has sections only when a model is set, so the widths have to come after
    // setModel().
    for (int column = 0; column < 5; ++column)
        setColumnWidth(column, ColumnWidths[column]);
    loadingLabel = new QLabel(this);
    loadingLabel->setObjectName(QStringLiteral("m_loadingLabel"));
    // A child of the cover label, so hiding or showing the cover takes the animation with it.
    loadingGifLabel = new QLabel(loadingLabel);
    loadingGifLabel->setObjectName(QStringLiteral("m_loadingGifLabel"));
    loadingMovie = new QMovie(QStringLiteral(":/image/global/loading.gif"), QByteArray(), loadingLabel);
    loadingGifLabel->setMovie(loadingMovie);
    loadingLabel->hide();
    KQ_Common_WTableView::initActions();
    // Connected before the first list is asked for, so the signals of that search already find
    // their slots.
    KQ_History_WMeetingTableView::initConnections();
    // The first page lists the conferences the user created.
    historyModel->slotSearchTypeChanged(0);
}

void KQ_History_WMeetingTableView::initConnections()
{
    // Two slots share the name slotSearchFinished: the one with three numbers reports the page
    // position, the one with a single number the result of a search. qOverload picks between them.
    connect(historyModel, &KQ_Model_HistoryMeetingModel::sigDataChanged, this,
            qOverload<int, int, int>(&KQ_History_WMeetingTableView::slotSearchFinished));
    connect(historyModel, &KQ_Model_HistoryMeetingModel::sigSearchStart, this, &KQ_History_WMeetingTableView::slotSearchStart);
    connect(historyModel, &KQ_Model_HistoryMeetingModel::sigSearchFinished, this,
            qOverload<int>(&KQ_History_WMeetingTableView::slotSearchFinished));
    // Queued, so the repaint is asked for from the event loop, after the model has finished the
    // change it is reporting.
    connect(historyModel, &KQ_Model_HistoryMeetingModel::sigItemDataChanged, this, &KQ_History_WMeetingTableView::slotUpdateView,
            Qt::QueuedConnection);
    connect(this, &QAbstractItemView::clicked, this, &KQ_History_WMeetingTableView::slotClicked);
}

void KQ_History_WMeetingTableView::slotSearchChanged(bool attended, bool scope, QString text, QDateTime from, QDateTime to)
{
    historyModel->search(attended, scope, text, from, to);
}

void KQ_History_WMeetingTableView::slotTrunPage(int code)
{
    // These codes arrive from the page bar's sigTurnPage. Codes other than 0 to 3 leave the table
    // as it is.
    switch (code) {
    case 0: historyModel->slotHomePage(); break;
    case 1: historyModel->slotTrailerpage(); break;
    case 2: historyModel->slotPrePage(); break;
    case 3: historyModel->slotNextPage(); break;
    default: break;
    }
}

void KQ_History_WMeetingTableView::slotSearchTypeChanged(int kind)
{
    historyModel->slotSearchTypeChanged(kind);
}

void KQ_History_WMeetingTableView::slotClicked(const QModelIndex& index)
{
    // Column 0 holds the subject and is the one that acts as a link; mouseMoveEvent() shows the
    // hand cursor over the same column, so the two tests must stay alike.
    if (!index.isValid() || index.column() != 0 || !historyModel)
        return;
    XS_MeetingScheduledConfSP conference;
    if (!historyModel->conferenceAt(index.row(), conference))
        return;
    // The signal is invoked by its name, so renaming it or changing its argument type fails at run
    // time and not when compiling. The direct connection runs it before this slot returns.
    if (const QSharedPointer<KQ_History> history = KQ_History::getInstance())
        QMetaObject::invokeMethod(history.data(), "sigMeetingInfo", Qt::DirectConnection, Q_ARG(XS_MeetingScheduledConfSP, conference));
}

void KQ_History_WMeetingTableView::slotSearchFinished(int currentPage, int pageCount, int pageSize)
{
    emit sigViewChanged(currentPage, pageCount, pageSize);
}

void KQ_History_WMeetingTableView::slotSearchStart()
{
    loadingLabel->show();
    loadingMovie->start();
}

void KQ_History_WMeetingTableView::slotSearchFinished(int code)
{
    loadingLabel->hide();
    loadingMovie->stop();
    // Code 2 is the timeout; other codes just end the animation.
    if (code == 2)
        showTips(tr("搜索超时，请检查网络连接是否正常！"));
}

void KQ_History_WMeetingTableView::slotTipsDlgFinished(int)
{
    if (!tipsDialog)
        return;
    delete tipsDialog.data();
    tipsDialog = nullptr;
    setFocus(Qt::OtherFocusReason);
}

void KQ_History_WMeetingTableView::slotUpdateView()
{
    // The cells are painted on the viewport.
    update();
    viewport()->update();
}

void KQ_History_WMeetingTableView::showTips(QString text)
{
    if (text.isEmpty())
        return;
    delete tipsDialog.data();
    tipsDialog = new KQ_Common_TipsDialog(settingBorderWidth(), text, this);
    // Queued because slotTipsDlgFinished() deletes the dialog, which must not happen while the
    // dialog is still emitting finished.
    connect(tipsDialog, &QDialog::finished, this, &KQ_History_WMeetingTableView::slotTipsDlgFinished, Qt::QueuedConnection);
    tipsDialog->hide();
    tipsDialog->show();
}

void KQ_History_WMeetingTableView::mouseMoveEvent(QMouseEvent* event)
{
    KQ_Common_WTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    setCursor(index.isValid() && index.column() == 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void KQ_History_WMeetingTableView::resizeEvent(QResizeEvent* event)
{
    KQ_Common_WTableView::resizeEvent(event);
    // A hidden scroll bar takes no room (its geometry is then only Qt's default).
    const QScrollBar* vertical = verticalScrollBar();
    const QScrollBar* horizontal = horizontalScrollBar();
    // With a width of 600 and a visible bar 10 wide, the cover is 590 wide. The animation is
    // centred on the full view, so its left edge is at (600 - 36) / 2 = 282.
    loadingLabel->setGeometry(0, 0, width() - (vertical->isVisible() ? vertical->width() : 0),
                              height() - (horizontal->isVisible() ? horizontal->height() : 0));
    loadingGifLabel->setGeometry((width() - LoadingSize) / 2, (height() - LoadingSize) / 2, LoadingSize, LoadingSize);
}
