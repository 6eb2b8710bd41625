#pragma once

#include "xs_control.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"

#include <QString>
#include <QVariantMap>

// The part every local message kind shares: the XS_ImMessage operations over the message's stored
// row. A kind class derives from XS_LocalImMessage<XS_ImText> (and so on), so that callers'
// qSharedPointerDynamicCast to the kind class works. The row is read again on every question, so
// the object always tells the stored state; when the world is closed the last row read answers.
template <class Kind>
class XS_LocalImMessage : public Kind
{
public:
    explicit XS_LocalImMessage(QObject* parent = nullptr)
        : Kind(parent)
    {
    }

    // The message's stored row; set by whoever creates the object.
    void bind(const QVariantMap& row)
    {
        m_row = row;
        m_owner = row.value(QStringLiteral("owner")).toString();
        m_msgId = row.value(QStringLiteral("msgId")).toString();
        m_msgType = row.value(QStringLiteral("msgType")).toInt();
    }
    QString owner() const { return m_owner; }
    QString chatId() { return row().value(QStringLiteral("chatId")).toString(); }

    // The stored row as it is now.
    QVariantMap row()
    {
        if (XS_LocalBackend::instance()->isReady()) {
            const QVariantMap fresh = XS_LocalImStore::instance()->messageRow(m_owner, m_msgId);
            if (!fresh.isEmpty())
                m_row = fresh;
        }
        return m_row;
    }
    // The common part of every info record.
    XS_ImCommonInfo common()
    {
        const QVariantMap r = row();
        XS_ImCommonInfo c;
        c.msgId = m_msgId;
        c.chatId = r.value(QStringLiteral("chatId")).toString();
        c.bSend = r.value(QStringLiteral("isSend")).toInt() ? 1 : 0;
        c.bRead = r.value(QStringLiteral("isRead")).toInt() ? 1 : 0;
        c.senderAccount = r.value(QStringLiteral("senderAccount")).toString();
        c.senderName = r.value(QStringLiteral("senderName")).toString();
        c.msgState = r.value(QStringLiteral("state")).toInt();
        return c;
    }
    // Changes stored columns of the message.
    bool store(const QVariantMap& values) { return XS_LocalImStore::instance()->updateMessage(m_msgId, values); }

    QString getMsgId() override { return m_msgId; }
    int getMsgType() override { return m_msgType; }
    int isSend() override { return row().value(QStringLiteral("isSend")).toInt() ? 1 : 0; }
    int isRead() override { return row().value(QStringLiteral("isRead")).toInt() ? 1 : 0; }
    QString getSender() override { return row().value(QStringLiteral("senderAccount")).toString(); }

    // Shown to the user: read, and the conversation's count follows (reported later).
    void setRead() override
    {
        XS_LocalControl::instance()->record(QStringLiteral("XS_ImMessage::setRead"), {m_msgId});
        const QVariantMap r = row();
        if (r.isEmpty() || r.value(QStringLiteral("isRead")).toInt() || !XS_LocalBackend::instance()->isReady())
            return;
        const QString chat = r.value(QStringLiteral("chatId")).toString();
        if (XS_LocalImStore::instance()->markRead(m_owner, chat, m_msgId))
            announceConversation(m_owner, chat);
    }
    // Kinds that can be sent again override this.
    void resend() override { XS_LocalControl::instance()->record(QStringLiteral("XS_ImMessage::resend"), {m_msgId}); }

protected:
    static void announceConversation(const QString& owner, const QString& chatId);

    QVariantMap m_row;
    QString m_owner;
    QString m_msgId;
    int m_msgType = 0;
};

#include "xs_localconversationservice.h"

template <class Kind>
void XS_LocalImMessage<Kind>::announceConversation(const QString& owner, const QString& chatId)
{
    XS_LocalConversationService::postUpdated(owner, chatId, QStringLiteral("XS_ImMessage::setRead"));
}
