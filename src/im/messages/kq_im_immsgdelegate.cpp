/*
 * Works out the row heights of a message list. sizeHint starts from the base class's hint and
 * replaces only its height, by a fixed number or, for texts, SMS and locations, by measuring the
 * content. Measured heights are kept in m_measured and used again only for the same live item,
 * width and emoticon dictionary. slotResizeEvent brings in a new list width, after which the
 * stored heights no longer match and rows are measured afresh.
 */
#include "kq_im_immsgdelegate.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_listmodel.h"
#include "kq_common_messagehtml.h"
#include "imparam.h"
#include "kq_im_bubbletext.h"
#include "kq_im_controlstate.h"
#include "kq_im_locationmsg.h"
#include "kq_im_richtextpictures.h"
#include "kq_model_immsglocationitemdata.h"
#include "kq_model_immsgsmsitemdata.h"
#include "kq_model_immsgtextitemdata.h"

#include <QWidget>

namespace {

// A parent that is not a widget counts as width 0 and gives -44.
int startWidth(QObject* parent)
{
    const auto* list = qobject_cast<QWidget*>(parent);
    return (list ? list->width() : 0) - 44;
}

} // namespace

KQ_IM_IMMsgDelegate::KQ_IM_IMMsgDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_width(startWidth(parent))
{
}

KQ_IM_IMMsgDelegate::~KQ_IM_IMMsgDelegate() = default;

void KQ_IM_IMMsgDelegate::slotResizeEvent(int width)
{
    m_width = width - 44;
}

int KQ_IM_IMMsgDelegate::textWidth(bool own) const
{
    // The bubble helpers expect the list's full width, so the 44 taken off earlier is put back: a
    // list of 600 is stored as 556 and passed on as 600.
    return KQ_IM_BubbleText::textWidth(m_width + 44, own);
}

int KQ_IM_IMMsgDelegate::measuredHeight(const QString& text, bool own, bool sms, int fallback) const
{
    const auto faces = chatEmotionDictionary();
    if (!faces)
        return fallback;
    // A list narrower than the avatar column still measures one pixel per line.
    const int width = sms ? textWidth(own) - KQ_IM_BubbleText::SmsStatusRoom : textWidth(own);
    return KQ_IM_BubbleText::measure(*faces, text, width, !sms, !sms).size.height() + TextRowExtra;
}

int KQ_IM_IMMsgDelegate::receivedFileHeight() const
{
    // list, frame, chat window
    QObject* window = parent();
    // Climbs two parents from the list; a shorter chain ends in null and gives 72, as does a
    // window without a control state.
    for (int step = 0; step < 2 && window; ++step)
        window = window->parent();
    if (!window)
        return 72;
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(window);
    return state && state->chatKind == EN_CHAT_KIND_MULTI ? 90 : 72;
}

QSize KQ_IM_IMMsgDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    // Invalid indexes, other columns and rows of another model type keep the base hint.
    if (!index.isValid() || index.column() != 0 || !qobject_cast<const KQ_Common_ListModel*>(index.model()))
        return hint;
    const QSharedPointer<KQ_Common_AbstractItemData> data = KQ_Common_AbstractItemModel::itemDataOf(index);
    if (!data)
        return hint;
    const int base = hint.height();
    const int type = data->type();
    const bool measured = type == ITEM_TYPE_IM_TEXT || type == ITEM_TYPE_IM_SMS || type == ITEM_TYPE_IM_LOCATION;
    // Used only to compare identity. A height taken while there was no dictionary is stored with
    // null, so it is measured again once one is there.
    const void* faces = measured ? chatEmotionDictionary().data() : nullptr;
    if (measured) {
        // The item is compared as well as the key, because a new item may sit at the address of a
        // deleted one.
        const auto known = m_measured.constFind(data.data());
        if (known != m_measured.constEnd() && known->item == data.data() && known->width == m_width && known->faces == faces) {
            hint.setHeight(known->height);
            return hint;
        }
    }
    // Stays in force for types not listed below and for items whose cast fails.
    int height = base;
    switch (type) {
    case ITEM_TYPE_IM_TEXT:
        if (const auto text = qSharedPointerObjectCast<KQ_Model_ImMsgTextItemData>(data)) {
            const XS_ImTextInfo info = text->textInfo();
            height = measuredHeight(KQ_Common_MessageHtml::bodyOf(info.text), info.stCommonInfo.bSend, false, base);
        }
        break;
    case ITEM_TYPE_IM_SMS:
        if (const auto sms = qSharedPointerObjectCast<KQ_Model_ImMsgSmsItemData>(data)) {
            const XS_ImTextInfo info = sms->smsInfo();
            height = measuredHeight(KQ_IM_BubbleText::shownPart(info.text), info.stCommonInfo.bSend, true, base);
        }
        break;
    case ITEM_TYPE_IM_LOCATION:
        if (const auto location = qSharedPointerObjectCast<KQ_Model_ImMsgLocationItemData>(data)) {
            const XS_ImLocationInfo info = location->locationInfo();
            height = KQ_IM_LocationMsg::linkSize(info.locationText, m_width + 44, info.stCommonInfo.bSend).height()
                     + KQ_IM_LocationMsg::RowExtra;
        }
        break;
    case ITEM_TYPE_IM_FILE_RCV:
        height = receivedFileHeight();
        break;
    case ITEM_TYPE_IM_FILE_SEND:
    case ITEM_TYPE_IM_CALL:
    case ITEM_TYPE_IM_RECORDING:
    case ITEM_TYPE_IM_NOTIFICATION:
        height = 72;
        break;
    case ITEM_TYPE_IM_IMAGE:
    case ITEM_TYPE_IM_VOICE:
        height = 77;
        break;
    case ITEM_TYPE_IM_MORE_MSG:
        height = 25;
        break;
    case ITEM_TYPE_IM_VCARD:
        height = 122;
        break;
    case ITEM_TYPE_IM_SYS_MSG:
        height = 98;
        break;
    default:
        break;
    }
    // With 10 rows the sweep waits for more than 128 entries, with 300 rows for more than 600. The
    // insert replaces an outdated entry of the same item.
    if (measured) {
        // Rows gone since leave their entries; they are swept when the table has grown past twice
        // the rows there are.
        if (m_measured.size() > 2 * qMax(64, index.model()->rowCount()))
            m_measured.removeIf([](const auto& entry) { return entry.value().item.isNull(); });
        m_measured.insert(data.data(), Measured{data.data(), faces, m_width, height});
    }
    hint.setHeight(height);
    return hint;
}
