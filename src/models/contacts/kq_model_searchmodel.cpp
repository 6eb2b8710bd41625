#include "kq_model_searchmodel.h"

#include "kq_common_listnode.h"
#include "kq_common_serviceaccess.h"
#include "kq_model_etpcontactrules.h"
#include "kq_model_searchcontactitemdata.h"

#include <QElapsedTimer>
#include <QDebug>
#include <QMetaObject>

namespace {

// Whole pages of 40 that n rows fill, a partly filled one counting.
int pagesOf(int n)
{
    const int size = KQ_Model_EtpContactRules::PageSize;
    return n / size + (n % size ? 1 : 0);
}

// A personal contact's row: its id, until the row is first read and gets its item data.
class ContactIdNode : public KQ_Common_ListNode
{
public:
    explicit ContactIdNode(ZELQ_ULONG contactId)
        : id(contactId)
    {
    }

    const ZELQ_ULONG id;
    bool gone = false;   // the contact was no more when the row was read
};

} // namespace

KQ_Model_SearchModel::KQ_Model_SearchModel(QObject* parent)
    : KQ_Common_ListModel(parent)
{
    // Views may take the result through a queued connection.
    qRegisterMetaType<SearchType>("SearchType");
    qRegisterMetaType<SearchState>("SearchState");
}

KQ_Model_SearchModel::~KQ_Model_SearchModel() = default;

void KQ_Model_SearchModel::emitResult()
{
    emit sigSearchResult(SearchType(m_searchType), SearchState(m_searchState), rowCount());
}

void KQ_Model_SearchModel::search(QString text)
{
    m_searchType = SEARCH_TYPE_LOCAL;
    m_searchState = SEARCH_STATE_MORE;
    m_directoryTotal = 0;
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    QElapsedTimer time;
    time.start();
    QList<ZELQ_ULONG> ids;
    service->searchLocal(ids, text);
    clearRows();
    appendContactIds(ids);
    appendNumberRow(text);
    qDebug("foreach() Time1 elapsed: %d ms", int(time.elapsed()));
    emitResult();
}

void KQ_Model_SearchModel::searchEnterprise(QString text, bool nextPage)
{
    m_searchType = SEARCH_TYPE_ENTERPRISE;
    m_searchState = SEARCH_STATE_RUNNING;
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    int page = 1;
    if (nextPage) {
        const int loaded = pagesOf(directoryRowCount());
        if (loaded >= pagesOf(m_directoryTotal)) {
            m_searchState = SEARCH_STATE_ALL_LOADED;
            emitResult();
            return;
        }
        page = loaded + 1;
    }
    XS_ContactEabSearchSP task;
    service->createEabSearch(task, KQ_Model_EtpContactRules::searchConds(text, page));
    m_task = task;
    if (!m_task) {
        clearDirectoryRows();
        emit sigSearchResult(SEARCH_TYPE_ENTERPRISE, SEARCH_STATE_RUNNING, rowCount());
        return;
    }
    connect(m_task.data(), &XS_ContactEabSearch::sigSearchRst, this, &KQ_Model_SearchModel::slotSearchRst);
    if (!nextPage)
        clearDirectoryRows();
    m_task->start();
    emitResult();
}

void KQ_Model_SearchModel::setTimedOut()
{
    m_searchType = SEARCH_TYPE_ENTERPRISE;
    m_searchState = SEARCH_STATE_TIMED_OUT;
    emitResult();
}

