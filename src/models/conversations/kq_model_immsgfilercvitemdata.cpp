/*
 * Serves the row of a received file: it casts the base's message to XS_ImFile on each request and
 * re-emits progress and outcome slots as signals of its own. Accepting, refusing and asking
 * whether the offer stands go through the shared offer life once setOfferLife() has set one, and
 * to the file otherwise; cancel and time-out use the file in either case.
 */
#include "kq_model_immsgfilercvitemdata.h"

#include "kq_model_imfileofferlife.h"

#include "zelq.h"

namespace {

constexpr const char* FileRcvTag = "KQ_Model_ImMsgFileRcvItemData";

} // namespace

KQ_Model_ImMsgFileRcvItemData::KQ_Model_ImMsgFileRcvItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_FILE_RCV;
}

KQ_Model_ImMsgFileRcvItemData::~KQ_Model_ImMsgFileRcvItemData() = default;

XS_ImFileSP KQ_Model_ImMsgFileRcvItemData::file() const
{
    return qSharedPointerDynamicCast<XS_ImFile>(m_message);
}

XS_ImFileInfo KQ_Model_ImMsgFileRcvItemData::fileInfo() const
{
    const XS_ImFileSP f = file();
    return f ? f->getFileInfo() : XS_ImFileInfo();
}

void KQ_Model_ImMsgFileRcvItemData::setOfferLife(const QSharedPointer<KQ_Model_ImFileOfferLife>& life)
{
    // The life is shared and may live on after this row lets go of it; without the disconnect its
    // refusal would still reach the row.
    if (m_life)
        disconnect(m_life.data(), nullptr, this, nullptr);
    m_life = life;
    // Queued, so sigFileReject goes out from the event loop, after the refusing call has returned.
    if (m_life)
        connect(m_life.data(), &KQ_Model_ImFileOfferLife::sigRefused, this, &KQ_Model_ImMsgFileRcvItemData::sigFileReject,
                Qt::QueuedConnection);
}

bool KQ_Model_ImMsgFileRcvItemData::offerStands() const
{
    // The static check gets a null pointer when the message is not a file.
    return m_life ? m_life->stands() : KQ_Model_ImFileOfferLife::stands(file());
}

int KQ_Model_ImMsgFileRcvItemData::acceptFile(const QString& savePath)
{
    if (m_life)
        return m_life->accept(savePath);
    const XS_ImFileSP f = file();
    return f ? f->accept(savePath) : 1;
}

int KQ_Model_ImMsgFileRcvItemData::rejectFile()
{
    // refuse() gives a bool and this method an int code: true becomes 0 and false 1, which is also
    // the answer without a file.
    if (m_life)
        return m_life->refuse() ? 0 : 1;
    const XS_ImFileSP f = file();
    return f ? f->reject() : 1;
}

int KQ_Model_ImMsgFileRcvItemData::cancelFile()
{
    const XS_ImFileSP f = file();
    return f ? f->cancel() : 1;
}

int KQ_Model_ImMsgFileRcvItemData::timeOutFile()
{
    const XS_ImFileSP f = file();
    return f ? f->timeOut() : 1;
}

bool KQ_Model_ImMsgFileRcvItemData::isAccepted() const
{
    const XS_ImFileSP f = file();
    return f && f->isReceived() != 0;
}

void KQ_Model_ImMsgFileRcvItemData::slotFileProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent)
{
    emit sigFileProgress(bytesDone, percent);
}

void KQ_Model_ImMsgFileRcvItemData::slotFileReceiveOK()
{
    ZELQ_LogInfoStr(FileRcvTag, "%s is called ! ", "KQ_Model_ImMsgFileRcvItemData::slotFileReceiveOK");
    emit sigFileReceiveOK();
}

void KQ_Model_ImMsgFileRcvItemData::slotFileReceiveFailed()
{
    ZELQ_LogInfoStr(FileRcvTag, "%s is called ! ", "KQ_Model_ImMsgFileRcvItemData::slotFileReceiveFailed");
    emit sigFileReceiveFailed();
}

void KQ_Model_ImMsgFileRcvItemData::slotFileCanceled()
{
    ZELQ_LogInfoStr(FileRcvTag, "%s is called ! ", "KQ_Model_ImMsgFileRcvItemData::slotFileCanceled");
    emit sigFileCanceled();
}

void KQ_Model_ImMsgFileRcvItemData::slotFileRejected()
{
    ZELQ_LogInfoStr(FileRcvTag, "%s is called ! ", "KQ_Model_ImMsgFileRcvItemData::slotFileRejected");
    emit sigFileRejected();
}

void KQ_Model_ImMsgFileRcvItemData::slotFileReject()
{
    // Raises the same signal as a refusal by the offer life, so listeners of sigFileReject hear
    // both sources.
    ZELQ_LogInfoStr(FileRcvTag, "%s is called ! ", "KQ_Model_ImMsgFileRcvItemData::slotFileReject");
    emit sigFileReject();
}

void KQ_Model_ImMsgFileRcvItemData::slotFileReceiveTimeOut()
{
    ZELQ_LogInfoStr(FileRcvTag, "%s is called ! ", "KQ_Model_ImMsgFileRcvItemData::slotFileReceiveTimeOut");
    emit sigFileReceivedTimeOut();
}
