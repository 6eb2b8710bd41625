/*
 * Opens, finds, merges and closes the chat windows, and creates the pop-ups for calls, messages
 * and files. Each window is registered with the base class under a text key, by which later calls
 * find it; m_imWidgets additionally holds the chat windows in opening order, whether merged or
 * free. The one container is made with the manager and shown once chats are merged. Destroyed
 * windows come back through slotObjectDestroyed, which takes them out of the list, so a chat
 * opened again gets a new window.
 */
#include "kq_im_imwidgetmgr.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"
#include "kq_im_controlstate.h"
#include "kq_im_makeimwidgetkey.h"
#include "kq_im_wfilearrivednotify.h"
#include "kq_im_wgrouptextarrivednotify.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_wpromptdoublekey.h"
#include "kq_im_wsystemmsgpop.h"
#include "kq_im_wsystemmsgwidget.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_model_uisetting.h"
#include "xs_im.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace {

const char* const Tag = "KQ_IM_LOG";
const char* const SysMsgFunction = "KQ_IM_IMWidgetMgr::createSysMsgArrivedWidget";

QRect defaultScreenGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, a 1024 x 768 one is assumed, so the positions can still be computed.
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// Where a chat window is centred: by the size every chat window opens with.
QPoint centredChatPosition(const QRect& screen)
{
    return QPoint(screen.x() + (screen.width() - KQ_IM_WIMWidget::DefaultWidth) / 2,
                  (screen.height() - KQ_IM_WIMWidget::DefaultHeight) / 2);
}

// The container: the tab list and a chat page.
constexpr int ContainerWidth = 160 + KQ_IM_WIMWidget::DefaultWidth;

// A duration of 0 keeps the alert going until the window becomes active; a window already in use
// is left alone.
void alertWhenInactive(QWidget* window)
{
    if (window->isMinimized() || !window->isActiveWindow())
        QApplication::alert(window, 0);
}

} // namespace

KQ_IM_IMWidgetMgr::KQ_IM_IMWidgetMgr(QObject* parent)
    : KQ_Common_WidgetMgr(parent)
{
    m_imContainer = kqSharedObject(new KQ_IM_WIMContainer(this, nullptr));
    registerWindow(QStringLiteral("ImContainer"), m_imContainer);
    connect(m_imContainer.data(), SIGNAL(destroyed(QObject*)), this, SLOT(slotObjectDestroyed(QObject*)));
}

KQ_IM_IMWidgetMgr::~KQ_IM_IMWidgetMgr()
{
    m_imContainer.clear();
    m_imWidgets.clear();
    // Held by a plain pointer and created without a parent, so nothing else here would delete it.
    // Null is fine.
    delete m_pSystemMsgWidget;
}

QSharedPointer<KQ_IM_IMWidgetMgr> KQ_IM_IMWidgetMgr::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_IM_IMWidgetMgr>();
}

// The cast shares the reference count, so the registry and the typed pointer own the same window.
// The callers here ignore the result.
template <class T>
bool KQ_IM_IMWidgetMgr::registerWindow(const QString& key, const QSharedPointer<T>& window)
{
    return addWidget(key, qSharedPointerCast<QObject>(window));
}

// Finds an open chat and never opens one, but it is more than a lookup: it also alerts the user to
// the chat. Null means that the key is empty or that no chat window has it.
KQ_IM_WIMWidget* KQ_IM_IMWidgetMgr::getImWidget(int chatKind, QString id)
{
    const QString key = makeImWidgetKey(chatKind, id, QString());
    if (key.isEmpty())
        return nullptr;
    auto* window = qobject_cast<KQ_IM_WIMWidget*>(getWidget(key).data());
    if (!window)
        return nullptr;
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Only with at least two chats in the container is there another page that could hide this
    // one, so only then is the chat marked in the tab list.
    if (setting && setting->getMergeImWidget() && m_imContainer && m_imContainer->chatCount() > 1) {
        alertWhenInactive(m_imContainer.data());
        m_imContainer->markChatUnread(window);
    }
    alertWhenInactive(window);
    return window;
}

