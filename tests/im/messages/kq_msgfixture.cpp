/*
 * Supplies message rows for the list tests: a model that adds and drops rows, records and item
 * data for texts and IP SMS, items without a message, and a controller that notes what it is
 * asked. A record goes into a fake message, the fake into item data, and the item into KqRowModel,
 * which tells its views of each change. The emoticon dictionary and the services live outside
 * these helpers as shared state, so one test's setup can be seen by the next unless it is undone.
 */
#include "kq_msgfixture.h"

#include "kq_common_abstractitemnode.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_localsession.h"
#include "kq_model_immsgcallitemdata.h"
#include "kq_model_immsgfilercvitemdata.h"
#include "kq_model_immsgfilesenditemdata.h"
#include "kq_model_immsgimageitemdata.h"
#include "kq_model_immsglocationitemdata.h"
#include "kq_model_immsgmoremsgitemdata.h"
#include "kq_model_immsgnotificationitemdata.h"
#include "kq_model_immsgrecordingitemdata.h"
#include "kq_model_immsgsmsitemdata.h"
#include "kq_model_immsgsysmsgitemdata.h"
#include "kq_model_immsgtextitemdata.h"
#include "kq_model_immsgvcarditemdata.h"
#include "kq_model_immsgvoiceitemdata.h"

// Goes through addAll so that a single row is announced in the same way as a batch.
void KqRowModel::add(const QSharedPointer<KQ_Common_AbstractItemData>& data)
{
    addAll({data});
}

void KqRowModel::addAll(const QList<QSharedPointer<KQ_Common_AbstractItemData>>& rows)
{
    // With no rows the last index would fall below the first, a range beginInsertRows does not
    // accept.
    if (rows.isEmpty())
        return;
    // The range is inclusive and worked out before anything is appended: with 3 rows present and 2
    // to add, it is 3 to 4. One announcement covers the whole batch.
    beginInsertRows(QModelIndex(), rowCount(), rowCount() + int(rows.size()) - 1);
    for (const QSharedPointer<KQ_Common_AbstractItemData>& data : rows)
        appendItemData(data);
    endInsertRows();
}

void KqRowModel::removeRange(int first, int last)
{
    // A range that is reversed or reaches outside the list changes nothing and sends no signal; an
    // empty model refuses every range this way.
    if (first < 0 || last < first || last >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), first, last);
    // Both ends count, so 1 to 3 takes 3 nodes. They are set aside here and deleted only after
    // endRemoveRows, so that whatever reacts to the removal signals does not meet a freed node.
    const QList<KQ_Common_AbstractItemNode*> gone = m_rows.mid(first, last - first + 1);
    m_rows.remove(first, last - first + 1);
    endRemoveRows();
    qDeleteAll(gone);
}

