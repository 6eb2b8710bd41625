/*
 * Lists stored calls page by page. Each search or page method sets the shared m_conds and
 * m_currentPage and ends in runQuery, which queries, rebuilds the rows and emits sigDataChanged
 * within the same call. addCallRow settles the other party's name once, while the row is made, so
 * data only formats what the item holds, and a changed contact shows up with the next query.
 * Without a history query the search and page methods do nothing.
 */
#include "kq_model_historytelmodel.h"

#include "kq_common_functions.h"
#include "kq_common_listnode.h"
#include "kq_model_historytelitemdata.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QIcon>
#include <QVariantHash>

namespace {

// The order must match the header labels filled in the constructor.
enum TelColumn { TelColumnNumber, TelColumnName, TelColumnType, TelColumnTime, TelColumnDuration };

QString callIcon(int type)
{
    switch (type) {
    case EN_CALL_HISTORY_IN_VOICE: return QStringLiteral(":/image/history/g-messages-sms-incall.png");
    case EN_CALL_HISTORY_OUT_VOICE: return QStringLiteral(":/image/history/g-messages-sms-callout.png");
    case EN_CALL_HISTORY_IN_VIDEO: return QStringLiteral(":/image/history/global-rightkey-videocall-incoming.png");
    case EN_CALL_HISTORY_OUT_VIDEO: return QStringLiteral(":/image/history/global-rightkey-videocall-outgoing.png");
    case EN_CALL_HISTORY_MISSED_VOICE: return QStringLiteral(":/image/history/g-messages-sms-endcall.png");
    case EN_CALL_HISTORY_MISSED_VIDEO: return QStringLiteral(":/image/history/global-rightkey-videocall-missed.png");
    default: return QString();
    }
}

QString twoDigits(qint64 n)
{
    // Pads to at least two digits and cuts nothing: 7 gives 07 and 123 stays 123.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// "hh:mm:ss" of end - start, the hours not limited to two digits; 0 when the end precedes the
// start (unsigned seconds would wrap to some 136 years).
QString durationText(uint startTime, uint endTime)
{
    const qint64 s = endTime >= startTime ? qint64(endTime) - qint64(startTime) : 0;
    // 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and a rest of 5, so 01:02:05; 360000 seconds
    // give 100:00:00.
    return twoDigits(s / 3600) + QLatin1Char(':') + twoDigits(s % 3600 / 60) + QLatin1Char(':') + twoDigits(s % 60);
}

// The service's display name of the number, or the number itself when that is only another form
// of it.
QString directoryName(const QString& number)
{
    const QString shown = contactServiceFormat(number, number);
    if (shown.isEmpty() || shown == number)
        return number;
    const QString asNumber = normalizeNumber(shown);
    // Both texts are compared in normalized form, so a mere difference in writing does not count
    // as a name. A text that normalizes to nothing cannot be the number and is kept as a name.
    return !asNumber.isEmpty() && asNumber == normalizeNumber(number) ? number : shown;
}

} // namespace

KQ_Model_HistoryTelModel::KQ_Model_HistoryTelModel(QObject* parent)
    : KQ_Common_TableModel(parent)
    , m_currentPage(1)
    , m_pageCount(0)
    , m_pageSize(25)
{
    m_headerLabels << tr("号码") << tr("姓名") << tr("类型") << tr("时间") << tr("时长");
    if (const XS_CallServiceSP calls = XS_CallFactory::getService())
        calls->getHistoryQuery(m_query);
    // The rows are filled before the constructor returns; the sigDataChanged of this first query
    // goes out before anybody can connect to it.
    if (m_query)
        searchByType(1);
}

KQ_Model_HistoryTelModel::~KQ_Model_HistoryTelModel() = default;

void KQ_Model_HistoryTelModel::search(bool, const QString& keyword, const QDateTime& from, const QDateTime& to)
{
    if (!m_query)
        return;
    m_conds.kind = 4;
    m_conds.keyword = keyword;
    m_conds.timeFilter = 0;
    m_conds.fromTime = from;
    m_conds.toTime = to;
    m_conds.page = 1;
    m_conds.pageSize = m_pageSize;
    m_currentPage = 1;
    m_pageCount = 0;
    runQuery();
}

void KQ_Model_HistoryTelModel::searchByType(int kind)
{
    if (!m_query)
        return;
    m_conds.kind = kind;
    m_conds.page = 1;
    m_conds.pageSize = m_pageSize;
    m_currentPage = 1;
    m_pageCount = 0;
    runQuery();
}

void KQ_Model_HistoryTelModel::nextPage()
{
    // The comparison also covers an empty result, where the current page is 1 and the page count
    // 0; lastPage tests the same way and so never asks for page 0.
    if (!m_query || m_currentPage >= m_pageCount)
        return;
    m_conds.page = ++m_currentPage;
    runQuery();
}

void KQ_Model_HistoryTelModel::prevPage()
{
    if (!m_query || m_currentPage <= 1)
        return;
    m_conds.page = --m_currentPage;
    runQuery();
}

void KQ_Model_HistoryTelModel::homePage()
{
    if (!m_query || m_currentPage == 1)
        return;
    m_conds.page = m_currentPage = 1;
    runQuery();
}

void KQ_Model_HistoryTelModel::lastPage()
{
    if (!m_query || m_currentPage >= m_pageCount)
        return;
    m_conds.page = m_currentPage = m_pageCount;
    runQuery();
}

void KQ_Model_HistoryTelModel::runQuery()
{
    QList<XS_CallHistoryData> calls;
    // Starts at 0, so a search that does not write it counts as having no pages.
    ZELQ_ULONG total = 0;
    m_query->search(m_conds, calls, total);
    removeAllRows();
    for (const XS_CallHistoryData& call : std::as_const(calls))
        addCallRow(call);
    // Rounds up, with the sum taken in 64 bits: 26 calls at 25 a page give (26 + 24) / 25 = 2
    // pages, 25 give 1 and none give 0.
    m_pageCount = int((qint64(total) + m_pageSize - 1) / m_pageSize);
    emit sigDataChanged(m_currentPage, m_pageCount, m_pageSize);
}

void KQ_Model_HistoryTelModel::addCallRow(XS_CallHistoryData call)
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    // Later assignments win: first the dialled number, then the contact's name, then the
    // directory's name for somebody who is no contact, and last the remark name from the presence
    // data.
    QString name = call.number;
    QString serviceNumber;
    contacts->convertServiceNum(call.number, serviceNumber);
    XS_ContactData record;
    contacts->getContactInfo(serviceNumber, record);
    if (!record.name.isEmpty())
        name = record.name;
    // Somebody who is no contact goes by the directory's name, as the other views name him; a
    // number that names nobody is shown as it was dialled.
    if (record.id == ZELQ_INVALID_ID)
        name = directoryName(call.number);
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return;
    XS_PresContactPresenceSP person;
    presence->getPresence(person, record.number);
    if (person) {
        const QString remark = person->getData().remarkName;
        if (!remark.isEmpty())
            name = remark;
    }
    // Written into this method's own copy of the call, so data and callAt both give the settled
    // name.
    call.name = name;
    auto item = QSharedPointer<KQ_Model_HistoryTelItemData>::create();
    item->setCall(call);
    const int row = int(m_rows.size());
    // The append has to stand between the two calls, with row as the size before it, for the views
    // to follow.
    beginInsertRows(QModelIndex(), row, row);
    appendRowData(item);
    endInsertRows();
}

