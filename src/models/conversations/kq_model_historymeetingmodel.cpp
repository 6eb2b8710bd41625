/*
 * Runs paged conference searches and shows their results as table rows. The searches and page
 * slots fill or alter one shared m_condition, and startSearch hands it to the search task and arms
 * the guard timer. The answer comes later as a queued signal to slotSearchResult, which stops the
 * timer, rebuilds the rows and works out the page count. Cell texts are not stored: data makes
 * them on request from the row's item, asking the services for person and chat names. The creator
 * names found are remembered, so that slotContactInfoGetRst can tell whether a late contact answer
 * alters anything.
 */
#include "kq_model_historymeetingmodel.h"

#include "kq_common_listnode.h"
#include "kq_model_historymeetingitemdata.h"
#include "xs_im.h"

#include <QIcon>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The values are column numbers, so their order must match the header labels filled in the
// constructor.
enum Column { ColumnSubject, ColumnType, ColumnCreator, ColumnStart, ColumnDuration };

constexpr int GuardMs = 10000;

// A conference made from a group chat carries the chat's id after this tag in its subject.
const QString GroupChatTag = QStringLiteral("0fxx1grr2");

// The name shown for a person: the name, and the second name after a space when there is one.
QString personName(const XS_ContactData& record)
{
    QString text = record.name;
    if (!record.secondName.isEmpty())
        text += QLatin1Char(' ') + record.secondName;
    return text;
}

} // namespace

KQ_Model_HistoryMeetingModel::KQ_Model_HistoryMeetingModel(QObject* parent)
    : KQ_Common_TableModel(parent)
    , m_timer(nullptr)
    , m_currentPage(1)
    , m_pageCount(1)
    , m_pageSize(25)
{
    m_headerLabels << tr("会议主题") << tr("类型") << tr("创建人") << tr("开始时间") << tr("时长");
    createSearch();
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        // Read once, here: serviceNumber of this record is the account filter for the conferences
        // the user created.
        contacts->getMyContactData(m_myContact);
        // Queued, so the slot runs from the event loop and not inside getContactInfo, which data
        // reaches while a view is painting.
        connect(contacts.data(), &XS_ContactService::sigContactInfoGetRst, this, &KQ_Model_HistoryMeetingModel::slotContactInfoGetRst,
                Qt::QueuedConnection);
    }
    m_timer = new QTimer(this);
    m_timer->setInterval(GuardMs);
    connect(m_timer, &QTimer::timeout, this, &KQ_Model_HistoryMeetingModel::slotSearchTimeOut);
}

KQ_Model_HistoryMeetingModel::~KQ_Model_HistoryMeetingModel() = default;

// Called only while m_search is null, so each task is connected once. When no task can be had it
// returns false, and slotSearchTypeChanged tries again on its next call.
bool KQ_Model_HistoryMeetingModel::createSearch()
{
    const XS_MeetingServiceSP service = XS_MeetingFactory::getService();
    if (service)
        service->createHistorySearch(m_search);
    if (!m_search)
        return false;
    connect(m_search.data(), &XS_MeetingHistorySearch::sigSearchResult, this, &KQ_Model_HistoryMeetingModel::slotSearchResult,
            Qt::QueuedConnection);
    return true;
}

void KQ_Model_HistoryMeetingModel::startSearch()
{
    // A nonzero return from start means that no search is running, so it is neither announced nor
    // guarded.
    if (!m_search || m_search->start(&m_condition) != 0)
        return;
    emit sigSearchStart();
    // Starting a timer that is already running restarts it, so a new search gets the full time.
    m_timer->start(GuardMs);
}

void KQ_Model_HistoryMeetingModel::slotSearchTypeChanged(int type)
{
    if (!m_search && !createSearch())
        return;
    // A new condition: no keyword and no time window.
    m_condition = XS_MeetingSearchCondition();
    m_condition.attended = 0;
    // Type 0 filters by the user's own account, type 1 by the attended flag; any other type sets
    // neither.
    if (type == 0)
        m_condition.account = m_myContact.serviceNumber;
    else if (type == 1)
        m_condition.attended = 1;
    m_condition.pageSize = m_pageSize;
    m_condition.pageIndex = 1;
    m_condition.presetOne = 1;
    m_condition.presetZero = 0;
    m_currentPage = 1;
    m_pageCount = 0;
    startSearch();
}