namespace KqMsgFixture {

// For an own message the sender argument is ignored and the first account is used. The id is the
// same "m1" each time, so tests that tell messages apart must set their own.
XS_ImTextInfo textInfo(bool own, const QString& text, const QString& sender, const QString& time, int state)
{
    XS_ImTextInfo info;
    info.stCommonInfo.msgId = QStringLiteral("m1");
    info.stCommonInfo.bSend = own ? 1 : 0;
    info.stCommonInfo.senderAccount = own ? QStringLiteral("+375291000001") : sender;
    info.stCommonInfo.msgState = state;
    info.sendTime = time;
    info.text = text;
    return info;
}

// The record is copied into the fake before setMessage, so the item never sees a message with a
// blank record. Later changes to the caller's info do not reach the fake; change fake->info
// instead.
QSharedPointer<KQ_Common_AbstractItemData> textItem(const XS_ImTextInfo& info, KqFakeText** fake)
{
    auto message = QSharedPointer<KqFakeText>::create();
    message->info = info;
    if (fake)
        *fake = message.data();
    auto data = QSharedPointer<KQ_Model_ImMsgTextItemData>::create();
    data->setMessage(message);
    return data;
}

QSharedPointer<KQ_Common_AbstractItemData> smsItem(const XS_ImTextInfo& info, KqFakeSms** fake)
{
    auto message = QSharedPointer<KqFakeSms>::create();
    message->info = info;
    if (fake)
        *fake = message.data();
    auto data = QSharedPointer<KQ_Model_ImMsgSmsItemData>::create();
    data->setMessage(message);
    return data;
}

// setMessage is not called on these, which lets a test see how a row copes with having no message.
// An unlisted type yields the plain base item rather than a null pointer.
QSharedPointer<KQ_Common_AbstractItemData> emptyItem(int itemType)
{
    switch (itemType) {
    case ITEM_TYPE_IM_TEXT: return QSharedPointer<KQ_Model_ImMsgTextItemData>::create();
    case ITEM_TYPE_IM_FILE_SEND: return QSharedPointer<KQ_Model_ImMsgFileSendItemData>::create();
    case ITEM_TYPE_IM_FILE_RCV: return QSharedPointer<KQ_Model_ImMsgFileRcvItemData>::create();
    case ITEM_TYPE_IM_IMAGE: return QSharedPointer<KQ_Model_ImMsgImageItemData>::create();
    case ITEM_TYPE_IM_LOCATION: return QSharedPointer<KQ_Model_ImMsgLocationItemData>::create();
    case ITEM_TYPE_IM_SMS: return QSharedPointer<KQ_Model_ImMsgSmsItemData>::create();
    case ITEM_TYPE_IM_MORE_MSG: return QSharedPointer<KQ_Model_ImMsgMoreMsgItemData>::create();
    case ITEM_TYPE_IM_VOICE: return QSharedPointer<KQ_Model_ImMsgVoiceItemData>::create();
    case ITEM_TYPE_IM_VCARD: return QSharedPointer<KQ_Model_ImMsgVcardItemData>::create();
    case ITEM_TYPE_IM_CALL: return QSharedPointer<KQ_Model_ImMsgCallItemData>::create();
    case ITEM_TYPE_IM_RECORDING: return QSharedPointer<KQ_Model_ImMsgRecordingItemData>::create();
    case ITEM_TYPE_IM_SYS_MSG: return QSharedPointer<KQ_Model_ImMsgSysMsgItemData>::create();
    case ITEM_TYPE_IM_NOTIFICATION: return QSharedPointer<KQ_Model_ImMsgNotificationItemData>::create();
    default: return QSharedPointer<KQ_Common_AbstractItemData>::create();
    }
}

QSharedPointer<KQ_Common_FaceExpressDictionary> registerDictionary()
{
    const QSharedPointer<KQ_Common_ObjectMgr> registry = KQ_Common_ObjectMgr::getInstance();
    // The cast gives null both when nothing is registered under the name and when the object there
    // is of another class; either way a new dictionary is made below.
    if (auto known = qSharedPointerObjectCast<KQ_Common_FaceExpressDictionary>(registry->getObject(QStringLiteral("imEmotion"))))
        return known;
    const QSharedPointer<KQ_Common_FaceExpressDictionary> faces = kqSharedObject(new KQ_Common_FaceExpressDictionary);
    registry->addObject(QStringLiteral("imEmotion"), faces);
    return faces;
}

// Calls the registry's destroyed slot by hand while known still holds the object, so the pointer
// passed is valid during the call. Without an entry it does nothing.
void unregisterDictionary()
{
    const QSharedPointer<KQ_Common_ObjectMgr> registry = KQ_Common_ObjectMgr::getInstance();
    if (const QSharedPointer<QObject> known = registry->getObject(QStringLiteral("imEmotion")))
        registry->slotObjectDestroyed(known.data());
}

bool startServices()
{
    // Stopping first makes the call repeatable, as services left by an earlier test do not carry
    // over.
    KqLocalSession::stop();
    // An empty result counts as a failed start, and sign-in is then not tried.
    if (KqLocalSession::startServices(KqLocalSession::oneAccountWorld(), KqLocalSession::Services::All).isEmpty())
        return false;
    // This is the account textInfo gives own messages, so their sender matches the signed-in user.
    return KqLocalSession::signIn(QStringLiteral("+375291000001"), QStringLiteral("pw123456"));
}

} // namespace KqMsgFixture

KqFakeImController::KqFakeImController()
{
    // Callers that look the controller up by name reach this object, so it must exist before the
    // code under test asks for it.
    KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_IM"), this);
}

KqFakeImController::~KqFakeImController() = default;

// Keeps a copy of the parameters, so a test can read them after the caller has let go of its
// pointer; a null request leaves no entry in shown.
void KqFakeImController::slotShowIM(QSharedPointer<IMParam> param)
{
    if (param)
        shown.append(*param);
}

// Only counts the request; no window is opened.
void KqFakeImController::slotShowSystemMsg()
{
    ++systemWindowRequests;
}
