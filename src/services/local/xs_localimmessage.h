#pragma once

#include "xs_control.h"
#include "xs_im.h"

#include <QString>

// The part every local message kind shares: the XS_ImMessage operations over the message's
// common record. A kind class derives from XS_LocalImMessage<XS_ImText> (and so on), so that
// callers' qSharedPointerDynamicCast to the kind class works.
template <class Kind>
class XS_LocalImMessage : public Kind
{
public:
    explicit XS_LocalImMessage(QObject* parent = nullptr)
        : Kind(parent)
    {
    }

    // The message's identity and state; set by whoever creates or loads the message.
    void setCommon(const XS_ImCommonInfo& common, int msgType)
    {
        m_common = common;
        m_msgType = msgType;
    }
    const XS_ImCommonInfo& common() const { return m_common; }

    QString getMsgId() override { return m_common.msgId; }
    int getMsgType() override { return m_msgType; }
    int isSend() override { return m_common.bSend; }
    int isRead() override { return m_common.bRead; }
    void setRead() override
    {
        XS_LocalControl::instance()->record(QStringLiteral("XS_ImMessage::setRead"), {m_common.msgId});
        m_common.bRead = 1;
    }
    QString getSender() override { return m_common.senderAccount; }
    void resend() override { XS_LocalControl::instance()->record(QStringLiteral("XS_ImMessage::resend"), {m_common.msgId}); }

protected:
    XS_ImCommonInfo m_common;
    int m_msgType = 0;
};
