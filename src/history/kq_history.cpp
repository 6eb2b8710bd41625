/*
 * Makes, reuses and lets go of the one history window: slotShowHistory creates it or re-targets
 * it, its sigClose leads back to slotExit, and the QPointer reads null once the window is
 * destroyed.
 */
#include "kq_history.h"

#include "kq_common_instancemgr.h"
#include "kq_history_wmainwindow.h"

KQ_History::KQ_History(QObject* parent)
    : QObject(parent)
{
    // Raised by name from the tabs with these spellings.
    qRegisterMetaType<QSharedPointer<IMParam>>("QSharedPointer<IMParam>");
    qRegisterMetaType<XS_MeetingScheduledConfSP>("XS_MeetingScheduledConfSP");
}

KQ_History::~KQ_History()
{
    // Null when the window is already gone, and deleting null does nothing.
    delete historyWindow.data();
}

QSharedPointer<KQ_History> KQ_History::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_History>();
}

void KQ_History::slotShowHistory(QString id)
{
    if (historyWindow) {
        historyWindow->show();
        historyWindow->showNormal();
        historyWindow->activateWindow();
        historyWindow->showHistoryOf(id);
        return;
    }
    historyWindow = new KQ_History_Wmainwindow(id);
    connect(historyWindow, &KQ_History_Wmainwindow::sigClose, this, &KQ_History::slotExit);
    historyWindow->show();
    historyWindow->activateWindow();
}

void KQ_History::slotExit()
{
    if (!historyWindow)
        return;
    // The window itself is asking: it goes once its signal has returned.
    historyWindow->close();
    historyWindow->deleteLater();
    // Cleared at once, though the window lives on until the deferred delete: a request arriving in
    // between makes a new window instead of reviving the old one.
    historyWindow = nullptr;
}