void KQ_Model_HistoryMeetingModel::search(bool attended, bool, const QString& keyword, const QDateTime& from, const QDateTime& to)
{
    if (!m_search)
        return;
    XS_MeetingSearchCondition condition;
    condition.pageIndex = 1;
    condition.pageSize = m_pageSize;
    condition.keyword = keyword;
    // An attended search leaves the account empty, since the account stands for the creator and
    // would narrow the result to the user's own conferences.
    condition.account = attended ? QString() : m_myContact.serviceNumber;
    condition.presetOne = 1;
    condition.presetZero = 0;
    // The given window; an open end reaches as far as the service goes (the epoch, tomorrow).
    condition.fromTime = from.isValid() ? from : QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    condition.toTime = to.isValid() ? to : QDateTime::currentDateTime().addDays(1);
    condition.attended = attended ? 1 : 0;
    // Replaced as a whole, so nothing of an earlier search survives. The page slots change only
    // pageIndex in it and thus repeat the same keyword and time window.
    m_condition = condition;
    m_currentPage = 1;
    m_pageCount = 0;
    startSearch();
}

void KQ_Model_HistoryMeetingModel::slotNextPage()
{
    if (!m_search || m_currentPage == m_pageCount)
        return;
    m_condition.pageIndex = ++m_currentPage;
    startSearch();
}

void KQ_Model_HistoryMeetingModel::slotPrePage()
{
    if (!m_search || m_currentPage == 1)
        return;
    m_condition.pageIndex = --m_currentPage;
    startSearch();
}

void KQ_Model_HistoryMeetingModel::slotHomePage()
{
    if (!m_search || m_currentPage == 1)
        return;
    // The current page follows the result.
    m_condition.pageIndex = 1;
    startSearch();
}

void KQ_Model_HistoryMeetingModel::slotTrailerpage()
{
    if (!m_search || m_currentPage == m_pageCount)
        return;
    m_condition.pageIndex = m_pageCount;
    startSearch();
}

void KQ_Model_HistoryMeetingModel::slotSearchResult(ZELQ_INT result, ZELQ_INT)
{
    m_timer->stop();
    // Tested before the rows are removed: after a failure the previous result stays in the table.
    if (result != 0 || !m_search) {
        emit sigSearchFinished(-1);
        return;
    }
    removeAllRows();
    QSharedPointer<QList<XS_MeetingScheduledConfSP>> list;
    int page = 0;
    int total = 0;
    m_search->getResults(list, page, total);
    // The rows are already gone here, so a missing list leaves an empty table.
    if (!list) {
        emit sigSearchFinished(1);
        return;
    }
    m_currentPage = page;
    // Rounds up: 51 conferences at 25 a page give (51 + 24) / 25 = 3 pages, 50 give 2 and none
    // give 0. A negative total counts as none.
    m_pageCount = (qMax(0, total) + m_pageSize - 1) / m_pageSize;
    for (const XS_MeetingScheduledConfSP& conference : std::as_const(*list))
        addConferenceRow(conference);
    emit sigSearchFinished(0);
    // An empty result is reported as page 1 of 1. With both numbers equal, slotNextPage and
    // slotTrailerpage also stay where they are.
    if (m_currentPage == 0)
        m_currentPage = 1;
    if (m_pageCount == 0)
        m_pageCount = 1;
    emit sigDataChanged(m_currentPage, m_pageCount, m_pageSize);
}

void KQ_Model_HistoryMeetingModel::slotSearchTimeOut()
{
    // The timer repeats by itself; without the stop it would report the same search again after
    // each interval.
    m_timer->stop();
    emit sigSearchFinished(2);
}

void KQ_Model_HistoryMeetingModel::slotContactInfoGetRst(QString key, XS_ContactData data)
{
    // The key must have the form chairDisplayName looked up, an added sip: included. An answer for
    // a key not recorded there concerns nobody shown and is dropped.
    const auto shown = m_shownChairs.constFind(key);
    if (shown == m_shownChairs.constEnd())
        return;
    const QString name = personName(data);
    // Somebody shown by account only has an empty name recorded, so the first real name to arrive
    // differs from it and the signal goes out.
    if (name.isEmpty() || name == shown.value())
        return;
    emit sigItemDataChanged();
}

void KQ_Model_HistoryMeetingModel::addConferenceRow(XS_MeetingScheduledConfSP conference)
{
    // Refusing null here lets conferenceAt return true without testing the conference it hands
    // out.
    if (!conference)
        return;
    auto item = QSharedPointer<KQ_Model_HistoryMeetingItemData>::create();
    XS_MeetingManageConfInfo info;
    conference->getConfInfo(info);
    item->setConfInfo(info);
    QString confId;
    conference->getConfId(confId);
    item->setConfId(confId);
    item->setConference(conference);
    connect(item.data(), &KQ_Model_HistoryMeetingItemData::sigItemDataChanged, this, &KQ_Model_HistoryMeetingModel::sigItemDataChanged,
            Qt::QueuedConnection);
    const int row = int(m_rows.size());
    // The append has to stand between these two calls, and row has to be the size before it, or
    // attached views lose track of the rows.
    beginInsertRows(QModelIndex(), row, row);
    appendRowData(item);
    endInsertRows();
}

