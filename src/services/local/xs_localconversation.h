#pragma once

#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// The part every local conversation shares: the XS_ConversationConver operations over the stored
// row of table conversations. A kind class derives from XS_LocalConversation<XS_ConversationGroupConver>
// (and so on); XS_LocalConversationConver itself is the system conversation. The row is read
// again by refresh() and by every count, so the object follows the store; the last row read
// answers while the world is closed or after the conversation was removed.
template <class Kind>
class XS_LocalConversation : public Kind
{
public:
    explicit XS_LocalConversation(QObject* parent = nullptr)
        : Kind(parent)
    {
    }

    // The owner's stored conversation; set by whoever creates the object.
    void bind(const QString& owner, const QVariantMap& row)
    {
        m_owner = owner;
        m_row = row;
        m_timeParsed = false;
        m_id = row.value(QStringLiteral("convId")).toString();
    }

    QString getId() override { return m_id; }
    int getKind() override { return m_row.value(QStringLiteral("kind")).toInt(); }
    QDateTime getTime() override
    {
        // Parsed once per row read: a list sorts by it on every change.
        if (!m_timeParsed) {
            m_time = XS_LocalImStore::fromUtc(m_row.value(QStringLiteral("time")).toString());
            m_timeParsed = true;
        }
        return m_time;
    }
    // 0 today, 1 yesterday, 2 older, by the backend's clock in local time.
    int getDayKind() override
    {
        const QDate today = XS_LocalBackend::instance()->now().toLocalTime().date();
        const QDate day = getTime().toLocalTime().date();
        if (day == today)
            return 0;
        return day == today.addDays(-1) ? 1 : 2;
    }
    void getLastMsg(XS_ImLastMsg& out) override
    {
        out.text = m_row.value(QStringLiteral("lastText")).toString();
        out.msgType = m_row.value(QStringLiteral("lastMsgType")).toInt();
        out.systemType = m_row.value(QStringLiteral("lastSystemType")).toInt();
    }
    void refresh() override
    {
        XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationConver::refresh"), {m_id});
        reload();
    }
    // The counts of unread messages and missed calls to 0; the service reports the update later.
    // The messages stay unread: the chat still shows them all when it opens.
    void markRead() override
    {
        XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationConver::markRead"), {m_id});
        if (!XS_LocalBackend::instance()->isReady())
            return;
        XS_LocalImStore::instance()->clearCounts(m_owner, m_id);
        reload();
        postUpdated();
    }

protected:
    // Reads the row again unless no conversation was changed or added since the last reading (a
    // removal changes no row that is left, and a removed row is kept as it was).
    void reload()
    {
        if (!XS_LocalBackend::instance()->isReady())
            return;
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        const quint64 stamp = world.contentStamp(QStringLiteral("conversations"));
        if (m_read && stamp == m_readAt)
            return;
        const QVariantMap fresh = world.selectOne(QStringLiteral("SELECT * FROM conversations WHERE owner = :o AND convId = :c"),
                                                  {{QStringLiteral("o"), m_owner}, {QStringLiteral("c"), m_id}});
        if (!fresh.isEmpty()) {
            m_row = fresh;
            m_timeParsed = false;
        }
        m_read = true;
        m_readAt = stamp;
    }
    int unread()
    {
        reload();
        return m_row.value(QStringLiteral("unreadCount")).toInt();
    }
    int missed()
    {
        reload();
        return m_row.value(QStringLiteral("missedCallCount")).toInt();
    }
    QString column(const char* name) { return m_row.value(QString::fromLatin1(name)).toString(); }
    void postUpdated();

    QString m_owner;
    QString m_id;
    QVariantMap m_row;
    QDateTime m_time;
    bool m_timeParsed = false;
    bool m_read = false;
    quint64 m_readAt = 0;   // the conversations' change stamp at the last reading
};

#include "xs_localconversationservice.h"

template <class Kind>
void XS_LocalConversation<Kind>::postUpdated()
{
    XS_LocalConversationService::postUpdated(m_owner, m_id, QStringLiteral("XS_ConversationConver::markRead"));
}
