#pragma once

#include "kq_common_qsswidget.h"
#include "kq_mainframe_widgettype.h"

#include <QSharedPointer>

class QVBoxLayout;
class KQ_Common_MVDFactory;
class KQ_Common_WStackWidget;

// The page area under the tab bar: builds the contacts, groups, meetings and recent pages once,
// from the view factories registered under "contactViewFactory", "groupViewFactory",
// "meetingViewFactory" and "recentViewFactory", and shows the page of the chosen tab. The groups and
// meetings pages are built when their tab is first chosen. A factory missing at construction leaves
// its tab without a page for good.
class KQ_MainFrame_WCenterWidget : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_MainFrame_WCenterWidget(QWidget* parent = nullptr);
    ~KQ_MainFrame_WCenterWidget() override;

    KQ_Common_WStackWidget* stack() const { return m_stack; }
    // The page of a tab; null when its factory was missing or the page is not built yet.
    QWidget* page(WidgetType type) const;
    // The page of a tab, built now if it was not yet.
    QWidget* buildPage(WidgetType type);

public slots:
    void slotTabbarToggleWidget(WidgetType type);

private:
    QVBoxLayout* m_layout = nullptr;
    KQ_Common_WStackWidget* m_stack = nullptr;
    QWidget* m_contactsPage = nullptr;
    QWidget* m_groupsPage = nullptr;
    QWidget* m_recentPage = nullptr;
    QWidget* m_meetingsPage = nullptr;
    QSharedPointer<KQ_Common_MVDFactory> m_contactsFactory;
    QSharedPointer<KQ_Common_MVDFactory> m_groupsFactory;
    QSharedPointer<KQ_Common_MVDFactory> m_recentFactory;
    QSharedPointer<KQ_Common_MVDFactory> m_meetingsFactory;
    bool m_groupsBuilt = false;
    bool m_meetingsBuilt = false;
};
