#pragma once

#include "kq_common_abstractitemwidget.h"
#include "kq_im_playerthread.h"
#include "xs_im.h"

#include <QPersistentModelIndex>

class KQ_Common_Button;
class QLabel;
class QTimer;

// The row of a voice clip (item type 12) in a chat's message list: a play button whose look tells
// the clip's state ("STATUS" of "m_btnVoice": being fetched, fetch failed, stopped, playing in
// three animated steps); for a received clip also the length, the sender's avatar and a line with
// the sender and the time, for a sent one the time alone. A click plays the clip on the row's own
// player thread after stopping whatever clip plays in the process.
class KQ_IM_VoiceMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    enum VoiceStatus { DOWNLOADING = 0, PLAYING = 1, STOP = 2, DOWNLOADFAILED = 3 };

    KQ_IM_VoiceMsg(const QModelIndex& index, QWidget* parent);
    // Stops the clip that sounds and waits for the player thread.
    ~KQ_IM_VoiceMsg() override;

    // A row whose clip plays keeps its widget.
    bool keepsState() const override;

    // The room between the button and the length for a clip of seconds (a negative length counts
    // as a very long one).
    static int lengthSpacing(int seconds);
    // Where the clip plays from: a sent clip's own path; a received one's when it already lies in
    // the receive folder, otherwise the receive folder and the plain file name the peer offered
    // (fallbackName for a name that could leave the folder).
    static QString clipPath(const QString& recordPath, bool sent, const QString& recvDir, const QString& fallbackName);

    int status() const { return m_status; }

public slots:
    void slotVoiceReceiveOK();
    void slotVoiceReceiveFailed();
    void slotClickOnRecord();
    void slotPlayTimerTimeout();
    void slotOpenFile();
    void slotPlayFinished();
    void slotPlayStarted();
    // Qt 6 threads have no termination signal: kept for the row's interface, never connected.
    void slotPlayTerminated();

private:
    void buildReceived();
    void buildSent();
    void fill();
    void applyStatus(int status);

    QPersistentModelIndex m_index;
    XS_ImVoiceInfo m_clipInfo;
    QString m_localPath;
    int m_status = DOWNLOADING;
    QTimer* m_playTimer = nullptr;
    KQ_IM_PlayerThread m_player;

    QLabel* m_labelHeadPic = nullptr;
    QLabel* m_labelPersonInfo = nullptr;
    QWidget* m_wContent = nullptr;
    KQ_Common_Button* m_btnVoice = nullptr;
    QLabel* m_labelTimeLen = nullptr;
    QLabel* m_labelUnPlay = nullptr;
    KQ_Common_Button* m_openFile = nullptr;
    QLabel* m_filename = nullptr;
};
