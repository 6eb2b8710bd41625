#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class XS_ImSystem;

// A group-verification message as its prompt and its row answer it: the message object, whether
// it is an invitation (field 0 "0") or a join request (field 0 "1", requester in field 4), and the
// answers. An answer goes to the service only while the message object is there and still of the
// kind it was read as (and, for a request, names a requester): a stale or forged click does
// nothing.
class KQ_IM_GroupVerification
{
public:
    // Takes the message and reads the kind and the requester from the content's fields (missing
    // fields are empty).
    void read(const QSharedPointer<XS_ImSystem>& message, const QStringList& fields);

    bool isInvitation() const { return m_isInvitation; }
    QString requester() const { return m_requester; }
    XS_ImSystem* message() const { return m_message.data(); }

    // Accepts or refuses; false when nothing was asked of the service.
    bool accept();
    bool refuse();

private:
    bool answerable() const;

    QSharedPointer<XS_ImSystem> m_message;
    bool m_isInvitation = false;
    QString m_requester;
};