void KQ_Model_SearchModel::slotSearchRst(ZELQ_ULONG result, ZELQ_ULONG total)
{
    // Answers of replaced tasks, and answers after the user typed again or after a page that
    // left more to come, belong to nothing shown now.
    if (!m_task || sender() != m_task.data() || m_searchState == SEARCH_STATE_MORE || m_searchType == SEARCH_TYPE_LOCAL)
        return;
    if (result == 0) {
        m_directoryTotal = int(total);
        QList<XS_ContactEabData> persons;
        m_task->getResults(persons);
        // The typed number stays the last row, after the directory's people.
        if (m_numberRow && !persons.isEmpty())
            removeRowAt(rowCount() - 1);
        for (const XS_ContactEabData& person : persons)
            appendDirectoryRow(person);
        if (m_numberRow && !persons.isEmpty())
            appendNumberData();
    }
    m_searchState = directoryRowCount() < m_directoryTotal ? SEARCH_STATE_MORE : SEARCH_STATE_ALL_LOADED;
    emitResult();
}

bool KQ_Model_SearchModel::isAllDigits(QString text)
{
    // Byte by byte over the Latin-1 form: the empty text counts as digits too.
    const QByteArray bytes = text.toLatin1();
    for (const char c : bytes) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

void KQ_Model_SearchModel::appendContactRow(XS_ContactData data)
{
    auto item = QSharedPointer<KQ_Model_SearchContactItemData>::create();
    item->setContactData(data);
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendItemData(item);
    endInsertRows();
}

void KQ_Model_SearchModel::appendContactIds(const QList<ZELQ_ULONG>& ids)
{
    if (ids.isEmpty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(ids.size()) - 1);
    m_rows.reserve(first + ids.size() + 1);
    for (const ZELQ_ULONG id : ids)
        m_rows.append(new ContactIdNode(id));
    endInsertRows();
}

QSharedPointer<KQ_Common_AbstractItemData> KQ_Model_SearchModel::itemData(const QModelIndex& index)
{
    auto* node = dynamic_cast<ContactIdNode*>(nodeFromIndex(index));
    if (node && !node->itemData() && !node->gone) {
        XS_ContactSP contact;
        if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
            service->getContact(contact, node->id);
        if (contact) {
            XS_ContactData data;
            contact->getData(data);
            auto item = QSharedPointer<KQ_Model_SearchContactItemData>::create();
            item->setContactData(data);
            node->setItemData(item);
        } else {
            node->gone = true;
            dropContactRow(node);
        }
    }
    return KQ_Common_ListModel::itemData(index);
}

void KQ_Model_SearchModel::dropContactRow(KQ_Common_AbstractItemNode* node)
{
    // A contact removed since the search has no row. The row is being read now (by a view
    // painting it, say): it goes on the next turn of the event loop, unless its list went first.
    const quint64 list = m_listNumber;
    QMetaObject::invokeMethod(
        this,
        [this, node, list] {
            if (list == m_listNumber)
                removeRowAt(int(m_rows.indexOf(node)));
        },
        Qt::QueuedConnection);
}

void KQ_Model_SearchModel::appendDirectoryRow(XS_ContactEabData data)
{
    auto item = QSharedPointer<KQ_Model_SearchContactItemData>::create();
    item->setContactData(data.contactData);
    item->setPresenceStatus(data.status);
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendItemData(item);
    endInsertRows();
}

void KQ_Model_SearchModel::appendNumberRow(QString text)
{
    if (!isAllDigits(text))
        return;
    m_numberText = text;
    m_numberRow = true;
    appendNumberData();
}

void KQ_Model_SearchModel::appendNumberData()
{
    XS_ContactData data;
    data.id = ZELQ_INVALID_ID;
    data.mobileNumber = m_numberText;
    appendContactRow(data);
}

void KQ_Model_SearchModel::clearRows()
{
    ++m_listNumber;
    removeAll();
    m_numberRow = false;
}

void KQ_Model_SearchModel::clearDirectoryRows()
{
    // The typed number is no hit of either step: it stays listed while the directory answers.
    const bool keepNumber = m_numberRow;
    clearRows();
    if (keepNumber)
        appendNumberRow(m_numberText);
}

int KQ_Model_SearchModel::directoryRowCount() const
{
    return rowCount() - (m_numberRow ? 1 : 0);
}
