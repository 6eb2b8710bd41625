/*
 * Gathers several chat windows into one frameless window, with a list of entries on the left and a
 * stack of pages on the right. Entry and page are matched by index alone, so whatever adds or
 * removes one must do the same to the other. The chat windows are borrowed: they become pages in
 * addChatWindow and leave through freeWindow as windows of their own. A single remaining chat is
 * not kept here but split off, after which the empty container hides. Maximising is done by hand
 * with saved geometry, and the pages are told so that their titles match.
 */
#include "kq_im_wimcontainer.h"

#include "dragiteminfo.h"
#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_im_controlstate.h"
#include "kq_im_draplistwidget.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wexitprompt.h"
#include "kq_im_wimwidget.h"
#include "kq_model_uisetting.h"
#include "xs_group.h"
#include "xs_im.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

KQ_IM_WIMContainer::KQ_IM_WIMContainer(KQ_IM_IMWidgetMgr* widgetMgr, QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_widgetMgr(widgetMgr)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("KQ_IM_WIMContainer"));
    m_containerLayout = new QHBoxLayout(this);
    m_listLayout = new QVBoxLayout;
    m_chatList = new KQ_IM_DrapListWidget(this);
    m_showImWidgets = new QStackedWidget(this);
    m_showImWidgets->setObjectName(QStringLiteral("m_showImWidgets"));
    m_btnLine = new QPushButton(this);
    m_btnLine->setObjectName(QStringLiteral("m_btnLine"));
    m_listLayout->addWidget(m_chatList);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    m_containerLayout->addLayout(m_listLayout);
    // The stretch gives extra width to the chat page and not to the list.
    m_containerLayout->addWidget(m_showImWidgets, 1);
    m_containerLayout->setContentsMargins(20, 20, 20, 20);
    m_containerLayout->setSpacing(0);
    m_containerLayout->setAlignment(Qt::AlignCenter);
    m_showImWidgets->setCurrentIndex(0);
    m_btnLine->setFocusPolicy(Qt::NoFocus);
    // The line is in no layout and is placed by hand, 160 pixels into the content: 20 of margin +
    // 160 = 180. Maximised there is no margin, so slotMaxWidget puts it at 160.
    m_btnLine->move(180, 20);

    // Whether a single click activates an item depends on the platform's style, so the click is
    // connected as well.
    connect(m_chatList, &QListWidget::itemActivated, this, &KQ_IM_WIMContainer::slotItemActivated);
    connect(m_chatList, &QListWidget::itemClicked, this, &KQ_IM_WIMContainer::slotItemActivated);
    connect(m_chatList, &KQ_IM_DrapListWidget::sigSplitIMWidgets, this, &KQ_IM_WIMContainer::slotSplitIMWidgets);
    connect(m_chatList, &KQ_IM_DrapListWidget::sigSetCurIMWidget, this, &KQ_IM_WIMContainer::slotSetCurIMWidget);
    connect(m_chatList, &KQ_IM_DrapListWidget::sigCloseListItem, this, &KQ_IM_WIMContainer::slotCloseListItem);

    hide();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wimcontainer.qss")));
    setWindowTitle(tr("IM聚合"));
    setResizableByMouseDrag(true);
}

KQ_IM_WIMContainer::~KQ_IM_WIMContainer()
{
    // The pages belong to the registry's list: they leave as free windows, never with the container.
    while (KQ_IM_WIMWidget* w = pageWindow(0)) {
        detachPage(w);
        // QStackedWidget::removeWidget leaves the stack as the window's parent, so without this
        // the window would be deleted along with the stack.
        w->setParent(nullptr);
    }
}

// Gives null for an index outside the stack, -1 included; the loops over page 0 end on that, and
// callers use it as their range check.
KQ_IM_WIMWidget* KQ_IM_WIMContainer::pageWindow(int index) const
{
    return qobject_cast<KQ_IM_WIMWidget*>(m_showImWidgets->widget(index));
}

