#include "kq_mainframe_wcenterwidget.h"

#include "kq_common_mvdfactory.h"
#include "kq_common_wstackwidget.h"

#include <QVBoxLayout>

KQ_MainFrame_WCenterWidget::KQ_MainFrame_WCenterWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("centerWidget"));

    const auto build = [this](const char* name, QSharedPointer<KQ_Common_MVDFactory>& factory, QWidget*& page) {
        factory = KQ_Common_MVDFactory::findObject(QLatin1String(name));
        if (factory)
            page = factory->createCompsiteView(this);
    };
    build("contactViewFactory", m_contactsFactory, m_contactsPage);
    build("groupViewFactory", m_groupsFactory, m_groupsPage);
    build("meetingViewFactory", m_meetingsFactory, m_meetingsPage);
    build("recentViewFactory", m_recentFactory, m_recentPage);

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
        return m_groupsPage;
    case WidgetMeetings:
        return m_meetingsPage;
    }
    return nullptr;
}

void KQ_MainFrame_WCenterWidget::slotTabbarToggleWidget(WidgetType type)
{
    // A page whose factory was missing (or that its parent has since deleted) leaves the shown one.
    QWidget* shown = page(type);
    if (shown && m_stack->indexOf(shown) >= 0)
        m_stack->setCurrentWidget(shown);
}
