#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_im.h"

#include <QString>

// Base of the rows of the chat message model (item type 4; every kind re-types itself): holds
// one message object of the IM service and forwards the common questions to it.
class KQ_Model_ImMsgAbstractData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_ImMsgAbstractData(QObject* parent = nullptr);
    ~KQ_Model_ImMsgAbstractData() override;

    // Without a message: nothing, "", 0, "", 1, 1, nothing.
    virtual void setRead();
    virtual QString msgId() const;
    virtual int msgType() const;
    virtual QString sender() const;
    virtual int isSend() const;
    virtual int isRead() const;
    virtual void resend();

    void setMessage(XS_ImMessageSP message);

protected:
    XS_ImMessageSP m_message;
};
