/*
 * Backs a picture row: each call looks up the picture object behind m_message through image() and
 * forwards to it, with a default answer when there is none.
 */
#include "kq_model_immsgimageitemdata.h"

KQ_Model_ImMsgImageItemData::KQ_Model_ImMsgImageItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_IMAGE;
}

KQ_Model_ImMsgImageItemData::~KQ_Model_ImMsgImageItemData() = default;

XS_ImImageSP KQ_Model_ImMsgImageItemData::image() const
{
    // The cast is repeated on each call, so a message set later on the row is picked up without
    // further steps.
    return qSharedPointerDynamicCast<XS_ImImage>(m_message);
}

XS_ImImageInfo KQ_Model_ImMsgImageItemData::imageInfo() const
{
    const XS_ImImageSP i = image();
    return i ? i->getImageInfo() : XS_ImImageInfo();
}

int KQ_Model_ImMsgImageItemData::acceptImage(const QString& savePath)
{
    const XS_ImImageSP i = image();
    return i ? i->accept(savePath) : 1;
}

int KQ_Model_ImMsgImageItemData::rejectImage()
{
    const XS_ImImageSP i = image();
    return i ? i->reject() : 1;
}

int KQ_Model_ImMsgImageItemData::cancelImage()
{
    const XS_ImImageSP i = image();
    return i ? i->cancel() : 1;
}
