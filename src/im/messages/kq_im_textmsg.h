#pragma once

#include "kq_im_msgrowframe.h"
#include "xs_im.h"

class KQ_Common_TextBrowser;
class QUrl;

// The row of a text message (item type 5): the frame's header and layout around a bubble that
// shows the text wrapped to the row's width in the message's own font and colour, with emoticon
// pictures for their codes and web addresses as links. One's own failed messages show the
// failure mark.
class KQ_IM_TextMsg : public KQ_IM_MsgRowFrame
{
    Q_OBJECT

public:
    // width: the list's width; owner: the chat window (the first parent).
    KQ_IM_TextMsg(const QModelIndex& index, int width, QObject* owner);
    ~KQ_IM_TextMsg() override;

    KQ_Common_TextBrowser* contentEdit() const { return m_contentEdit; }
    QLabel* sendFailMark() const { return m_sendFail; }
    QWidget* bubble() const { return m_wContent; }

public slots:
    void slotopenLinks(const QUrl& url);
    void slotTextSendFailed();

protected:
    void buildBubble() override;

private:
    XS_ImTextInfo m_textInfo;
    KQ_Common_TextBrowser* m_contentEdit = nullptr;
};