// Has three outcomes: a merged chat is brought up inside the container, a free one is raised by
// itself, and an unknown one gets a new window, merged or free. Null comes back only for a null
// param or an empty key.
KQ_IM_WIMWidget* KQ_IM_IMWidgetMgr::showImWidget(IMParam* param)
{
    if (!param)
        return nullptr;
    const QString key = makeImWidgetKey(param->chatKind, param->id, param->number);
    if (key.isEmpty())
        return nullptr;
    const QRect screen = defaultScreenGeometry();

    if (auto* window = qobject_cast<KQ_IM_WIMWidget*>(getWidget(key).data())) {
        // A merged chat is a page of the container, so the container is what gets restored, shown
        // and raised, after the page has been selected.
        if (window->getControlState()->merged && m_imContainer) {
            KQ_IM_WIMContainer* container = m_imContainer.data();
            container->setCurrentChatWindow(window);
            if (container->isMinimized()) {
                container->showNormal();
            } else if (container->isMaximized()) {
                container->show();
            } else if (container->isHidden()) {
                // Only a hidden container is centred, by its current size, which the user may have
                // changed; a visible one stays where it is.
                container->show();
                container->move(screen.x() + (screen.width() - container->width()) / 2, (screen.height() - container->height()) / 2);
            } else {
                container->show();
            }
            window->setFocus(Qt::OtherFocusReason);
            if (!container->isActiveWindow())
                container->activateWindow();
            container->raise();
            return window;
        }
        if (window->isMinimized()) {
            window->showNormal();
        } else if (window->isMaximized()) {
            window->show();
        } else if (window->isHidden()) {
            // As with the container, only a hidden window is moved; one already on screen keeps
            // its place.
            window->show();
            window->move(centredChatPosition(screen));
        } else {
            qDebug() << "normal";
        }
        if (!window->isActiveWindow())
            window->activateWindow();
        window->raise();
        return window;
    }

    // Counted before the new window is appended, so 0 means that this is the first chat and open -
    // 1 is the index of the newest earlier one.
    const int open = m_imWidgets.size();
    const QSharedPointer<KQ_IM_WIMWidget> window = kqSharedObject(new KQ_IM_WIMWidget(param, nullptr));
    m_imWidgets.append(window);
    // Registered under the window's own key; slotImWidgetKeyChanged follows when that key changes.
    registerWindow(window->widgetKey(), window);
    // Also when its key was taken: the window must leave the list when it goes.
    connect(window.data(), SIGNAL(destroyed(QObject*)), this, SLOT(slotObjectDestroyed(QObject*)), Qt::UniqueConnection);
    connect(window.data(), &KQ_IM_WIMWidget::sigMergeImWidget, this, &KQ_IM_IMWidgetMgr::slotMergeImWidget);
    connect(window.data(), &KQ_IM_WIMWidget::sigWidgetKeyChanged, this, &KQ_IM_IMWidgetMgr::slotImWidgetKeyChanged);

    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Merging needs an earlier chat to merge with. Without a settings model it counts as switched
    // on.
    if (open >= 1 && m_imContainer && (!setting || setting->getMergeImWidget())) {
        KQ_IM_WIMContainer* container = m_imContainer.data();
        bool placed = false;
        // An empty container takes the oldest chat as well as the new one, so it does not open
        // with a single page. With three free chats open, the other two stay free.
        if (open == 1 || container->chatCount() == 0) {
            // The second chat draws the first into the container, 160 px to its left.
            KQ_IM_WIMWidget* oldest = m_imWidgets.first().data();
            // Read before addChatWindow, because pos() is relative to the parent and would no
            // longer be the screen position once the window sits in the container.
            const QPoint at = oldest->pos();
            container->addChatWindow(oldest);
            // A container the user maximised keeps its size.
            if (!container->isMaximisedByUser())
                container->resize(ContainerWidth, KQ_IM_WIMWidget::DefaultHeight);
            // The chat page stays where the window was, with the tab list to its left: x = 500
            // gives 340. If that would reach 0 or less, as with x = 160, the container starts at
            // 10.
            container->move(at.x() - 160 <= 0 ? 10 : at.x() - 160, at.y());
            placed = true;
        }
        container->addChatWindow(window.data());
        if (container->isMinimized()) {
            container->showNormal();
        } else if (!container->isMaximisedByUser() && container->isHidden()) {
            // A container just placed beside the first chat must not be centred afterwards; one
            // that was hidden with chats in it is.
            if (!placed)
                container->move(centredChatPosition(screen));
            container->show();
        } else {
            container->show();
        }
        window->setFocus(Qt::OtherFocusReason);
        if (!container->isActiveWindow())
            container->activateWindow();
        return window.data();
    }
    if (open == 0) {
        window->move(centredChatPosition(screen));
        window->show();
        window->setFocus(Qt::OtherFocusReason);
    } else {
        // The window before the new one in the list: with two open it is index 1, the new one
        // being index 2. The new window is placed from its position.
        const QSharedPointer<KQ_IM_WIMWidget> newest = m_imWidgets.at(open - 1);
        moveToPoint(window.data(), newest->x(), newest->y());
        window->show();
    }
    if (!window->isActiveWindow())
        window->activateWindow();
    return window.data();
}