int KQ_IM_WIMContainer::chatCount() const
{
    return m_chatList ? m_chatList->count() : 0;
}

// A signal connected here must also be cut in detachPage, or a window that has left would still
// steer the container, and one merged again would call its slot twice.
void KQ_IM_WIMContainer::connectPage(KQ_IM_WIMWidget* w)
{
    connect(w, &KQ_IM_WIMWidget::sigImClose, this, &KQ_IM_WIMContainer::slotCloseWidget);
    connect(w, &KQ_IM_WIMWidget::sigExitMultiChat, this, &KQ_IM_WIMContainer::slotExitMultiChat);
    connect(w, &KQ_IM_WIMWidget::sigMultiImClose, this, &KQ_IM_WIMContainer::slotMultiImCloseWidget);
    connect(w, &KQ_IM_WIMWidget::sigModeChange, this, &KQ_IM_WIMContainer::slotModeChange);
    connect(w, &KQ_IM_WIMWidget::sigImContainerMove, this, &KQ_IM_WIMContainer::slotMove);
    connect(w, &KQ_IM_WIMWidget::sigImNoraml, this, &KQ_IM_WIMContainer::slotNoramlWidget);
    connect(w, &KQ_IM_WIMWidget::sigImMax, this, &KQ_IM_WIMContainer::slotMaxWidget);
    connect(w, &KQ_IM_WIMWidget::sigImMin, this, &KQ_IM_WIMContainer::slotMinWidget);
}

// With a null receiver each disconnect cuts the signal from every receiver, not just from this
// container.
void KQ_IM_WIMContainer::detachPage(KQ_IM_WIMWidget* w)
{
    disconnect(w, &KQ_IM_WIMWidget::sigImClose, nullptr, nullptr);
    disconnect(w, &KQ_IM_WIMWidget::sigExitMultiChat, nullptr, nullptr);
    disconnect(w, &KQ_IM_WIMWidget::sigMultiImClose, nullptr, nullptr);
    disconnect(w, &KQ_IM_WIMWidget::sigModeChange, nullptr, nullptr);
    disconnect(w, &KQ_IM_WIMWidget::sigImContainerMove, nullptr, nullptr);
    disconnect(w, &KQ_IM_WIMWidget::sigImNoraml, nullptr, nullptr);
    disconnect(w, &KQ_IM_WIMWidget::sigImMax, nullptr, nullptr);
    disconnect(w, &KQ_IM_WIMWidget::sigImMin, nullptr, nullptr);
    m_showImWidgets->removeWidget(w);
}

// Takes over the window as the last page and makes it current. The caller must see to it that the
// window is not merged yet; addChatWindowByKey checks this.
void KQ_IM_WIMContainer::addChatWindow(KQ_IM_WIMWidget* w)
{
    if (!w)
        return;
    w->setMerged(true);
    const int page = m_showImWidgets->addWidget(w);
    m_showImWidgets->setCurrentIndex(page);
    connectPage(w);
    const QSharedPointer<KQ_IM_ControlState> state = w->getControlState();
    dragItemInfo info;
    info.pageIndex = page;
    info.avatarPath = QStringLiteral(":/image/im/a-pi-avanta.png");
    info.chatKind = state->chatKind;
    if (state->chatKind == EN_CHAT_KIND_SINGLE) {
        // The id goes before the number: with an id of 8001 the entry shows 8001 and fills
        // serviceNum, while an empty id shows the number and fills peerNumber instead.
        if (!state->id.isEmpty()) {
            info.displayName = state->id;
            info.serviceNum = state->id;
        } else {
            info.displayName = state->number;
            info.peerNumber = state->number;
        }
    } else if (state->chatKind == EN_CHAT_KIND_MULTI) {
        // The subject the user gave the chat; one the service cannot name is a temporary group.
        info.displayName = tr("临时群组");
        if (const XS_ImServiceSP im = XS_ImFactory::getService()) {
            if (const XS_ImUnifiedChatSP chat = im->getUnifiedChat(state->id); chat && !chat->getName().isEmpty())
                info.displayName = chat->getName();
        }
        info.serviceNum = state->id;
    } else {
        // A group that cannot be read still gets its entry, named by its id, so that pages and
        // entries stay in step.
        info.displayName = state->id;
        if (const XS_GroupServiceSP groups = XS_GroupFactory::getService()) {
            if (const XS_GroupSP group = groups->getGroup(state->id))
                info.displayName = group->getInfo().name;
        }
    }
    // The entry goes to the end, just as the page did: with three chats in place, the new one is
    // page 3 and row 3.
    m_chatList->insertChatItem(m_chatList->count(), info);
    w->setFocus(Qt::OtherFocusReason);
    // The page did not see the container being maximised, so its title has to be told now.
    if (isMaximisedByUser())
        w->setTitleNormalState(false);
}

