/*
 * Backs the chat row of an outgoing file, passing the row's requests to the file message and the
 * message's answers back out. Requests start at file(), which looks at the m_message shared with
 * the base class. Answers enter by the slots, and each slot emits the row's signal of the same
 * meaning.
 */
#include "kq_model_immsgfilesenditemdata.h"

#include "zelq.h"

namespace {

constexpr const char* FileSendTag = "KQ_Model_ImMsgFileSendItemData";

} // namespace

KQ_Model_ImMsgFileSendItemData::KQ_Model_ImMsgFileSendItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_FILE_SEND;
}

KQ_Model_ImMsgFileSendItemData::~KQ_Model_ImMsgFileSendItemData() = default;

XS_ImFileSP KQ_Model_ImMsgFileSendItemData::file() const
{
    // Null for a missing message and for one of another kind alike, so callers need just one test.
    return qSharedPointerDynamicCast<XS_ImFile>(m_message);
}

XS_ImFileInfo KQ_Model_ImMsgFileSendItemData::fileInfo() const
{
    const XS_ImFileSP f = file();
    return f ? f->getFileInfo() : XS_ImFileInfo();
}

void KQ_Model_ImMsgFileSendItemData::resend()
{
    if (const XS_ImFileSP f = file())
        f->resend();
}

int KQ_Model_ImMsgFileSendItemData::cancelFile()
{
    const XS_ImFileSP f = file();
    return f ? f->cancel() : 1;
}

void KQ_Model_ImMsgFileSendItemData::slotFileProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent)
{
    // Passed on without a log line, unlike the other slots, as progress can come many times for
    // one file.
    emit sigFileProgress(bytesDone, percent);
}

void KQ_Model_ImMsgFileSendItemData::slotFileSendOK()
{
    ZELQ_LogInfoStr(FileSendTag, "%s is called !", "KQ_Model_ImMsgFileSendItemData::slotFileSendOK");
    emit sigFileSendOK();
}

void KQ_Model_ImMsgFileSendItemData::slotFileSendFailed()
{
    ZELQ_LogInfoStr(FileSendTag, "%s is called !", "KQ_Model_ImMsgFileSendItemData::slotFileSendFailed");
    emit sigFileSendFailed();
}

void KQ_Model_ImMsgFileSendItemData::slotFileRejected()
{
    ZELQ_LogInfoStr(FileSendTag, "%s is called !", "KQ_Model_ImMsgFileSendItemData::slotFileRejected");
    emit sigFileRejected();
}

void KQ_Model_ImMsgFileSendItemData::slotFileDeliverOK()
{
    ZELQ_LogInfoStr(FileSendTag, "%s is called !", "KQ_Model_ImMsgFileSendItemData::slotFileDeliverOK");
    emit sigFileDeliverOK();
}