// What the merge button does depends on the state, tested in this order: a merged chat splits up
// the whole container, a lone window flips the setting, a container with chats takes this window
// in, and otherwise all open chats are gathered.
void KQ_IM_IMWidgetMgr::slotMergeImWidget(KQ_IM_WIMWidget* window)
{
    if (!window)
        return;
    // Tested before the window count, so a lone chat still in the container is split out instead
    // of flipping the setting.
    if (window->getControlState()->merged) {
        if (m_imContainer)
            m_imContainer->slotSplitImWidgetAll();
        return;
    }
    // The merge button of the only chat window turns merging on or off for the next windows.
    if (m_imWidgets.size() == 1) {
        if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
            setting->setMergeImWidget(!setting->getMergeImWidget());
        return;
    }
    if (!m_imContainer)
        return;
    KQ_IM_WIMContainer* container = m_imContainer.data();
    // Only this window joins; other free chats stay as they are.
    if (container->chatCount() > 0) {
        container->addChatWindow(window);
        container->setCurrentChatWindow(window);
        return;
    }
    // Opening order becomes the order in which the chats are added.
    for (const QSharedPointer<KQ_IM_WIMWidget>& each : std::as_const(m_imWidgets))
        container->addChatWindow(each.data());
    if (!container->isMaximisedByUser())
        container->resize(ContainerWidth, KQ_IM_WIMWidget::DefaultHeight);
    container->move(centredChatPosition(defaultScreenGeometry()));
    container->show();
}

void KQ_IM_IMWidgetMgr::slotCloseAll()
{
    // Cut off before the references go, so that windows destroyed from here on do not call
    // slotObjectDestroyed and change the list while it is being cleared.
    for (const QSharedPointer<KQ_IM_WIMWidget>& window : std::as_const(m_imWidgets))
        disconnect(window.data(), nullptr, this, nullptr);
    m_imWidgets.clear();
    if (m_imContainer) {
        disconnect(m_imContainer.data(), nullptr, this, nullptr);
        // From here on m_imContainer is null, which is why the other methods test it before use.
        m_imContainer.clear();
    }
    KQ_Common_WidgetMgr::slotCloseAll();
}

