/*
 * Links the login result, the tray icon and the one main window. slotLoginFinish is the centre: a
 * non-zero result closes everything and emits sigExit, while zero obtains and wires the window if
 * none is held, places it on a screen and shows it. The pointer behind heldMainFrame() and the
 * m_shown flag are the shared state. Logout resets both, so the next successful login goes through
 * the wiring again.
 */
#include "kq_mainframe.h"

#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetgeometry.h"
#include "kq_common_widgetmgr.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtranicon.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "xs_contact.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMetaObject>
#include <QRect>
#include <QScreen>
#include <QStringList>

namespace {

// The one main window of the process, held while the user is logged in.
QSharedPointer<KQ_MainFrame_WMainFrame>& heldMainFrame()
{
    // Returned by reference, so the slots fill and clear this one pointer.
    static QSharedPointer<KQ_MainFrame_WMainFrame> mainFrame;
    return mainFrame;
}

const QLatin1String kMeetingPrefix("meeting:");

} // namespace

KQ_MainFrame::KQ_MainFrame(QObject* parent)
    : QObject(parent)
{
    m_tranIcon = kqSharedObject(new KQ_MainFrame_wTranIcon(this));
    connect(m_tranIcon.data(), &KQ_MainFrame_wTranIcon::sigExitAction, this, &KQ_MainFrame::slotExitAction);
    connect(m_tranIcon.data(), &KQ_MainFrame_wTranIcon::sigLogout, this, &KQ_MainFrame::slotLogout);
    connect(m_tranIcon.data(), &KQ_MainFrame_wTranIcon::sigShowLogin, this, &KQ_MainFrame::sigShowLogin);
    connect(m_tranIcon.data(), &KQ_MainFrame_wTranIcon::sigShowMainFrame, this, &KQ_MainFrame::slotShowMainFrame);
    // This connection runs the other way, from the controller to the icon.
    connect(this, &KQ_MainFrame::sigForceUpgrade, m_tranIcon.data(), &KQ_MainFrame_wTranIcon::slotForceUpgrade);
    KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("tranIconLogo"), m_tranIcon);
}

KQ_MainFrame::~KQ_MainFrame()
{
    // The window goes with the registries at shutdown, not with the process's statics.
    heldMainFrame().clear();
}

QSharedPointer<KQ_MainFrame> KQ_MainFrame::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_MainFrame>();
}

QSharedPointer<KQ_MainFrame_WMainFrame> KQ_MainFrame::mainFrame()
{
    // The caller gets a copy, which keeps its hold on the window even if a logout clears the held
    // pointer meanwhile.
    return heldMainFrame();
}

KQ_MainFrame_wTranIcon* KQ_MainFrame::tranIcon() const
{
    return m_tranIcon.data();
}

QString KQ_MainFrame::pendingMeeting() const
{
    return m_pendingMeeting;
}

bool KQ_MainFrame::isShown() const
{
    return m_shown;
}

