#include "kq_history_wmsgwidget.h"

#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_history_contactview.h"
#include "kq_history_msgview.h"
#include "kq_history_wcontactitemwidget.h"
#include "kq_history_wgroupitemwidget.h"
#include "kq_history_wgroupwidget.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wturnpage.h"
#include "kq_model_historycontactmodel.h"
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

template <class Layout>
Layout* tight(Layout* layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

int itemTypeOf(const QModelIndex& index)
{
    const QSharedPointer<KQ_Common_AbstractItemData> item = KQ_Common_AbstractItemModel::itemDataOf(index);
    return item ? item->type() : 0;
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

    buildTree();
    m_titleLab->setText(tr("对话记录"));
    connect(m_contactview, &KQ_History_ContactView::sigContactHistoryShow, this, &KQ_History_WMsgWidget::slotContactHistoryShow);
    connect(m_turnpage, &KQ_History_WTurnPage::sigTurnPage, this, &KQ_History_WMsgWidget::slotTurnPage);
    connect(m_searchtitle, &KQ_History_WSearchTitle::sigSearch, this, &KQ_History_WMsgWidget::slotSearch);
}

KQ_History_WMsgWidget::~KQ_History_WMsgWidget() = default;

int KQ_History_WMsgWidget::pageCountOf(ZELQ_ULONG total)
{
    return int(total / PageSize + (total % PageSize ? 1 : 0));
}

void KQ_History_WMsgWidget::setContact(QString id)
{
    historyId = id;
    buildTree();
}

void KQ_History_WMsgWidget::buildTree()
{
    auto* model = new KQ_Model_HistoryContactmodel;
    m_contactview->replaceModel(model);
    const auto widgetFor = [](const QModelIndex& index, int childCount) -> KQ_Common_AbstractItemWidget* {
        switch (itemTypeOf(index)) {
        case 2: return new KQ_History_WGroupItemWidget(index, childCount, false, false);
        case 3: return new KQ_History_WContactItemWidget(index, 3);
        case 38: return new KQ_History_WGroupItemWidget(index, 0, false, true);
        case 39: return new KQ_History_WContactItemWidget(index, 39);
        case 40: return new KQ_History_WGroupWidget(index, 40);
        case 41: return new KQ_History_WGroupWidget(index, 41);
        default: return nullptr;
        }
    };
    const auto placeNode = [&](const QModelIndex& index, int childCount) {
        KQ_Common_AbstractItemWidget* widget = widgetFor(index, childCount);
        if (!widget)
            return static_cast<KQ_History_WGroupItemWidget*>(nullptr);
        m_contactview->setIndexWidget(index, widget);
        auto* node = qobject_cast<KQ_History_WGroupItemWidget*>(widget);
        if (node)
            connect(node, &KQ_History_WGroupItemWidget::sigNodeEvent, m_contactview, &KQ_History_ContactView::slotNodeEvent);
        return node;
    };
    // A leaf is placed, then pre-selected when it is the peer the tab was opened for.
    const auto placeLeaf = [&](const QModelIndex& index, const QList<KQ_History_WGroupItemWidget*>& path) {
        KQ_Common_AbstractItemWidget* widget = widgetFor(index, 0);
        if (!widget)
            return;
        m_contactview->setIndexWidget(index, widget);
        if (historyId.isEmpty())
            return;
        ZELQ_INT kind = 0;
        QString leafId = historyId;
        if (auto* chat = qobject_cast<KQ_History_WGroupWidget*>(widget)) {
            if (chat->groupIdentifier() != historyId)
                return;
            kind = chat->historyKind();
        } else if (auto* person = qobject_cast<KQ_History_WContactItemWidget*>(widget)) {
            // A person asked for by account opens on that person too.
            leafId = person->historyId();
            if (!isAskedFor(leafId))
                return;
            kind = person->historyKind();
        }
        for (KQ_History_WGroupItemWidget* node : path)
            if (node)
                node->toggle();
        m_contactview->setCurrentIndex(index);
        slotContactHistoryShow(leafId, kind);
    };
    for (int top = 0; top < 4 && top < model->rowCount(); ++top) {
        const QModelIndex topIndex = model->index(top, 0);
        KQ_History_WGroupItemWidget* topNode = placeNode(topIndex, 0);
        for (int child = 0; child < model->rowCount(topIndex); ++child) {
            const QModelIndex childIndex = model->index(child, 0, topIndex);
            if (top != 0) {
                placeLeaf(childIndex, {topNode});
                continue;
            }
            KQ_History_WGroupItemWidget* groupNode = placeNode(childIndex, model->rowCount(childIndex));
            for (int leaf = 0; leaf < model->rowCount(childIndex); ++leaf)
                placeLeaf(model->index(leaf, 0, childIndex), {topNode, groupNode});
        }
    }
}

bool KQ_History_WMsgWidget::isAskedFor(const QString& leafId) const
{
    if (leafId == historyId)
        return true;
    // A number's chat asks by the number as the user typed it ("0172900000"); the tree has the
    // stranger by the number the service keeps ("+375172900000").
    const XS_BasePresBundleSP numbers = KQ_Common_ServiceAccess::presBundle();
    if (!numbers || leafId.isEmpty() || historyId.isEmpty())
        return false;
    const QString asked = numbers->normalizeNumber(historyId);
    return !asked.isEmpty() && asked == numbers->normalizeNumber(leafId);
}

void KQ_History_WMsgWidget::slotContactHistoryShow(QString id, ZELQ_INT kind)
{
    if (KQ_History_MsgView* view = msgViews.value(id)) {
        searchConds.kind = kind;
        searchConds.chatId = id;
        m_stackwidget->setCurrentWidget(view);
        m_turnpage->slotPageChanged(0, 0, PageSize);
        slotTurnPage(KQ_History_WTurnPage::FirstPage);
        return;
    }
    searchConds = XS_ImHistorySearchConds();
    searchConds.kind = kind;
    searchConds.chatId = id;
    searchConds.pageIndex = 1;
    searchConds.pageSize = PageSize;
    ZELQ_ULONG total = 0;
    auto* view = new KQ_History_MsgView(searchConds, &total, m_stackwidget);
    m_stackwidget->addWidget(view);
    m_stackwidget->setCurrentWidget(view);
    msgViews.insert(id, view);
    m_turnpage->slotPageChanged(1, pageCountOf(total), PageSize);
}

int KQ_History_WMsgWidget::query()
{
    ZELQ_ULONG total = 0;
    QMetaObject::invokeMethod(m_stackwidget->currentWidget(), "sigGetHistoryMsg", Qt::DirectConnection,
                              Q_ARG(const XS_ImHistorySearchConds&, searchConds), Q_ARG(ZELQ_ULONG&, total));
    return pageCountOf(total);
}

void KQ_History_WMsgWidget::slotTurnPage(int code)
{
    if (!m_stackwidget->currentWidget())
        return;
    if (code == KQ_History_WTurnPage::ClearRows) {
        QMetaObject::invokeMethod(m_stackwidget->currentWidget(), "sigClearAllData", Qt::DirectConnection);
        return;
    }
    const int page = m_turnpage->pageFor(code);
    if (page == 0)
        return;
    searchConds.pageIndex = page;
    m_turnpage->slotPageChanged(page, query(), PageSize);
}

void KQ_History_WMsgWidget::slotSearch(bool, QString text, QDateTime, QDateTime)
{
    searchConds.pageIndex = 1;
    searchConds.pageSize = PageSize;
    searchConds.keyword = text;
    if (!m_stackwidget->currentWidget())
        return;
    m_turnpage->slotPageChanged(1, query(), PageSize);
}
