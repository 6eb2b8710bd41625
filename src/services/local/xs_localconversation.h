#pragma once

#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_localbackend.h"

#include <QDateTime>
#include <QString>

// The part every local conversation shares: the XS_ConversationConver operations over the stored
// values. A kind class derives from XS_LocalConversation<XS_ConversationGroupConver> (and so on);
// XS_LocalConversationConver itself is the system conversation.
template <class Kind>
class XS_LocalConversation : public Kind
{
public:
    explicit XS_LocalConversation(QObject* parent = nullptr)
        : Kind(parent)
    {
    }

    // The stored values; set by whoever creates or refreshes the conversation.
    void setValues(const QString& id, int kind, const QDateTime& time, const XS_ImLastMsg& lastMsg)
    {
        m_id = id;
        m_kind = kind;
        m_time = time;
        m_lastMsg = lastMsg;
    }

    QString getId() override { return m_id; }
    int getKind() override { return m_kind; }
    QDateTime getTime() override { return m_time; }
    // 0 today, 1 yesterday, 2 older, by the backend's clock.
    int getDayKind() override
    {
        const QDate today = XS_LocalBackend::instance()->now().toLocalTime().date();
        const QDate day = m_time.toLocalTime().date();
        if (day == today)
            return 0;
        return day == today.addDays(-1) ? 1 : 2;
    }
    void getLastMsg(XS_ImLastMsg& out) override { out = m_lastMsg; }
    void refresh() override { XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationConver::refresh"), {m_id}); }
    void markRead() override { XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationConver::markRead"), {m_id}); }

protected:
    QString m_id;
    int m_kind = 0;
    QDateTime m_time;
    XS_ImLastMsg m_lastMsg;
};
