#include "kq_mainframe_wcenterwidget.h"

#include "kq_common_mvdfactory.h"
#include "kq_common_wstackwidget.h"

#include <QVBoxLayout>

KQ_MainFrame_WCenterWidget::KQ_MainFrame_WCenterWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("centerWidget"));

    const auto find = [](const char* name) { return KQ_Common_MVDFactory::findObject(QLatin1String(name)); };
    m_contactsFactory = find("contactViewFactory");
    m_groupsFactory = find("groupViewFactory");
    m_meetingsFactory = find("meetingViewFactory");
    m_recentFactory = find("recentViewFactory");
    // The recent page shows first, and the contacts page answers the contact windows through its
    // tree from the start; the groups and meetings pages, with their rows, are built the first time
    // their tab is chosen (an empty stand-in keeps their place in the stack until then).
    if (m_contactsFactory)
        m_contactsPage = m_contactsFactory->createCompsiteView(this);
    if (m_groupsFactory)
        m_groupsPage = new QWidget(this);
    if (m_meetingsFactory)
        m_meetingsPage = new QWidget(this);
    if (m_recentFactory)
        m_recentPage = m_recentFactory->createCompsiteView(this);

    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("vlCenterLayout"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_stack = new KQ_Common_WStackWidget(this);
    m_layout->addWidget(m_stack);
    for (QWidget* page : {m_contactsPage, m_groupsPage, m_meetingsPage, m_recentPage}) {
        if (page)
            m_stack->addWidget(page);
    }
    if (m_recentPage)
        m_stack->setCurrentWidget(m_recentPage);
}

KQ_MainFrame_WCenterWidget::~KQ_MainFrame_WCenterWidget() = default;

QWidget* KQ_MainFrame_WCenterWidget::page(WidgetType type) const
{
    switch (type) {
    case WidgetRecent:
        return m_recentPage;
    case WidgetContacts:
        return m_contactsPage;
    case WidgetGroups:
        return m_groupsBuilt ? m_groupsPage : nullptr;
    case WidgetMeetings:
        return m_meetingsBuilt ? m_meetingsPage : nullptr;
    }
    return nullptr;
}

QWidget* KQ_MainFrame_WCenterWidget::buildPage(WidgetType type)
{
    const auto build = [this](const QSharedPointer<KQ_Common_MVDFactory>& factory, QWidget*& page, bool& built) {
        if (built || !page || m_stack->indexOf(page) < 0)
            return;
        built = true;
        QWidget* standIn = page;
        page = factory->createCompsiteView(this);
        if (page)
            m_stack->insertWidget(m_stack->indexOf(standIn), page);
        m_stack->removeWidget(standIn);
        delete standIn;
    };
    if (type == WidgetGroups)
        build(m_groupsFactory, m_groupsPage, m_groupsBuilt);
    else if (type == WidgetMeetings)
        build(m_meetingsFactory, m_meetingsPage, m_meetingsBuilt);
    return page(type);
}

void KQ_MainFrame_WCenterWidget::slotTabbarToggleWidget(WidgetType type)
{
    // A page whose factory was missing (or that its parent has since deleted) leaves the shown one.
    QWidget* shown = buildPage(type);
    if (shown && m_stack->indexOf(shown) >= 0)
        m_stack->setCurrentWidget(shown);
}