// An unknown key, a widget that is not a chat window and a window already merged are passed over,
// so no chat gets a second entry.
void KQ_IM_WIMContainer::addChatWindowByKey(QString key)
{
    if (!m_widgetMgr)
        return;
    if (auto* w = qobject_cast<KQ_IM_WIMWidget*>(m_widgetMgr->getWidget(key).data())) {
        if (!w->getControlState()->merged)
            addChatWindow(w);
    }
}

// Only the visible page's title is brought up to date, which is why the slots that switch pages
// call this after the switch.
void KQ_IM_WIMContainer::showCurrentTitle()
{
    if (KQ_IM_WIMWidget* w = qobject_cast<KQ_IM_WIMWidget*>(m_showImWidgets->currentWidget()))
        w->setTitleNormalState(!isMaximisedByUser());
}

void KQ_IM_WIMContainer::setCurrentChatWindow(KQ_IM_WIMWidget* w)
{
    if (!w)
        return;
    m_showImWidgets->setCurrentWidget(w);
    m_chatList->setCurrentChatIndex(m_showImWidgets->currentIndex());
    w->setTitleNormalState(!isMaximisedByUser());
    w->setFocus(Qt::OtherFocusReason);
}

// The current page is not marked, and a window that is no page here gives index -1 and is ignored.
void KQ_IM_WIMContainer::markChatUnread(KQ_IM_WIMWidget* w)
{
    const int page = m_showImWidgets->indexOf(w);
    if (page >= 0 && page != m_showImWidgets->currentIndex())
        m_chatList->showUnreadItem(page);
}

// The top left corner moved right by the list's width: a container at (100, 50) with a list 160
// wide gives (260, 50), where the page begins if margins are left aside.
QPoint KQ_IM_WIMContainer::splitPoint() const
{
    return mapToGlobal(QPoint(0, 0)) + QPoint(m_chatList->width(), 0);
}

// Clearing the parent makes the window top-level and hides it, so the caller has to show or close
// it. The list is not touched: the caller must also remove the entry at the page's old index.
void KQ_IM_WIMContainer::freeWindow(KQ_IM_WIMWidget* w)
{
    detachPage(w);
    w->setParent(nullptr);
    w->setTitleNormalState(true);
    w->setMerged(false);
}

// To be called once both the page and its entry are gone. No chat left hides the container, one is
// split off, and two or more stay merged.
void KQ_IM_WIMContainer::afterChatLeft()
{
    showCurrentTitle();
    const int pages = m_showImWidgets->count();
    if (pages == 0)
        hide();
    else if (pages == 1)
        slotSplitIMWidgets(0, splitPoint());
}

