/*
 * Keeps one table from message id to offer life. hold() fills it, a life's sigEnded empties it
 * entry by entry through letGo(), and refuseOpen(), also run on destruction, clears it at once.
 */
#include "kq_model_imfileoffers.h"

#include "kq_model_imfileofferlife.h"

#include <utility>

KQ_Model_ImFileOffers::KQ_Model_ImFileOffers(QObject* parent)
    : QObject(parent)
{
}

KQ_Model_ImFileOffers::~KQ_Model_ImFileOffers()
{
    refuseOpen();
}

QSharedPointer<KQ_Model_ImFileOfferLife> KQ_Model_ImFileOffers::hold(const XS_ImFileSP& file)
{
    if (!file)
        return {};
    const QString msgId = file->getMsgId();
    const auto held = m_lives.constFind(msgId);
    if (held != m_lives.constEnd())
        return *held;
    QSharedPointer<KQ_Model_ImFileOfferLife> life = KQ_Model_ImFileOfferLife::of(file);
    // An ended life is handed back but not stored: its sigEnded has already passed, so nothing
    // would remove the entry.
    if (life->hasEnded())
        return life;
    m_lives.insert(msgId, life);
    // Let go once the handler that ended it has returned: the life may be the one running it.
    connect(life.data(), &KQ_Model_ImFileOfferLife::sigEnded, this, [this, msgId] { letGo(msgId); }, Qt::QueuedConnection);
    return life;
}

void KQ_Model_ImFileOffers::refuseOpen()
{
    // Emptied first, so handlers run by a refusal cannot alter the table being walked.
    const QHash<QString, QSharedPointer<KQ_Model_ImFileOfferLife>> lives = std::exchange(m_lives, {});
    for (const QSharedPointer<KQ_Model_ImFileOfferLife>& life : lives) {
        disconnect(life.data(), nullptr, this, nullptr);
        life->refuse();
    }
}

void KQ_Model_ImFileOffers::letGo(const QString& msgId)
{
    const auto held = m_lives.find(msgId);
    // A queued call can arrive after refuseOpen() and a new hold() of the same id, so a running
    // life stays.
    if (held != m_lives.end() && (*held)->hasEnded())
        m_lives.erase(held);
}