void KQ_MainFrame::slotLoginFinish(int result)
{
    if (result != 0) {
        // The object is known here only as a QObject, so its slot is called by name. The direct
        // connection makes it finish before the widgets below are closed.
        if (const QSharedPointer<QObject> imWidgets = KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("imWidgetMgr")))
            QMetaObject::invokeMethod(imWidgets.data(), "slotCloseAll", Qt::DirectConnection);
        KQ_Common_WidgetMgr::getInstance()->slotCloseAll();
        heldMainFrame().clear();
        emit sigExit();
        return;
    }

    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance())
        state->initConnections();

    // A reference, so that the assignment below fills the held pointer and not a local copy.
    QSharedPointer<KQ_MainFrame_WMainFrame>& window = heldMainFrame();
    // With a window already held only the wiring is skipped; the placing and showing below still
    // run.
    if (!window) {
        window = KQ_MainFrame_WMainFrame::getInstance();
        if (!window)
            return;
        // UniqueConnection prevents a second link if this block meets the same window object
        // again; one exit or logout would then be handled twice.
        connect(window.data(), &KQ_MainFrame_WMainFrame::sigExit, this, &KQ_MainFrame::slotExit, Qt::UniqueConnection);
        connect(window.data(), &KQ_MainFrame_WMainFrame::sigLogout, this, &KQ_MainFrame::slotLogout, Qt::UniqueConnection);
        connect(this, &KQ_MainFrame::sigClearSearchBar, window.data(), &KQ_MainFrame_WMainFrame::sigClearSearchBar,
                Qt::UniqueConnection);
        if (m_tranIcon) {
            m_tranIcon->setPreLoginMenu(false);
            connect(m_tranIcon.data(), &KQ_MainFrame_wTranIcon::sigShowSetting, window.data(), &KQ_MainFrame_WMainFrame::slotShowSetting,
                    Qt::UniqueConnection);
            connect(m_tranIcon.data(), &KQ_MainFrame_wTranIcon::sigMainMenuTrigger, window.data(),
                    &KQ_MainFrame_WMainFrame::slotMainMenuTrigger, Qt::UniqueConnection);
            connect(m_tranIcon.data(), &KQ_MainFrame_wTranIcon::sigShowHistoryMsg, this, &KQ_MainFrame::slotShowHistory,
                    Qt::UniqueConnection);
            if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
                XS_ContactData me;
                contacts->getMyContactData(me);
                m_tranIcon->slotShowToolTips(me.name);
            }
        }
    }

    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance()) {
        setting->applySavedAudioDevices();
        // A default QRect() has right() one less than left(), 0 and -1, which the test below
        // catches. A rectangle one pixel wide has both equal and passes.
        const QRect rect = setting->getMainFrameRect();
        // Nothing stored: the window keeps the position its build gave it.
        if (rect.right() < rect.left() || rect.bottom() < rect.top())
            window->resize(340, 760);
        else
            window->setGeometry(rect);
    } else {
        window->resize(340, 760);
    }
    // The first start's 760 pixels on a lower screen, or a place kept from a larger one, would
    // leave the bottom bar (the main menu) below the screen's edge, out of reach.
    const QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    // No screen contains the window's centre when, for example, the monitor it was last on is
    // gone.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        QRect place = window->geometry();
        // The size is settled first, because the position that fits depends on it. The minimum is
        // applied last and wins over the screen: 340 x 760 on an area of 1366 x 728 becomes 340 x
        // 728, unless the minimum height is larger.
        place.setSize(place.size().boundedTo(area.size()).expandedTo(window->minimumSize()));
        window->setGeometry(movedInside(place, area));
    }

    window->show();
    m_shown = true;
    // Queued, so the link is handled from the event loop after this slot has returned. The call
    // carries its own copy of the string, so slotNewMeeting can clear m_pendingMeeting.
    if (!m_pendingMeeting.isEmpty())
        QMetaObject::invokeMethod(this, "slotNewMeeting", Qt::QueuedConnection, Q_ARG(QString, m_pendingMeeting));
}

void KQ_MainFrame::slotShowDialWidget()
{
    if (const QSharedPointer<KQ_MainFrame_WMainFrame> window = heldMainFrame())
        window->slotShowDialWidget(true);
}

void KQ_MainFrame::slotShowMainFrame()
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> window = heldMainFrame();
    if (!window)
        return;
    window->setFocus(Qt::MouseFocusReason);
    // showNormal() ends the minimised state, and the maximised one too.
    window->showNormal();
    if (!window->isActiveWindow())
        window->activateWindow();
}

void KQ_MainFrame::slotNewMeeting(QString link)
{
    // The comparison minds the case: a link starting with "Meeting:" is dropped here.
    if (!link.startsWith(kMeetingPrefix, Qt::CaseSensitive))
        return;
    // One link is kept: a later one arriving before the window is shown replaces it.
    if (!m_shown) {
        m_pendingMeeting = link;
        return;
    }
    // Keeping empty parts holds the field numbers steady: "meeting:a;;7;x" gives "meeting:a", "",
    // "7", "x", so 7 is still field 2.
    const QStringList parts = link.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    // Cleared before the count is checked, so a link that is too short does not come back at the
    // next login.
    m_pendingMeeting.clear();
    // Fields 2 and 3 are the conference id and the password: a shorter link carries neither.
    if (parts.size() < 4) {
        qDebug() << "meeting link ignored: it has" << parts.size() << "parts, 4 needed";
        return;
    }
    emit sigJoinMeetingFromEmail(parts.at(2), parts.at(3));
}

void KQ_MainFrame::slotShowHistory()
{
    emit sigShowHistory(QString());
}

void KQ_MainFrame::slotBringWindowToTop()
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> window = heldMainFrame();
    if (!window)
        return;
    // Shows a hidden window without changing its minimised or maximised state, unlike showNormal()
    // in slotShowMainFrame.
    window->setVisible(true);
    window->activateWindow();
    window->raise();
}

void KQ_MainFrame::slotLogout()
{
    // Released before sigLogout goes out, so its receivers already find mainFrame() null. With
    // m_shown reset below, a link that arrives from then on waits for the next login.
    heldMainFrame().clear();
    if (m_tranIcon)
        m_tranIcon->slotShowDefaultTips();
    m_shown = false;
    emit sigLogout();
}

void KQ_MainFrame::slotExit()
{
    heldMainFrame().clear();
    emit sigExit();
}

void KQ_MainFrame::slotExitAction()
{
    // With a window held, the exit is left to closeForExit(), and slotExit runs once the window
    // emits its own sigExit. Without one, sigExit goes out directly.
    if (const QSharedPointer<KQ_MainFrame_WMainFrame> window = heldMainFrame()) {
        window->closeForExit();
        return;
    }
    emit sigExit();
}
