/*
 * Lays out four checkable buttons and turns each click into one signal carrying the tab's
 * WidgetType. Every click slot goes through choose(), which moves the check mark first and then
 * emits, so a receiver already finds the bar in its new state. The bar switches no page itself.
 */
#include "kq_mainframe_wtabbar.h"

#include <QHBoxLayout>
#include <QPushButton>

KQ_MainFrame_WTabBar::KQ_MainFrame_WTabBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_MainFrame_WTabBar"));
    const auto makeButton = [this](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        // A click on a tab leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        return button;
    };
    m_bContactButton = makeButton("m_bContactButton");
    m_bRecentButton = makeButton("m_bRecentButton");
    m_bMeetingButton = makeButton("m_bMeetingButton");
    m_bGroupButton = makeButton("m_bGroupButton");

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(12);
    m_layout->setContentsMargins(12, 0, 12, 4);
    m_layout->addWidget(m_bRecentButton);
    m_layout->addWidget(m_bContactButton);
    m_layout->addWidget(m_bGroupButton);
    m_layout->addWidget(m_bMeetingButton);

    // Marks the starting tab without emitting sigTabbarToggleWidget, since setChecked() does not
    // count as a click; the pages must start on the recent tab by themselves.
    m_bRecentButton->setChecked(true);
    retranslateUi();

    connect(m_bContactButton, &QPushButton::clicked, this, &KQ_MainFrame_WTabBar::slotClickedOnContactButton);
    connect(m_bRecentButton, &QPushButton::clicked, this, &KQ_MainFrame_WTabBar::slotClickedOnRecentButton);
    connect(m_bMeetingButton, &QPushButton::clicked, this, &KQ_MainFrame_WTabBar::slotClickedOnMeetingButton);
    connect(m_bGroupButton, &QPushButton::clicked, this, &KQ_MainFrame_WTabBar::slotClickedOnGroupButton);
}

KQ_MainFrame_WTabBar::~KQ_MainFrame_WTabBar() = default;

void KQ_MainFrame_WTabBar::retranslateUi()
{
    m_bContactButton->setToolTip(tr("联系人"));
    m_bRecentButton->setToolTip(tr("最近会话"));
    m_bMeetingButton->setToolTip(tr("会议列表"));
    m_bGroupButton->setToolTip(tr("群组"));
}

void KQ_MainFrame_WTabBar::hideRcsTabs()
{
    m_bGroupButton->hide();
    m_bMeetingButton->hide();
}

void KQ_MainFrame_WTabBar::choose(QPushButton* button, WidgetType type)
{
    // Clears all four and then checks the chosen one. A click on the current tab has already
    // unchecked it by the time its slot runs, so the check mark must be set again even when the
    // tab does not change.
    for (QPushButton* each : {m_bContactButton, m_bRecentButton, m_bMeetingButton, m_bGroupButton})
        each->setChecked(false);
    button->setChecked(true);
    emit sigTabbarToggleWidget(type);
}

void KQ_MainFrame_WTabBar::slotClickedOnContactButton()
{
    choose(m_bContactButton, WidgetContacts);
}

void KQ_MainFrame_WTabBar::slotClickedOnRecentButton()
{
    choose(m_bRecentButton, WidgetRecent);
}

void KQ_MainFrame_WTabBar::slotClickedOnMeetingButton()
{
    choose(m_bMeetingButton, WidgetMeetings);
}

void KQ_MainFrame_WTabBar::slotClickedOnGroupButton()
{
    choose(m_bGroupButton, WidgetGroups);
}