bool KQ_Model_HistoryTelModel::callAt(int row, XS_CallHistoryData& out) const
{
    const auto item = qSharedPointerObjectCast<KQ_Model_HistoryTelItemData>(rowData(row));
    // A row without an item leaves out untouched; data then shows an empty cell.
    if (!item)
        return false;
    out = item->callData();
    return true;
}

QVariant KQ_Model_HistoryTelModel::data(const QModelIndex& index, int role) const
{
    // An empty text would be taken for a size of nothing.
    if (role == Qt::SizeHintRole)
        return QVariant();
    if (role != Qt::DisplayRole || !index.isValid() || index.model() != this)
        return QString();
    XS_CallHistoryData call;
    if (!callAt(index.row(), call))
        return QString();
    switch (index.column()) {
    case TelColumnNumber: {
        // The cell is a hash and not a text: whatever draws this column has to read the number and
        // the icon path by these two keys. An unknown call type leaves the path empty.
        QVariantHash cell;
        cell.insert(QStringLiteral("TelNumber"), call.number);
        cell.insert(QStringLiteral("TelPicPath"), callIcon(call.type));
        return cell;
    }
    case TelColumnName:
        return call.name;
    case TelColumnType:
        switch (call.type) {
        case EN_CALL_HISTORY_IN_VIDEO:
        case EN_CALL_HISTORY_OUT_VIDEO:
        case EN_CALL_HISTORY_MISSED_VIDEO: return tr("视频通话");
        case EN_CALL_HISTORY_IN_VOICE:
        case EN_CALL_HISTORY_OUT_VOICE:
        case EN_CALL_HISTORY_MISSED_VOICE: return tr("语音通话");
        default: return QString();
        }
    case TelColumnTime:
        // The start is in seconds since the epoch, and fromSecsSinceEpoch turns it into local time
        // by default.
        return QDateTime::fromSecsSinceEpoch(call.startTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case TelColumnDuration:
        return durationText(call.startTime, call.endTime);
    default:
        return QString();
    }
}

QVariant KQ_Model_HistoryTelModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // The first column is left out and gets whatever the base class gives.
    if (orientation == Qt::Horizontal && section > 0 && section < m_headerLabels.size() && role == Qt::DecorationRole)
        return QIcon(QStringLiteral(":/image/group/e-search-line.png"));
    return KQ_Common_TableModel::headerData(section, orientation, role);
}
