#pragma once

#include "imparam.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_listmodel.h"
#include "kq_im_controlstate.h"
#include "kq_im_controlstateholder.h"
#include "xs_im.h"

#include <QSharedPointer>
#include <QWidget>

class KQ_Common_FaceExpressDictionary;

// A window of the class name the state lookup asks for, as the chat module's window is.
class KQ_IM_WIMWidget : public QWidget, public KQ_IM_ControlStateHolder
{
    Q_OBJECT
public:
    QSharedPointer<KQ_IM_ControlState> state{new KQ_IM_ControlState};
    QSharedPointer<KQ_IM_ControlState> getControlState() const override { return state; }
};

// A text or IP-SMS message as the IM service would hold it.
class KqFakeText : public XS_ImText
{
    Q_OBJECT
public:
    XS_ImTextInfo info;
    int reads = 0;
    XS_ImTextInfo getTextInfo() override { return info; }
    QString getMsgId() override { return info.stCommonInfo.msgId; }
    int getMsgType() override { return EN_IM_MSG_TEXT; }
    int isSend() override { return info.stCommonInfo.bSend; }
    int isRead() override { return info.stCommonInfo.bRead; }
    void setRead() override { ++reads; }
    QString getSender() override { return info.stCommonInfo.senderAccount; }
    void resend() override {}
};

class KqFakeSms : public XS_ImIpSMS
{
    Q_OBJECT
public:
    XS_ImTextInfo info;
    int reads = 0;
    XS_ImTextInfo getSmsInfo() override { return info; }
    QString getMsgId() override { return info.stCommonInfo.msgId; }
    int getMsgType() override { return EN_IM_MSG_IPSMS; }
    int isSend() override { return info.stCommonInfo.bSend; }
    int isRead() override { return info.stCommonInfo.bRead; }
    void setRead() override { ++reads; }
    QString getSender() override { return info.stCommonInfo.senderAccount; }
    void resend() override {}
};

// A list model whose rows the test adds (the views are told).
class KqRowModel : public KQ_Common_ListModel
{
    Q_OBJECT
public:
    using KQ_Common_ListModel::KQ_Common_ListModel;
    void add(const QSharedPointer<KQ_Common_AbstractItemData>& data);
    // The rows added at once, as a chat opened with many unread messages lists them.
    void addAll(const QList<QSharedPointer<KQ_Common_AbstractItemData>>& rows);
    // Rows first to last removed at once, as a chat's list drops its oldest rows.
    void removeRange(int first, int last);
};

namespace KqMsgFixture {

// A text record: sent by the user or received from sender, at the stored time.
XS_ImTextInfo textInfo(bool own, const QString& text, const QString& sender = QStringLiteral("+375291000002"),
                       const QString& time = QStringLiteral("2015-03-02T23:30:00Z"), int state = 0);
// The item data of a text or IP SMS holding a fake message with the record (the message given
// back through fake when asked).
QSharedPointer<KQ_Common_AbstractItemData> textItem(const XS_ImTextInfo& info, KqFakeText** fake = nullptr);
QSharedPointer<KQ_Common_AbstractItemData> smsItem(const XS_ImTextInfo& info, KqFakeSms** fake = nullptr);
// Item data of a kind without a message.
QSharedPointer<KQ_Common_AbstractItemData> emptyItem(int itemType);

// The bundle's emoticon dictionary registered as "imEmotion" (the one registered already when
// there is one); unregistered by the returned pointer going away.
QSharedPointer<KQ_Common_FaceExpressDictionary> registerDictionary();
void unregisterDictionary();

// The base services (presence, contacts) started on a one-account world and signed in.
bool startServices();

} // namespace KqMsgFixture

// Stands for the IM controller, registered as "KQ_IM" while it lives: it records the chats and
// the system-message window asked of it, and relays the history request as the controller does.
class KqFakeImController : public QObject
{
    Q_OBJECT
public:
    KqFakeImController();
    ~KqFakeImController() override;

    QList<IMParam> shown;
    int systemWindowRequests = 0;

public slots:
    void slotShowIM(QSharedPointer<IMParam> param);
    void slotShowSystemMsg();

signals:
    void sigShowHistory(QString account);
};
