#pragma once

#include "kq_im_wcallpanel.h"

// The control bar at the top of the screen while the video window is full screen: calling
// picture and text, then the peer's name, volume buttons, dial pad, timer, quality and hang-up.
// It is rebuilt when a call starts ringing and connects again for each call.
class KQ_IM_WFullVideoControl : public KQ_IM_WCallPanel
{
    Q_OBJECT

public:
    KQ_IM_WFullVideoControl(QSharedPointer<KQ_IM_ControlState> state, QWidget* parent = nullptr);
    ~KQ_IM_WFullVideoControl() override;

    // Builds the bar again in its calling look.
    void resetForCall(ZELQ_ULONG callId);
    int dialButtonX() const;
    // The bar is visible and the cursor lies strictly inside the dial button.
    bool isCursorOnDialButton() const;
    void uncheckDialButton();
    ZELQ_ULONG callId() const { return m_callId; }

signals:
    void sigDialBtnClick();

public slots:
    void slotCallSuccessfully(ulong callId);
    void slotCallTermed(ZELQ_INT termCode);

protected:
    QSharedPointer<KQ_IM_ControlState> controlState() const override;
    bool recordingTarget(ZELQ_ULONG* callId) const override;
    ZELQ_ULONG recordingResultCallId() const override;
    void initUi() override;

private:
    QSharedPointer<KQ_IM_ControlState> m_state;
    ZELQ_ULONG m_callId = 0;
    QWidget* m_spacer = nullptr;
};