// Reduces the prompt types of all chats to one by rank: 6 before 7 before 8, and -1 if none of
// these occurs. Types 8, 7, 8 give 7, while a 6 ends the search at once.
int KQ_IM_IMWidgetMgr::slotGetImWidgetCloseType()
{
    int result = -1;
    for (const QSharedPointer<KQ_IM_WIMWidget>& window : std::as_const(m_imWidgets)) {
        const int type = window->closePromptType();
        if (type == 6)
            return 6;
        if (type == 7)
            result = 7;
        else if (type == 8 && result == -1)
            result = 8;
    }
    return result;
}

// Runs from the QObject destructor, when the derived parts of obj are already gone. So obj is only
// compared by address, and a qobject_cast to the window's class would fail.
void KQ_IM_IMWidgetMgr::slotObjectDestroyed(QObject* obj)
{
    if (!obj)
        return;
    if (m_imContainer && static_cast<QObject*>(m_imContainer.data()) == obj)
        m_imContainer.clear();
    for (int i = 0; i < m_imWidgets.size(); ++i) {
        if (static_cast<QObject*>(m_imWidgets.at(i).data()) == obj) {
            // Qt has destroyed the window: the shared pointer's deleter knows and does nothing.
            m_imWidgets.removeAt(i);
            break;
        }
    }
    // The base class is told for every object, since pop-ups are registered there without being in
    // m_imWidgets.
    KQ_Common_WidgetMgr::slotObjectDestroyed(obj);
}

void KQ_IM_IMWidgetMgr::slotImWidgetKeyChanged(KQ_IM_WIMWidget* window)
{
    // Without the new key, showImWidget would not find this chat and would open a second window
    // for it.
    if (window)
        renameObject(window, window->widgetKey());
}

void KQ_IM_IMWidgetMgr::slotCloseSysMsgWidget()
{
    if (!m_pSystemMsgWidget)
        return;
    KQ_IM_WSystemMsgWidget* window = m_pSystemMsgWidget;
    // Cleared before close(), so that a sigClose emitted while closing finds null and returns.
    m_pSystemMsgWidget = nullptr;
    window->close();
    // This slot can run from the window's own signal, so deletion waits for the event loop.
    window->deleteLater();
}

void KQ_IM_IMWidgetMgr::showSystemMsgWidget()
{
    // One window is reused until it is closed; showNormal also brings it back when minimised.
    if (!m_pSystemMsgWidget) {
        m_pSystemMsgWidget = new KQ_IM_WSystemMsgWidget(nullptr);
        connect(m_pSystemMsgWidget, &KQ_IM_WSystemMsgWidget::sigClose, this, &KQ_IM_IMWidgetMgr::slotCloseSysMsgWidget);
    }
    m_pSystemMsgWidget->showNormal();
}

QSharedPointer<KQ_IM_WIncomeArrived> KQ_IM_IMWidgetMgr::createCallArriveWidget(ZELQ_ULONG callId)
{
    const QSharedPointer<KQ_IM_WIncomeArrived> dialog = kqSharedObject(new KQ_IM_WIncomeArrived(callId, nullptr));
    registerWindow(QStringLiteral("CallArrive-") + QString::number(callId), dialog);
    return dialog;
}

QSharedPointer<KQ_IM_WTextArrivedNotify> KQ_IM_IMWidgetMgr::createTextArrivedWidget(QString peer, QString msgId)
{
    const QSharedPointer<KQ_IM_WTextArrivedNotify> toast = kqSharedObject(new KQ_IM_WTextArrivedNotify(peer, msgId, nullptr));
    // The key names the peer alone, not the message, unlike the file notice's key.
    registerWindow(QStringLiteral("TextArrivedNotify-") + peer, toast);
    return toast;
}

