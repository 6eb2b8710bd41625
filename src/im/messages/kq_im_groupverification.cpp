/*
 * Keeps one group-verification message from reading to answer. read() stores its kind and
 * requester; accept() and refuse() first ask answerable(), then call the invitation or the request
 * form of the answer and mark the message read.
 */
#include "kq_im_groupverification.h"

#include "kq_im_noticesupport.h"
#include "xs_im.h"

void KQ_IM_GroupVerification::read(const QSharedPointer<XS_ImSystem>& message, const QStringList& fields)
{
    m_message = message;
    // Any other kind leaves this false and the requester empty, so answerable() turns it down.
    m_isInvitation = fields.value(0) == QLatin1String("0");
    m_requester = fields.value(0) == QLatin1String("1") ? fields.value(4) : QString();
}

bool KQ_IM_GroupVerification::answerable() const
{
    if (!m_message)
        return false;
    // Parsed again from the message rather than taken from read(), so a changed kind is noticed.
    const QString kind = KQ_IM_NoticeSupport::verificationFields(m_message->getSystemInfo().content).value(0);
    return m_isInvitation ? kind == QLatin1String("0") : kind == QLatin1String("1") && !m_requester.isEmpty();
}

bool KQ_IM_GroupVerification::accept()
{
    if (!answerable())
        return false;
    if (m_isInvitation)
        m_message->acceptInvitation();
    else
        m_message->acceptRequest(m_requester);
    // Answered is seen: it no longer counts as unread on its recent row.
    m_message->setRead();
    return true;
}

bool KQ_IM_GroupVerification::refuse()
{
    if (!answerable())
        return false;
    if (m_isInvitation)
        m_message->rejectInvitation();
    else
        m_message->rejectRequest(m_requester);
    m_message->setRead();
    return true;
}
