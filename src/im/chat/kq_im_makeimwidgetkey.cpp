#include "kq_im_makeimwidgetkey.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "xs_base.h"
#include "xs_im.h"

namespace {
// A typed number in the form the service dials it ("017-2900000", "0172900000" and
// "+375172900000" are one telephone), so every typed form of it shares one window.
QString dialledForm(const QString& number)
{
    const XS_BasePresBundleSP bundle = KQ_Common_ServiceAccess::presBundle();
    if (!bundle || number.isEmpty())
        return number;
    const QString completed = bundle->normalizeNumber(number);
    return completed.isEmpty() ? number : completed;
}
} // namespace

bool isNumberChatId(int chatKind, const QString& id)
{
    if (chatKind != EN_CHAT_KIND_SINGLE || id.isEmpty())
        return false;
    // Only the service tells an account from a number: without it the id stays an account.
    if (!KQ_Common_ServiceAccess::contactService() || !KQ_Common_ServiceAccess::presBundle())
        return false;
    return !isBundleAccount(id);
}

QString makeImWidgetKey(int chatKind, QString id, QString number)
{
    if (isNumberChatId(chatKind, id))
        return QStringLiteral("Stranger-") + dialledForm(number.isEmpty() ? id : number);
    QString key = QStringLiteral("Stranger-") + dialledForm(number);
    if (id.isEmpty())
        return key;
    if (chatKind == EN_CHAT_KIND_MULTI)
        return id;
    if (chatKind != EN_CHAT_KIND_SINGLE && chatKind != EN_CHAT_KIND_GROUP)
        return key;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return key;
    const XS_ImUnifiedChatSP chat = chatKind == EN_CHAT_KIND_SINGLE ? im->createSingleChat(id) : im->getGroupChat(id);
    if (chat)
        key = chat->getChatId();
    return key;
}
