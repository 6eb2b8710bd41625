#pragma once

#include "kq_callinfo.h"
#include "kq_im_wcallpanel.h"
#include "xs_contact.h"

#include <QList>
#include <QPointer>

class QAction;
class QDialog;

// The audio call panel of a chat window: calling, connected (volume, hold, dial pad, transfer),
// held, the consultative transfer's second leg, and a failed call with its reason and redial,
// which closes by itself 10 s later. Every state is read from the window's control state; hold,
// mute, volume, recording and transfer go to the call-state model.
class KQ_IM_WAudioControlView : public KQ_IM_WCallPanel
{
    Q_OBJECT

public:
    explicit KQ_IM_WAudioControlView(QWidget* parent = nullptr);
    ~KQ_IM_WAudioControlView() override;

    // The settings' border width of the panel's input dialog (20 while unset).
    int getBorderWidth() const;
    // Asks the model to transfer the window's call to the number; the peer's own number is
    // dropped.
    void transferAudioCall(int type, QString number, QString account);
    QDialog* transferDialog() const;

signals:
    void sigReCall();
    void sigCloseIM();
    bool sigMergeCalls();
    void sigCallTermed();

public slots:
    void slotCallChanged();
    void slotCall(ZELQ_ULONG callId);
    void slotCallTermed(ZELQ_INT iStateCode);
    void slotCallStateChanged();
    void slotReCall();
    void slotCloseAudio();
    void slotCallingButtonClicked();
    void slotCallConnected(ZELQ_ULONG callId);
    void slotTransferMenuTrigered(QAction* action);
    void slotFinished(int result);
    void slotTransferTrigered();
    void slotKeepTriggered();
    void slotCallHeld(KQ_CallInfoSP callInfo);
    void slotCallUnHeld(KQ_CallInfoSP callInfo);
    void slotHoldFailed(KQ_CallInfoSP callInfo);
    void slotHandDlgFinished(int finished);
    void slotMergeCalls();

protected:
    void initUi() override;
    bool recordingTarget(ZELQ_ULONG* callId) const override;
    ZELQ_ULONG recordingResultCallId() const override;

private:
    void showEndReason(const QString& text);
    void setHeldLook(bool held);
    // The peer holds the call (or resumes it): the text says so in place of the sound controls.
    void setPeerHeldLook(bool held);
    // The transfer targets of the connected look: consultative and quick through the
    // directory, a typed number, and a blind transfer to each of the user's own phones.
    void buildTransferMenu();
    bool inMergedCall() const;

    QPushButton* m_keepBtn = nullptr;
    QPushButton* m_mergeButton = nullptr;
    QPushButton* m_transferBtnA = nullptr;
    QPushButton* m_transferBtnB = nullptr;
    QPushButton* reCallButton = nullptr;
    QWidget* m_spacer = nullptr;
    bool connectedOnce = false;
    QPointer<QDialog> m_transferDialog;
    QList<QPointer<QWidget>> m_hiddenByPeerHold;
    XS_ContactData m_ownContact;
};