void KQ_IM_WIMContainer::slotSplitIMWidgets(int pageIndex, QPoint pos)
{
    // Worked out before anything is removed, so the last chat, if it is split off too, appears
    // where the pages were.
    const QPoint splitAt = splitPoint();
    m_chatList->removeChatItem(pageIndex);
    if (KQ_IM_WIMWidget* w = pageWindow(pageIndex)) {
        freeWindow(w);
        w->move(pos);
        // A page of a maximised container has grown with it, so the free window gets the split
        // size. This must come before slotNoramlWidget below ends the maximised state.
        if (isMaximisedByUser())
            w->resize(SplitWidth, SplitHeight);
        w->show();
        w->setFocus(Qt::OtherFocusReason);
    }
    const int pages = m_showImWidgets->count();
    if (pages == 0) {
        hide();
        slotNoramlWidget();
    } else if (pages == 1) {
        // Splitting one of two chats leaves a lone one, which follows by this call; that call
        // finds no pages left, hides the container and restores its size. With three chats, two
        // remain and nothing more happens.
        slotSplitIMWidgets(0, splitAt);
    }
}

// The entries are cleared in one go, then page 0 is freed until none is left, as the later pages
// move down each time.
void KQ_IM_WIMContainer::slotSplitImWidgetAll()
{
    m_chatList->clearItems();
    int x = 0;
    int y = 0;
    while (KQ_IM_WIMWidget* w = pageWindow(0)) {
        freeWindow(w);
        moveToPoint(w, x, y);
        // The position the window really got is the start for the next one, so each is placed from
        // the one before.
        x = w->x();
        y = w->y();
        w->show();
        w->setFocus(Qt::OtherFocusReason);
    }
    hide();
    slotNoramlWidget();
}

void KQ_IM_WIMContainer::slotCloseWidgets()
{
    int page = 0;
    // The index moves on only past a window that refuses to close, because freeing a page shifts
    // the rest down. With A, B and C, where B refuses: A goes at 0, B is then page 0 and stays, C
    // goes at 1, and B alone is split off.
    while (KQ_IM_WIMWidget* w = pageWindow(page)) {
        if (!w->confirmClose()) {
            ++page;
            continue;
        }
        freeWindow(w);
        w->close();
        m_chatList->removeChatItem(page);
    }
    const int pages = m_showImWidgets->count();
    if (pages == 0)
        hide();
    else if (pages == 1)
        slotSplitImWidgetAll();
    // Does nothing unless the container is maximised, so running it again after
    // slotSplitImWidgetAll does no harm.
    slotNoramlWidget();
}

// Whether one chat or all of them close comes from the prompt if it is switched on, otherwise from
// the stored choice; without a settings object only the current chat closes.
void KQ_IM_WIMContainer::slotCloseWidget()
{
    bool closeAll = false;
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (setting && setting->getMergePromptShow()) {
        auto* prompt = new KQ_Im_WExitPrompt(nullptr);
        const int answer = prompt->exec();
        // Read before the prompt is deleted, and used only if the answer is not 0; an answer of 0
        // closes nothing.
        closeAll = prompt->closeAllChecked();
        delete prompt;
        if (answer == 0)
            return;
    } else {
        closeAll = setting && setting->getMergeCloseAllWidget();
    }
    if (closeAll)
        slotCloseWidgets();
    else
        closeCurrentChat();
}

void KQ_IM_WIMContainer::closeCurrentChat()
{
    // The index is kept from before the removal, since the stack picks another current page once
    // this one is gone, and the entry must go from the old row.
    const int page = m_showImWidgets->currentIndex();
    KQ_IM_WIMWidget* w = pageWindow(page);
    if (!w || !w->confirmClose())
        return;
    freeWindow(w);
    w->close();
    m_chatList->removeChatItem(page);
    afterChatLeft();
}

void KQ_IM_WIMContainer::slotExitMultiChat()
{
    closeCurrentChat();
}

// Closes the chat of the given entry, which need not be the current one; a refusal leaves both the
// page and its entry in place.
void KQ_IM_WIMContainer::slotCloseListItem(int pageIndex)
{
    if (KQ_IM_WIMWidget* w = pageWindow(pageIndex)) {
        if (!w->confirmClose())
            return;
        m_chatList->removeChatItem(pageIndex);
        freeWindow(w);
        w->close();
    }
    afterChatLeft();
}