bool KQ_Model_HistoryMeetingModel::conferenceAt(int row, XS_MeetingScheduledConfSP& out) const
{
    const auto item = qSharedPointerObjectCast<KQ_Model_HistoryMeetingItemData>(rowData(row));
    if (!item)
        return false;
    out = item->conference();
    return true;
}

// The range is tested before beginRemoveRows, which would otherwise announce to the views a
// removal that never happens.
void KQ_Model_HistoryMeetingModel::removeRowData(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    KQ_Common_TableModel::removeRowData(row);
    endRemoveRows();
}

QString KQ_Model_HistoryMeetingModel::chairDisplayName(const QString& chairAccount) const
{
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (chairAccount.isEmpty() || !contacts)
        return QString();
    QString account = chairAccount;
    // Only a bare user@host gets the prefix: anna@host becomes sip:anna@host, while an account
    // that has a colon or lacks the @ is looked up as it is.
    if (!account.contains(QLatin1Char(':')) && account.contains(QLatin1Char('@')))
        account.prepend(QStringLiteral("sip:"));
    XS_ContactData record;
    const QString key = account;
    contacts->getContactInfo(key, record);
    QString text = personName(record);
    // Recorded before the fallback below, so that an unknown person is kept with an empty name and
    // not with the account.
    m_shownChairs.insert(key, text);
    if (text.isEmpty()) {
        static const QRegularExpression sipUser(QStringLiteral("sip:(.*)@(.*)"));
        // Shows the user part: sip:anna@host gives anna. An account of another form does not match
        // and is shown whole.
        text = account.replace(sipUser, QStringLiteral("\\1"));
    }
    return text;
}

// A tagged subject is never shown raw while the chat service is there: the text after the tag is
// the chat's id, so the tag followed by 42 asks for chat 42. If that chat is not found, the text
// is built from the creator's name.
QString KQ_Model_HistoryMeetingModel::subjectText(const XS_MeetingManageConfInfo& info) const
{
    const int tag = info.subject.indexOf(GroupChatTag);
    if (tag < 0)
        return info.subject;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return info.subject;
    XS_ImUnifiedChatSP chat;
    im->getConfChat(chat, info.subject.mid(tag + GroupChatTag.size()));
    if (chat)
        return chat->getName();
    return chairDisplayName(info.chairNumber) + tr("的即时会议");
}

QString KQ_Model_HistoryMeetingModel::mediaTypeText(int mediaType) const
{
    switch (mediaType) {
    case 0: return tr("音频会议");
    case 1:
    case 2:
    case 3: return tr("视频会议");
    case 4: return tr("语音数据会议");
    case 5:
    case 6:
    case 7: return tr("视频数据会议");
    // An unlisted type shows as its bare number instead of an empty cell.
    default: return QString::number(mediaType);
    }
}

QVariant KQ_Model_HistoryMeetingModel::data(const QModelIndex& index, int role) const
{
    // An empty text would be taken for a size of nothing.
    if (role == Qt::SizeHintRole)
        return QVariant();
    if (role != Qt::DisplayRole || !index.isValid() || index.model() != this)
        return QString();
    const auto item = qSharedPointerObjectCast<KQ_Model_HistoryMeetingItemData>(rowData(index.row()));
    if (!item)
        return QString();
    const XS_MeetingManageConfInfo info = item->confInfo();
    switch (index.column()) {
    case ColumnSubject: return subjectText(info);
    case ColumnType: return mediaTypeText(info.mediaType);
    case ColumnCreator: return chairDisplayName(info.chairNumber);
    case ColumnStart:
        return info.startTime.isValid() ? info.startTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
    case ColumnDuration: return QString::number(info.duration);
    default: return QString();
    }
}

QVariant KQ_Model_HistoryMeetingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    // Section 0 has no icon of its own here and is left to the base class, like all other roles.
    if (orientation == Qt::Horizontal && section > 0 && section < m_headerLabels.size() && role == Qt::DecorationRole)
        return QIcon(QStringLiteral(":/image/group/e-search-line.png"));
    return KQ_Common_TableModel::headerData(section, orientation, role);
}
