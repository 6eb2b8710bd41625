/*
 * Runs the message tab: a contact tree on the left, and on the right a search bar, a stack with
 * one message view per chat and a page bar. Choosing a chat, by a click or through the id the tab
 * was opened for, ends in slotContactHistoryShow(), which fills searchConds and shows that chat's
 * view. Turning a page or searching changes searchConds and sends it through query() to the
 * current view, and the total that comes back sets the page bar. searchConds is shared by all
 * views, so it must describe the current one.
 */
#include "kq_history_wmsgwidget.h"

#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_history_contactview.h"
#include "kq_history_msgview.h"
#include "kq_history_wcontactitemwidget.h"
#include "kq_history_wgroupwidget.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wturnpage.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_historycontactmodel.h"
#include "kq_model_historygroupgroupitemdata.h"
#include "kq_model_strangercontactitemdata.h"
#include "xs_base.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel* ruleLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A template, so the caller gets its own layout type back and can go on to call addLayout() or
// addWidget() on it.
template <class Layout>
Layout* tight(Layout* layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

KQ_History_WMsgWidget::KQ_History_WMsgWidget(QString id, QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , historyId(id)
{
    setObjectName(QStringLiteral("KQ_History_WMsgWidget"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wmsgwidget.qss")));
    m_leftwidget = new QWidget(this);
    m_leftwidget->setObjectName(QStringLiteral("m_leftwidget"));
    m_titleLab = ruleLabel(m_leftwidget, "m_titleLab");
    m_titleLab->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_hlineLab = ruleLabel(m_leftwidget, "m_hlineLab");
    m_contactview = new KQ_History_ContactView(m_leftwidget);
    m_contactview->setObjectName(QStringLiteral("m_contactview"));
    m_vlineLab = ruleLabel(m_leftwidget, "m_vlineLab");
    auto* leftColumn = tight(new QVBoxLayout);
    leftColumn->addWidget(m_titleLab);
    leftColumn->addWidget(m_hlineLab);
    leftColumn->addWidget(m_contactview);
    auto* left = tight(new QHBoxLayout(m_leftwidget));
    left->addLayout(leftColumn);
    left->addWidget(m_vlineLab);

    m_rightwidget = new QWidget(this);
    m_rightwidget->setObjectName(QStringLiteral("m_rightwidget"));
    m_searchtitle = new KQ_History_WSearchTitle(m_rightwidget);
    m_searchtitle->setObjectName(QStringLiteral("m_searchtitle"));
    m_stackwidget = new QStackedWidget(m_rightwidget);
    m_stackwidget->setObjectName(QStringLiteral("m_stackwidget"));
    m_turnpage = new KQ_History_WTurnPage(m_rightwidget);
    m_turnpage->setObjectName(QStringLiteral("m_turnpage"));
    auto* right = tight(new QVBoxLayout(m_rightwidget));
    right->addWidget(m_searchtitle);
    right->addWidget(m_stackwidget);
    right->addWidget(m_turnpage);
    auto* layout = tight(new QHBoxLayout(this));
    layout->addWidget(m_leftwidget);
    layout->addWidget(m_rightwidget);

    // Needs the stack and the page bar, since it may open a chat at once. It calls
    // slotContactHistoryShow() itself and so does not depend on the connections made below.
    buildTree();
    m_titleLab->setText(tr("对话记录"));
    connect(m_contactview, &KQ_History_ContactView::sigContactHistoryShow, this, &KQ_History_WMsgWidget::slotContactHistoryShow);
    connect(m_turnpage, &KQ_History_WTurnPage::sigTurnPage, this, &KQ_History_WMsgWidget::slotTurnPage);
    connect(m_searchtitle, &KQ_History_WSearchTitle::sigSearch, this, &KQ_History_WMsgWidget::slotSearch);
}

KQ_History_WMsgWidget::~KQ_History_WMsgWidget() = default;

int KQ_History_WMsgWidget::pageCountOf(ZELQ_ULONG total)
{
    // Rounds up: two full pages and one more message give 3 pages, an exact multiple adds none,
    // and a total of 0 gives 0.
    return int(total / PageSize + (total % PageSize ? 1 : 0));
}

void KQ_History_WMsgWidget::setContact(QString id)
{
    historyId = id;
    // The tree is built anew, so the nodes opened before are closed again, but the views in
    // msgViews remain and are reused.
    buildTree();
}

void KQ_History_WMsgWidget::buildTree()
{
    auto* model = new KQ_Model_HistoryContactmodel;
    m_contactview->replaceModel(model);
    if (historyId.isEmpty())
        return;
    // The row of the peer the tab was opened for is opened to, made current and shown.
    QString leafId;
    ZELQ_INT kind = 0;
    const QModelIndex asked = askedForRow(*model, leafId, kind);
    // An id that is not in the tree selects nothing and leaves the right side as it was.
    if (!asked.isValid())
        return;
    // Climbs from the row's parent to the top node; the parent of a top node is invalid, which
    // ends the loop.
    for (QModelIndex node = asked.parent(); node.isValid(); node = node.parent())
        m_contactview->expand(node);
    m_contactview->setCurrentIndex(asked);
    slotContactHistoryShow(leafId, kind);
}

// Finds the row for historyId, first among the contacts and then under the other top nodes. leafId
// and kind are also written for people who turn out not to match, so they mean something only when
// the returned index is valid.
QModelIndex KQ_History_WMsgWidget::askedForRow(const KQ_Model_HistoryContactmodel& model, QString& leafId, ZELQ_INT& kind) const
{
    // A person is a contact, a stranger or neither; a chat's id is no person's. Contacts are
    // looked for through the contact service rather than row by row: a book may hold tens of
    // thousands.
    const auto person = [&](const QModelIndex& index) {
        const QSharedPointer<KQ_Common_AbstractItemData> item = KQ_Common_AbstractItemModel::itemDataOf(index);
        XS_ContactData data;
        if (const auto contact = qSharedPointerObjectCast<KQ_Model_ContactItemData>(item))
            contact->contactData(data);
        else if (const auto stranger = qSharedPointerObjectCast<KQ_Model_StrangerContactItemData>(item))
            data = stranger->contactData();
        else
            return false;
        // Set before the test because isAskedFor() compares the id under which the history is
        // kept, not the contact's own id.
        leafId = KQ_History_WContactItemWidget::historyIdOf(data);
        kind = KQ_History_WContactItemWidget::historyKindOf(item->type());
        return isAskedFor(leafId);
    };
    if (const XS_ContactServiceSP contacts = KQ_Common_ServiceAccess::contactService()) {
        // The id may be a contact's identifier or a number, so both lookups are tried; either can
        // yield ZELQ_INVALID_ID, which the loop below skips.
        QList<ZELQ_ULONG> candidates{contacts->findContactId(historyId), contacts->findContactIdByNumber(historyId)};
        // A contact without a number has its chats under its name (or mobile number).
        if (candidates.at(0) == ZELQ_INVALID_ID && candidates.at(1) == ZELQ_INVALID_ID)
            candidates = contacts->searchLocal(historyId);
        for (const ZELQ_ULONG id : std::as_const(candidates)) {
            const QModelIndex index = id == ZELQ_INVALID_ID ? QModelIndex() : model.contactIndex(id);
            // A candidate is still checked by person(), since a hit in the text search need not be
            // the peer whose history was asked for.
            if (index.isValid() && person(index))
                return index;
        }
    }
    // Starts at 1 because the contact lookup above takes the place of walking row 0.
    for (int top = 1; top < model.rowCount(); ++top) {
        const QModelIndex topIndex = model.index(top, 0);
        for (int row = 0; row < model.rowCount(topIndex); ++row) {
            const QModelIndex index = model.index(row, 0, topIndex);
            if (person(index))
                return index;
            const auto chat = qSharedPointerObjectCast<KQ_Model_HistoryGroupGroupItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
            // A chat's id has to match exactly; the number comparison of isAskedFor() is for
            // people.
            if (chat && chat->group().id == historyId) {
                leafId = historyId;
                kind = KQ_History_WGroupWidget::historyKindOf(chat->type());
                return index;
            }
        }
    }
    return QModelIndex();
}

bool KQ_History_WMsgWidget::isAskedFor(const QString& leafId) const
{
    if (leafId == historyId)
        return true;
    // A number's chat asks by the number as the user typed it ("0172900000"); the tree has the
    // stranger by the number the service keeps ("+375172900000").
    const XS_BasePresBundleSP numbers = KQ_Common_ServiceAccess::presBundle();
    // Without the service, numbers cannot be brought to one form, so the plain comparison above
    // decides.
    if (!numbers || leafId.isEmpty() || historyId.isEmpty())
        return false;
    const QString asked = numbers->normalizeNumber(historyId);
    // Both ids are put in the same form before comparing, so "0172900000" and "+375172900000" meet
    // as one number. An empty result is refused, or two ids that both normalize to nothing would
    // count as equal.
    return !asked.isEmpty() && asked == numbers->normalizeNumber(leafId);
}

void KQ_History_WMsgWidget::slotContactHistoryShow(QString id, ZELQ_INT kind)
{
    // A chat opened earlier keeps its view, found by id. searchConds is pointed at the chat before
    // slotTurnPage(), which sends it to the view just made current.
    if (KQ_History_MsgView* view = msgViews.value(id)) {
        searchConds.kind = kind;
        searchConds.chatId = id;
        m_stackwidget->setCurrentWidget(view);
        // The page bar still stands where the previous chat left it, so it is reset before the
        // first page is asked for.
        m_turnpage->slotPageChanged(0, 0, PageSize);
        slotTurnPage(KQ_History_WTurnPage::FirstPage);
        return;
    }
    // A new chat starts from fresh conditions, so the keyword of an earlier search does not carry
    // over.
    searchConds = XS_ImHistorySearchConds();
    searchConds.kind = kind;
    searchConds.chatId = id;
    searchConds.pageIndex = 1;
    searchConds.pageSize = PageSize;
    ZELQ_ULONG total = 0;
    // The view is given the address of total while it is being built, and the page count below is
    // taken from it, so the page bar is updated last.
    auto* view = new KQ_History_MsgView(searchConds, &total, m_stackwidget);
    m_stackwidget->addWidget(view);
    m_stackwidget->setCurrentWidget(view);
    msgViews.insert(id, view);
    m_turnpage->slotPageChanged(1, pageCountOf(total), PageSize);
}

int KQ_History_WMsgWidget::query()
{
    ZELQ_ULONG total = 0;
    // The view is reached by the signal's name. The connection must be direct: total is a local
    // passed by reference and is read as soon as the call returns. If nothing fills it, the result
    // is 0 pages. Callers make sure there is a current widget.
    QMetaObject::invokeMethod(m_stackwidget->currentWidget(), "sigGetHistoryMsg", Qt::DirectConnection,
                              Q_ARG(const XS_ImHistorySearchConds&, searchConds), Q_ARG(ZELQ_ULONG&, total));
    return pageCountOf(total);
}

void KQ_History_WMsgWidget::slotTurnPage(int code)
{
    if (!m_stackwidget->currentWidget())
        return;
    // ClearRows empties the view and is no page to go to, so it is handled before pageFor() and
    // leaves the page bar alone.
    if (code == KQ_History_WTurnPage::ClearRows) {
        QMetaObject::invokeMethod(m_stackwidget->currentWidget(), "sigClearAllData", Qt::DirectConnection);
        return;
    }
    const int page = m_turnpage->pageFor(code);
    // Page numbers start at 1; 0 means there is no page to turn to, and no query is made.
    if (page == 0)
        return;
    // Stored before query(), which sends searchConds as it stands.
    searchConds.pageIndex = page;
    m_turnpage->slotPageChanged(page, query(), PageSize);
}

void KQ_History_WMsgWidget::slotSearch(bool, QString text, QDateTime, QDateTime)
{
    // A new keyword changes the number of pages, so the search starts again at page 1. The scope
    // and dates from the search bar are not used here.
    searchConds.pageIndex = 1;
    searchConds.pageSize = PageSize;
    searchConds.keyword = text;
    if (!m_stackwidget->currentWidget())
        return;
    m_turnpage->slotPageChanged(1, query(), PageSize);
}
