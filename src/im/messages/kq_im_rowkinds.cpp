#include "kq_im_rowkinds.h"

#include "kq_common_abstractitemdata.h"
#include "kq_im_callmsg.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_filesendmsg.h"
#include "kq_im_locationmsg.h"
#include "kq_im_notificationmsg.h"
#include "kq_im_picturemsg.h"
#include "kq_im_recordingmsg.h"
#include "kq_im_smsmsg.h"
#include "kq_im_textmsg.h"
#include "kq_im_vcardmsg.h"
#include "kq_im_voicemsg.h"
#include "kq_im_whistorymsg.h"

#include <QModelIndex>

namespace {

QWidget* window(QObject* owner)
{
    return qobject_cast<QWidget*>(owner);
}

using I = const QModelIndex&;

// The sent file's row takes the list's width at once, as a text row does: without it the row's
// bubble is as wide as its widest line until the list's next resize, which in a narrow window
// spans the whole row and puts the user's file on the left.
QWidget* sentFileRow(I index, int listWidth)
{
    auto* row = new KQ_IM_FileSendMsg(index, nullptr);
    row->slotResizeEvent(listWidth);
    return row;
}

// One line per kind of row: the item type, how the row is made, the list's connections.
const KQ_IM_RowKind rowKinds[] = {
    {ITEM_TYPE_IM_TEXT, [](I i, int w, QObject* o) -> QWidget* { return new KQ_IM_TextMsg(i, w, o); },
     KQ_IM_LINK_WIDTH | KQ_IM_LINK_SCROLL | KQ_IM_LINK_SELECTION},
    {ITEM_TYPE_IM_FILE_SEND, [](I i, int w, QObject*) -> QWidget* { return sentFileRow(i, w); }, KQ_IM_LINK_WIDTH},
    {ITEM_TYPE_IM_FILE_RCV, [](I i, int, QObject* o) -> QWidget* { return new KQ_IM_FileReceMsg(i, window(o)); },
     KQ_IM_LINK_WIDTH},
    {ITEM_TYPE_IM_IMAGE, [](I i, int, QObject* o) -> QWidget* { return new KQ_IM_PictureMsg(i, window(o)); },
     KQ_IM_LINK_NONE},
    {ITEM_TYPE_IM_LOCATION, [](I i, int w, QObject*) -> QWidget* { return new KQ_IM_LocationMsg(i, w, nullptr); },
     KQ_IM_LINK_WIDTH},
    {ITEM_TYPE_IM_SMS, [](I i, int w, QObject* o) -> QWidget* { return new KQ_IM_SMSMsg(i, w, o); },
     KQ_IM_LINK_WIDTH},
    {ITEM_TYPE_IM_MORE_MSG, [](I i, int, QObject*) -> QWidget* { return new KQ_IM_WhistoryMsg(i, nullptr); },
     KQ_IM_LINK_LOAD_MORE},
    {ITEM_TYPE_IM_VOICE, [](I i, int, QObject* o) -> QWidget* { return new KQ_IM_VoiceMsg(i, window(o)); },
     KQ_IM_LINK_NONE},
    {ITEM_TYPE_IM_VCARD, [](I i, int w, QObject* o) -> QWidget* { return new KQ_IM_VcardMsg(i, w, window(o)); },
     KQ_IM_LINK_SCROLL | KQ_IM_LINK_SELECTION},
    {ITEM_TYPE_IM_CALL, [](I i, int, QObject*) -> QWidget* { return new KQ_IM_CallMsg(i, nullptr); },
     KQ_IM_LINK_NONE},
    {ITEM_TYPE_IM_RECORDING, [](I i, int, QObject*) -> QWidget* { return new KQ_IM_RecordingMsg(i, nullptr); },
     KQ_IM_LINK_NONE},
    {ITEM_TYPE_IM_NOTIFICATION,
     [](I i, int, QObject* o) -> QWidget* { return new KQ_IM_NotificationMsg(i, window(o)); }, KQ_IM_LINK_NONE},
};

} // namespace

const KQ_IM_RowKind* findRowKind(int itemType)
{
    for (const KQ_IM_RowKind& kind : rowKinds) {
        if (kind.itemType == itemType)
            return &kind;
    }
    return nullptr;
}
