/*
 * Helpers shared by the group windows: they fit, restrict and trim text, look up group objects and
 * start the chat, conference and mail actions of a group. They keep no state between calls, apart
 * from the validator's constant pattern, and the lookups tolerate an absent service or controller.
 */
#include "kq_group_functions.h"

#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_namevalidator.h"
#include "kq_model_recentmodel.h"

#include <QFont>
#include <QFontMetrics>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>

QString elideTitleTextAtSize(QString text, int width, int pixelSize)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QValidator* newGroupNameValidator(QObject* parent)
{
    // 24 characters with a backslash, then the double quote: 53 characters in all.
    static const QString pattern = QStringLiteral("[^\\[\\]\\,\\`\\~\\!\\@\\#\\$\\^\\+\\*\\&\\\\\\/\\?\\:\\<\\>\\(\\)\\'\\;\\=\"]*");
    return new KQ_Common_NameValidator(QRegularExpression(pattern), parent);
}

void cutTextAtCursor(QTextEdit* edit, int limit)
{
    if (!edit)
        return;
    QString text = edit->toPlainText();
    const int n = int(text.size());
    if (n <= limit)
        return;
    const int p = edit->textCursor().position();
    // With limit 10, 13 characters and the cursor at 8, start is 5 and characters 5 to 7 go. With
    // the cursor at 2, start is clamped to 0, two characters go, and the 11 left are truncated to
    // 10.
    const int start = qMax(0, p - (n - limit));
    text.remove(start, p - start);
    if (text.size() > limit)
        text.truncate(limit);
    // The change made here must not run the cut again.
    const bool blocked = edit->blockSignals(true);
    edit->setPlainText(text);
    edit->blockSignals(blocked);
    QTextCursor cursor = edit->textCursor();
    // setPlainText() puts the cursor at the start, so it is moved back to where the removed
    // characters began, bounded by the new length because setPosition() rejects a position past
    // the end.
    cursor.setPosition(qMin(start, int(text.size())));
    edit->setTextCursor(cursor);
}

QString withoutNewlines(QString text)
{
    return text.remove(QLatin1Char('\n'));
}

XS_GroupSP groupObjectOf(const QString& groupId)
{
    const XS_GroupServiceSP service = XS_GroupFactory::getService();
    return service && !groupId.isEmpty() ? service->getGroup(groupId) : XS_GroupSP();
}

namespace KQ_Group_Actions {

QSharedPointer<IMParam> groupChat(const QString& groupId, int mediaRequest)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_GROUP;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = mediaRequest;
    param->id = groupId;
    // Only an audio call carries the group id as its number too; other requests leave that field
    // as constructed.
    if (mediaRequest == EN_MEDIA_MODE_AUDIO)
        param->number = groupId;
    return param;
}

void scheduleConference(int mediaType, const QString& groupId)
{
    const QSharedPointer<QObject> meeting = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Meeting"));
    if (!meeting)
        return;
    // The slot is called by name, which needs no meeting header, and queued, so it runs from the
    // event loop after this function has returned.
    QMetaObject::invokeMethod(meeting.data(), "slotScheduleConference", Qt::QueuedConnection, Q_ARG(int, mediaType), Q_ARG(QString, groupId),
                              Q_ARG(int, 2));
}

int videoMediaType()
{
    return meetingServiceHasRight1() ? 1 : 2;
}

void mailMembers(const QString& groupId)
{
    sendMailToLists(KQ_Model_RecentModel::memberEmails(groupId, true), QStringList());
}

} // namespace KQ_Group_Actions
