#include "kq_model_imfileofferlife.h"

#include <QHash>
#include <QWeakPointer>

namespace {

// The running lives by their file object: the service hands out one object per message while it
// is held, so a chat and a notice of the same offer find the same life.
QHash<const XS_ImFile*, QWeakPointer<KQ_Model_ImFileOfferLife>>& running()
{
    static QHash<const XS_ImFile*, QWeakPointer<KQ_Model_ImFileOfferLife>> lives;
    return lives;
}

} // namespace

QSharedPointer<KQ_Model_ImFileOfferLife> KQ_Model_ImFileOfferLife::of(const XS_ImFileSP& file)
{
    if (!file)
        return {};
    if (QSharedPointer<KQ_Model_ImFileOfferLife> life = running().value(file.data()).toStrongRef())
        return life;
    QSharedPointer<KQ_Model_ImFileOfferLife> life(new KQ_Model_ImFileOfferLife(file));
    running().insert(file.data(), life);
    return life;
}

void KQ_Model_ImFileOfferLife::refuseEveryOpen()
{
    // Held while refusing: a refusal may let a holder go.
    QList<QSharedPointer<KQ_Model_ImFileOfferLife>> lives;
    for (const QWeakPointer<KQ_Model_ImFileOfferLife>& weak : std::as_const(running()))
        if (QSharedPointer<KQ_Model_ImFileOfferLife> life = weak.toStrongRef())
            lives.append(life);
    for (const QSharedPointer<KQ_Model_ImFileOfferLife>& life : std::as_const(lives))
        life->refuse();
}

KQ_Model_ImFileOfferLife::KQ_Model_ImFileOfferLife(const XS_ImFileSP& file)
    : m_file(file)
{
    // To the millisecond: a wait that ended early would find the service's offer not yet expired.
    m_wait.setTimerType(Qt::PreciseTimer);
    m_wait.setInterval(WaitMs);
    connect(&m_wait, &QTimer::timeout, this, &KQ_Model_ImFileOfferLife::slotWaitRanOut);
    XS_ImFile* f = m_file.data();
    connect(f, &XS_ImFile::sigFileProgress, this, &KQ_Model_ImFileOfferLife::slotProgress);
    connect(f, &XS_ImFile::sigFileReceiveFailed, this, &KQ_Model_ImFileOfferLife::slotReceiveFailed);
    for (auto ended : {&XS_ImFile::sigFileReceiveOK, &XS_ImFile::sigFileCanceled, &XS_ImFile::sigFileRejected,
                       &XS_ImFile::sigFileReject, &XS_ImFile::sigFileReceivedTimeOut})
        connect(f, ended, this, &KQ_Model_ImFileOfferLife::end);
    // An offer waiting for the user, or a file on its way: the wait, or the watch, starts now.
    if (isOpen())
        m_wait.start();
    else
        m_ended = true;
}

KQ_Model_ImFileOfferLife::~KQ_Model_ImFileOfferLife()
{
    // Only this life's entry: a new life of the same file may have been made meanwhile.
    const auto at = running().constFind(m_file.data());
    if (at != running().constEnd() && at->isNull())
        running().erase(at);
}

bool KQ_Model_ImFileOfferLife::isOpen() const
{
    return !m_ended && m_file->getFileInfo().stCommonInfo.msgState == EN_FILE_STATE_WAITING;
}

bool KQ_Model_ImFileOfferLife::stands() const
{
    return !m_ended && stands(m_file);
}

bool KQ_Model_ImFileOfferLife::stands(const XS_ImFileSP& file)
{
    return file && file->isReceived() == 0 && file->getFileInfo().stCommonInfo.msgState == EN_FILE_STATE_WAITING;
}

void KQ_Model_ImFileOfferLife::waitAnew()
{
    if (isOpen())
        m_wait.start();
}

int KQ_Model_ImFileOfferLife::accept(const QString& savePath)
{
    const int result = m_file->accept(savePath);
    // Taken, the watch on the arrival; refused at once (nothing could be marked taken), the
    // offer stands again and its wait runs anew from the failure.
    waitAnew();
    return result;
}

bool KQ_Model_ImFileOfferLife::refuse()
{
    if (!stands() || m_file->reject() != 0)
        return false;
    // The service tells the sender; it says nothing to this side.
    emit sigRefused();
    end();
    return true;
}

void KQ_Model_ImFileOfferLife::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_wait.stop();
    emit sigEnded();
}

void KQ_Model_ImFileOfferLife::slotWaitRanOut()
{
    // Ended without a word to this side (refused from another place, say): nothing to report.
    if (!isOpen()) {
        end();
        return;
    }
    // Reported again at the next run-out until the service answers with the time-out.
    m_file->timeOut();
}

void KQ_Model_ImFileOfferLife::slotProgress(ZELQ_ULONG bytesDone)
{
    if (!isOpen() || m_file->isReceived() == 0)
        return;
    // 55 s without a report while the file arrives end it as a wait does.
    if (bytesDone < m_file->getFileInfo().totalSize)
        m_wait.start();
    else
        m_wait.stop();
}

void KQ_Model_ImFileOfferLife::slotReceiveFailed()
{
    // Nothing of it was kept and the offer stands again: its wait runs anew from the failure.
    if (stands())
        m_wait.start();
    else if (!isOpen())
        end();
}