QSharedPointer<KQ_IM_WFileArrivedNotify> KQ_IM_IMWidgetMgr::createFileArrivedWidget(QString peer, QString msgId)
{
    const QString key = QStringLiteral("FileArrivedNotify-") + peer + msgId;
    // A repeated call for the same file message returns the notice already open. Peer 1001 and
    // message a5 give FileArrivedNotify-1001a5.
    if (const auto open = qSharedPointerObjectCast<KQ_IM_WFileArrivedNotify>(getWidget(key)))
        return open;
    const QSharedPointer<KQ_IM_WFileArrivedNotify> notice = kqSharedObject(new KQ_IM_WFileArrivedNotify(peer, msgId, nullptr));
    registerWindow(key, notice);
    return notice;
}

QSharedPointer<KQ_IM_WGroupTextArrivedNotify> KQ_IM_IMWidgetMgr::createGroupArrivedWidget(int chatKind, QString chatId,
                                                                                         QString msgId)
{
    const QSharedPointer<KQ_IM_WGroupTextArrivedNotify> toast =
        kqSharedObject(new KQ_IM_WGroupTextArrivedNotify(chatKind, chatId, msgId, nullptr));
    registerWindow(QStringLiteral("GroupArrivedNotify-") + chatId, toast);
    return toast;
}

// Returns null whenever no pop-up is due, so callers must test the result. That covers an open
// system message window, a missing service, chat or message, and a message of another type.
QSharedPointer<QWidget> KQ_IM_IMWidgetMgr::createSysMsgArrivedWidget(QString globalMsgId)
{
    const QByteArray id = globalMsgId.toLocal8Bit();
    ZELQ_LogInfoStr(Tag, "%s createSysMsgArrivedWidget enter,strGlobalMsgId is :%s.", SysMsgFunction, id.constData());
    if (m_pSystemMsgWidget) {
        ZELQ_LogInfoStr(Tag, "%s m_pSystemMsgWidget is not null.", SysMsgFunction);
        // The open window takes the place of a pop-up, so it only asks for attention.
        QApplication::alert(m_pSystemMsgWidget, 0);
        return QSharedPointer<QWidget>();
    }
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im) {
        ZELQ_LogErrStr(Tag, "%s imservicesp is null.", SysMsgFunction);
        return QSharedPointer<QWidget>();
    }
    const XS_ImUnifiedChatSP chat = im->getSystemChat();
    if (!chat) {
        ZELQ_LogErrStr(Tag, "%s imchatsp is null.", SysMsgFunction);
        return QSharedPointer<QWidget>();
    }
    const XS_ImMessageSP message = chat->getMsg(globalMsgId);
    if (!message) {
        ZELQ_LogErrStr(Tag, "%s immsgsp is null.", SysMsgFunction);
        return QSharedPointer<QWidget>();
    }
    const int type = message->getMsgType();
    ZELQ_LogInfoStr(Tag, "%s getMsgType,MsgType is :%d.", SysMsgFunction, type);
    if (type != EN_IM_MSG_SYSTEM)
        return QSharedPointer<QWidget>();
    // The type value alone does not guarantee the class, so the cast is tested too.
    const XS_ImSystemSP system = qSharedPointerObjectCast<XS_ImSystem>(message);
    if (!system) {
        ZELQ_LogErrStr(Tag, "%s sysMsgSp is null.", SysMsgFunction);
        return QSharedPointer<QWidget>();
    }
    const int systemType = system->getSystemInfo().iSystemType;
    ZELQ_LogInfoStr(Tag, "%s iSystemType,iSystemType is :%d.", SysMsgFunction, systemType);
    const QString key = QStringLiteral("SysMsgArrive-") + globalMsgId;
    QSharedPointer<QWidget> widget;
    // The explicit QWidget type lets both kinds of pop-up share one pointer type, for registering
    // and returning alike.
    if (systemType == EN_SYSTEM_MSG_GROUP)
        widget = kqSharedObject<QWidget>(new KQ_IM_WPromptDoubleKey(globalMsgId, nullptr));
    else
        widget = kqSharedObject<QWidget>(new KQ_IM_WSystemMsgPop(globalMsgId, nullptr));
    registerWindow(key, widget);
    return widget;
}
