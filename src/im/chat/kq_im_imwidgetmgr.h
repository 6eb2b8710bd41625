#pragma once

#include "kq_common_widgetmgr.h"
#include "zelq.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

struct IMParam;
class KQ_IM_WFileArrivedNotify;
class KQ_IM_WGroupTextArrivedNotify;
class KQ_IM_WIMWidget;
class KQ_IM_WIMContainer;
class KQ_IM_WIncomeArrived;
class KQ_IM_WSystemMsgWidget;
class KQ_IM_WTextArrivedNotify;

// The registry and factory of the chat subsystem's windows: one chat window per chat key, the
// incoming-call dialogs, the message, file and group toasts and the system-message pop-ups, each
// registered under its key (delete-on-close; it leaves the registry when destroyed), and the one
// system-message window. A named singleton, also registered as "imWidgetMgr", where the main
// window asks it before closing whether anything still runs in a chat. GUI thread only.
//
// With "KQ_IM/merge_imwidget" on (the default) the second chat window draws the first into the
// one chat container ("ImContainer") and later ones join it; off, windows cascade from the newest.
class KQ_IM_IMWidgetMgr : public KQ_Common_WidgetMgr
{
    Q_OBJECT

public:
    explicit KQ_IM_IMWidgetMgr(QObject* parent = nullptr);
    ~KQ_IM_IMWidgetMgr() override;

    static QSharedPointer<KQ_IM_IMWidgetMgr> getInstance();

    // The open chat window of the chat (an empty number), alerted when it is not the active
    // window; null when none is open.
    KQ_IM_WIMWidget* getImWidget(int chatKind, QString id);
    // The chat window of the request, opened (centred, or cascading from the newest) or brought
    // forward; null when no key can be formed.
    KQ_IM_WIMWidget* showImWidget(IMParam* param);
    // The open chat windows in creation order.
    QList<QSharedPointer<KQ_IM_WIMWidget>> imWidgets() const { return m_imWidgets; }
    // The merged-chat container; null after slotCloseAll.
    KQ_IM_WIMContainer* imContainer() const { return m_imContainer.data(); }

    QSharedPointer<KQ_IM_WIncomeArrived> createCallArriveWidget(ZELQ_ULONG callId);
    QSharedPointer<KQ_IM_WTextArrivedNotify> createTextArrivedWidget(QString peer, QString msgId);
    QSharedPointer<KQ_IM_WFileArrivedNotify> createFileArrivedWidget(QString peer, QString msgId);
    QSharedPointer<KQ_IM_WGroupTextArrivedNotify> createGroupArrivedWidget(int chatKind, QString chatId, QString msgId);
    // The pop-up of a system message (a prompt for a group verification); null while the
    // system-message window is open (that window is alerted) and on every failure.
    QSharedPointer<QWidget> createSysMsgArrivedWidget(QString globalMsgId);
    void showSystemMsgWidget();
    KQ_IM_WSystemMsgWidget* systemMsgWidget() const { return m_pSystemMsgWidget; }

signals:
    void sigSplitImWidgetAll();
    void sigSetMergeBtnState();

public slots:
    void slotMergeImWidget(KQ_IM_WIMWidget* window);
    void slotCloseAll() override;
    // The most serious close prompt any chat window needs: 6 (a call) over 7 (a file transfer)
    // over 8 (unsent text); -1 when none does.
    virtual int slotGetImWidgetCloseType();
    void slotCloseSysMsgWidget();

protected slots:
    void slotObjectDestroyed(QObject* obj) override;

private slots:
    // The window turned into another chat: it answers to its new key from now on, and its old
    // key is free (also when the new key is taken, when it stays unregistered, as at creation).
    void slotImWidgetKeyChanged(KQ_IM_WIMWidget* window);

private:
    // Registers the window under the key; false when the key is taken.
    template <class T>
    bool registerWindow(const QString& key, const QSharedPointer<T>& window);

    QList<QSharedPointer<KQ_IM_WIMWidget>> m_imWidgets;
    QSharedPointer<KQ_IM_WIMContainer> m_imContainer;
    KQ_IM_WSystemMsgWidget* m_pSystemMsgWidget = nullptr;
};
