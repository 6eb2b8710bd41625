/*
 * Builds the plain strings a recent row shows from its stored message, the message type and a
 * count, and puts the badge string on a label. The type is tested first, because files, pictures,
 * cards, notifications and calls each have a form of their own; what remains goes through the
 * style cut, the bubble's body and the emoticon replacement, in that order. No state is kept here,
 * so the caller passes the emoticon codes in and can get them from emoticonCodes().
 */
#include "kq_recent_rowtext.h"

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_messagehtml.h"
#include "kq_common_objectmgr.h"
#include "kq_im_membershipnotice.h"
#include "kq_platform_filename.h"
#include "xs_im.h"

#include <QLabel>

namespace {

bool isFileMessage(int msgType)
{
    return msgType == EN_IM_MSG_FILE || msgType == EN_IM_MSG_FILE2 || msgType == EN_IM_MSG_FILE3;
}

} // namespace

QString KQ_Recent_RowText::shownLastMessage(const QString& text, int msgType, const QStringList& emoticonCodes)
{
    // A file's name is no text with emoticons and style; it is shown as every window shows it.
    if (isFileMessage(msgType))
        return KQ_Platform_FileName::shown(text);
    if (msgType == EN_IM_MSG_IMAGE)
        return tr("[图片]");
    if (msgType == EN_IM_MSG_VCARD)
        return tr("[名片]");
    if (msgType == EN_IM_MSG_NOTIFICATION)
        return KQ_IM_MembershipNotice::parse(text).oneLine();
    if (msgType == EN_IM_MSG_CALL)
        return callText();
    QString shown = KQ_Common_MessageHtml::bodyOf(cutAtStyleMarker(text));
    const QString face = tr("[表情]");
    for (const QString& code : emoticonCodes) {
        // Replacing an empty string would put the face between all characters of the text.
        if (code.isEmpty())
            continue;
        // The form with the blank goes first: with the code "/a", "/a hi" becomes "[表情]hi", while
        // the other order would leave the blank behind.
        shown.replace(code + QLatin1Char(' '), face);
        shown.replace(code, face);
    }
    return shown;
}

QString KQ_Recent_RowText::callText()
{
    return tr("[通话]");
}

QString KQ_Recent_RowText::storedOrCall(const QString& text, int msgType)
{
    if (isFileMessage(msgType))
        return KQ_Platform_FileName::shown(text);
    return msgType == EN_IM_MSG_CALL ? callText() : KQ_Common_MessageHtml::bodyOf(text);
}

QString KQ_Recent_RowText::cutAtStyleMarker(const QString& text)
{
    // The last marker counts, so an earlier one stays as part of the text.
    const qsizetype at = text.lastIndexOf(KQ_Common_FaceExpressDictionary::styleMarker);
    return at < 0 ? text : text.left(at);
}

QString KQ_Recent_RowText::badgeText(int count)
{
    return QStringLiteral("   %1").arg(count < 100 ? QString::number(count) : QStringLiteral("..."));
}

void KQ_Recent_RowText::setBadge(QLabel* badge, int count)
{
    if (!badge)
        return;
    if (count <= 0) {
        badge->setVisible(false);
        return;
    }
    badge->setText(badgeText(count));
    badge->setVisible(true);
}

QStringList KQ_Recent_RowText::emoticonCodes()
{
    const QSharedPointer<QObject> found = KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("imEmotion"));
    // The shared pointer stays in scope, so the dictionary lives until codes() has returned.
    const auto* dictionary = qobject_cast<KQ_Common_FaceExpressDictionary*>(found.data());
    return dictionary ? dictionary->codes() : QStringList();
}

QString KQ_Recent_RowText::toolTip(const QString& text)
{
    return htmlToolTip(text);
}