// Closes the window that sent the signal without calling confirmClose first. A window that is no
// page here is ignored.
void KQ_IM_WIMContainer::slotMultiImCloseWidget(KQ_IM_WIMWidget* window)
{
    const int page = m_showImWidgets->indexOf(window);
    if (page < 0)
        return;
    freeWindow(window);
    window->close();
    m_chatList->removeChatItem(page);
    afterChatLeft();
}

void KQ_IM_WIMContainer::slotModeChange(KQ_IM_WIMWidget* window)
{
    const int page = m_showImWidgets->indexOf(window);
    if (page >= 0)
        m_chatList->showTemporaryGroupItem(page);
}

// The index comes from the list, so it is checked against the stack before use.
void KQ_IM_WIMContainer::slotSetCurIMWidget(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= m_showImWidgets->count())
        return;
    m_showImWidgets->setCurrentIndex(pageIndex);
    showCurrentTitle();
    if (QWidget* w = m_showImWidgets->currentWidget())
        w->setFocus(Qt::OtherFocusReason);
}

void KQ_IM_WIMContainer::slotItemActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    // The page comes from the list's current item; the argument is only tested for null. The range
    // check also makes sure that currentWidget() below is not null.
    const int page = m_chatList->activateCurrentItem();
    if (page < 0 || page >= m_showImWidgets->count())
        return;
    m_showImWidgets->setCurrentIndex(page);
    showCurrentTitle();
    m_showImWidgets->currentWidget()->setFocus(Qt::OtherFocusReason);
}

// The argument is a distance, not a position: a window at (100, 50) moved by (5, -3) lands at
// (105, 47).
void KQ_IM_WIMContainer::slotMove(QPoint moveDistance)
{
    move(mapToGlobal(QPoint(0, 0)) + moveDistance);
}

void KQ_IM_WIMContainer::slotMaxWidget()
{
    // Position and size must be saved before the changes below, as slotNoramlWidget restores them
    // from here.
    m_normalPos = pos();
    m_normalSize = size();
    m_containerLayout->setContentsMargins(0, 0, 0, 0);
    QScreen* screen = QGuiApplication::primaryScreen();
    // The available area leaves out the task bar, which therefore stays visible; without a screen
    // 1024 by 768 is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(available.size());
    move(available.topLeft());
    m_btnLine->resize(1, available.height());
    m_btnLine->move(160, 0);
}

void KQ_IM_WIMContainer::slotNoramlWidget()
{
    // Several slots call this without knowing the state; without the check a container that is not
    // maximised would be resized to a saved size that is empty.
    if (!isMaximisedByUser())
        return;
    // The shadow margins first: the resize cuts the window to what lies inside them, which
    // leaves the translucent margins out of the window where no compositor draws them.
    m_containerLayout->setContentsMargins(20, 20, 20, 20);
    resize(m_normalSize);
    move(m_normalPos);
    m_normalPos = QPoint(0, 0);
    m_normalSize = QSize(0, 0);
    maskShadowMargin(this);
    m_btnLine->move(180, 20);
}

void KQ_IM_WIMContainer::slotMinWidget()
{
    showMinimized();
}

void KQ_IM_WIMContainer::resizeEvent(QResizeEvent* event)
{
    // The 40 are the top and bottom margins of 20 each: a window 640 high gets a line of 600,
    // starting at y = 20.
    m_btnLine->resize(1, height() - 40);
    KQ_Common_QssWindow::resizeEvent(event);
}

void KQ_IM_WIMContainer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        update();
        // repaint() draws at once instead of waiting for the event loop, so the new state does not
        // show old content.
        repaint();
        setFocus(Qt::OtherFocusReason);
    }
    KQ_Common_QssWindow::changeEvent(event);
}
