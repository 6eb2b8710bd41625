#pragma once

#include "kq_im_wcallpanel.h"

// The control strip under a chat window's video call: calling, connected (volume, dial pad),
// held by the peer, and a failed call with its reason and redial, which closes by itself 10 s
// later (a call-only window then closes without a rebuild).
class KQ_IM_WVideoControlView : public KQ_IM_WCallPanel
{
    Q_OBJECT

public:
    explicit KQ_IM_WVideoControlView(QWidget* parent = nullptr);
    ~KQ_IM_WVideoControlView() override;

signals:
    void sigReCall();
    void sigCloseIM();

public slots:
    void slotCall(ZELQ_ULONG callId);
    void slotCallTermed(ZELQ_INT iStateCode);
    void slotCallStateChanged();
    void slotCallKeep(bool isKept);
    void slotReCall();
    void slotCloseAudio();
    void slotCallingButtonClicked();
    void slotCallConnected(ZELQ_ULONG callId);

protected:
    void initUi() override;

private:
    void showEndReason(const QString& text);

    QPushButton* reCallButton = nullptr;
    QWidget* m_spacer = nullptr;
    bool connectedOnce = false;
};
