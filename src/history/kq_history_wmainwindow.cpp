/*
 * Builds the history manager's frame: a title bar, a column of tab buttons and a stack with one
 * page per tab. The message page is created with the window, and the other pages when their button
 * is first clicked; after that a page stays in the stack and keeps its state. slotChangeWidget()
 * serves all the buttons and tells them apart by sender(), while showHistoryOf() brings the
 * message page forward for another id.
 */
#include "kq_history_wmainwindow.h"

#include "kq_common_functions.h"
#include "kq_common_wtitlebar.h"
#include "kq_history_wmeetingwidget.h"
#include "kq_history_wmsgwidget.h"
#include "kq_history_wsearchtitle.h"
#include "kq_history_wsystemmsgwidget.h"
#include "kq_history_wtelwidget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The button gets no text; its object name is what a style sheet can select it by.
QPushButton* tabButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    return button;
}

} // namespace

KQ_History_Wmainwindow::KQ_History_Wmainwindow(QString id, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , historyId(id)
{
    setObjectName(QStringLiteral("KQ_History_Wmainwindow"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wmainwindow.qss")));
    setupUi();
    // Created without a parent: addWidget() below makes the stack its parent, and with that its
    // owner. The pages made in slotChangeWidget() are handled the same way.
    msgWidget = new KQ_History_WMsgWidget(historyId);
    m_stackwidget->addWidget(msgWidget);
    m_stackwidget->setCurrentWidget(msgWidget);
    m_buttons = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default, so checking one tab unchecks the others and
    // slotChangeWidget() need not touch the check states.
    for (QPushButton* b : {m_msgBtn, m_telBtn, m_meetingBtn, m_sysBtn})
        m_buttons->addButton(b);
    retranslateUi();
    initConnections();
    // Focus given to the window goes on to the message page's search field, so the page must exist
    // by this point.
    setFocusProxy(msgWidget->m_searchtitle->m_lineedit);
    msgWidget->m_searchtitle->m_lineedit->setFocus(Qt::OtherFocusReason);
    // Hidden after the layout and connections are made. The buttons stay wired, so showing one
    // again is enough to make its tab usable.
    m_meetingBtn->hide();
    m_sysBtn->hide();
}

KQ_History_Wmainwindow::~KQ_History_Wmainwindow() = default;

void KQ_History_Wmainwindow::setupUi()
{
    m_titlebar = new KQ_Common_WTitleBar(this, 28, 1);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    m_topwidget = new QWidget(this);
    m_topwidget->setObjectName(QStringLiteral("m_topwidget"));
    m_titleLab = new QLabel(m_topwidget);
    m_titleLab->setObjectName(QStringLiteral("m_titleLab"));
    m_titleLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* top = new QHBoxLayout(m_topwidget);
    top->setSpacing(0);
    top->setContentsMargins(20, 1, 0, 0);
    top->addWidget(m_titleLab);
    m_lineLab = new QLabel(this);
    m_lineLab->setObjectName(QStringLiteral("m_lineLab"));
    m_leftwidget = new QWidget(this);
    m_leftwidget->setObjectName(QStringLiteral("m_leftwidget"));
    m_msgBtn = tabButton(m_leftwidget, "m_msgBtn");
    // Matches the message page, which the constructor makes current without a click.
    m_msgBtn->setChecked(true);
    m_telBtn = tabButton(m_leftwidget, "m_telBtn");
    m_meetingBtn = tabButton(m_leftwidget, "m_meetingBtn");
    m_sysBtn = tabButton(m_leftwidget, "m_sysBtn");
    auto* left = new QVBoxLayout(m_leftwidget);
    left->setSpacing(20);
    left->setContentsMargins(0, 0, 0, 0);
    left->addSpacing(40);
    for (QPushButton* b : {m_msgBtn, m_telBtn, m_meetingBtn, m_sysBtn})
        left->addWidget(b);
    // The expanding spacer takes the spare height and keeps the buttons at the top of the column.
    left->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    m_vlineLab = new QLabel(this);
    m_vlineLab->setObjectName(QStringLiteral("m_vlineLab"));
    m_stackwidget = new QStackedWidget(this);
    m_stackwidget->setObjectName(QStringLiteral("m_stackwidget"));
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(m_leftwidget);
    body->addWidget(m_vlineLab);
    body->addWidget(m_stackwidget);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 23, 20, 20);
    layout->addWidget(m_titlebar);
    layout->addWidget(m_topwidget);
    layout->addSpacing(12);
    layout->addWidget(m_lineLab);
    layout->addLayout(body);
}

void KQ_History_Wmainwindow::retranslateUi()
{
    setWindowTitle(tr("历史记录管理器"));
    m_titleLab->setText(tr("历史记录管理器"));
}

void KQ_History_Wmainwindow::initConnections()
{
    connect(m_titlebar, &KQ_Common_WTitleBar::sigShowMin, this, &QWidget::showMinimized);
    // The close request is passed on as a signal; the window does not close itself here, so its
    // owner has to act on sigClose.
    connect(m_titlebar, &KQ_Common_WTitleBar::sigClose, this, &KQ_History_Wmainwindow::sigClose);
    for (QPushButton* b : {m_msgBtn, m_telBtn, m_meetingBtn, m_sysBtn})
        connect(b, &QPushButton::clicked, this, &KQ_History_Wmainwindow::slotChangeWidget);
}

void KQ_History_Wmainwindow::slotChangeWidget()
{
    // sender() is set just while a signal is being delivered. Called directly, the slot matches no
    // button, page stays null and the current page remains.
    const QObject* button = sender();
    QWidget* page = nullptr;
    if (button == m_msgBtn) {
        if (!msgWidget) {
            msgWidget = new KQ_History_WMsgWidget(historyId);
            m_stackwidget->addWidget(msgWidget);
        }
        page = msgWidget;
    } else if (button == m_telBtn) {
        // The pointer doubles as the "already built" mark, so a second click shows the same page
        // with its list and search as they were left.
        if (!telWidget) {
            telWidget = new KQ_History_WTelWidget;
            m_stackwidget->addWidget(telWidget);
        }
        page = telWidget;
    } else if (button == m_meetingBtn) {
        if (!meetingWidget) {
            meetingWidget = new KQ_History_WMeetingWidget;
            m_stackwidget->addWidget(meetingWidget);
        }
        page = meetingWidget;
    } else if (button == m_sysBtn) {
        if (!systemMsgWidget) {
            systemMsgWidget = new KQ_History_WSystemMsgWidget;
            m_stackwidget->addWidget(systemMsgWidget);
        }
        page = systemMsgWidget;
    }
    if (page)
        m_stackwidget->setCurrentWidget(page);
}

void KQ_History_Wmainwindow::showHistoryOf(QString id)
{
    // The existing page is given the new id and not replaced, so the message views it has already
    // built are kept.
    if (msgWidget) {
        m_stackwidget->setCurrentWidget(msgWidget);
        msgWidget->setContact(id);
        return;
    }
    msgWidget = new KQ_History_WMsgWidget(id);
    m_stackwidget->addWidget(msgWidget);
    m_stackwidget->setCurrentWidget(msgWidget);
}
