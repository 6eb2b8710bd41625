#pragma once

#include "kq_common_abstractitemwidget.h"
#include "kq_history_playerthread.h"
#include "xs_im.h"

#include <QPersistentModelIndex>

class KQ_Common_Button;
class QLabel;
class QTimer;

// A stored voice clip in the history list: a voice button that plays the clip (its "STATUS"
// property drives the look: "STOP", "PLAYING1..3", "DOWNLOADFAILED") and, for the peer's clip,
// its length. Starting a clip anywhere first stops the one that plays.
class KQ_History_VoiceMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_VoiceMsg(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_History_VoiceMsg() override;

    enum PlayState { Downloading = 0, Playing = 1, Stopped = 2, DownloadFailed = 3 };
    // The gap between the voice button and the length: the bubble grows with the clip.
    static int lengthSpacing(uint seconds);
    bool keepsState() const override;

    static constexpr int AnimationMs = 200;

public slots:
    void slotClickOnRecord();
    void slotPlayTimerTimeout();
    void slotOpenFile();
    void slotPlayFinished();
    void slotPlayStarted();
    void slotPlayTerminated();

private:
    void loadData();
    void setupUi();
    void initData();
    void updateStatus();
    void setStatus(const char* status);
    void playFile(int handle, const QString& path);

    XS_ImHistoryData historyData;
    QLabel* m_labelHeadPic = nullptr;
    QLabel* m_labelPersonInfo = nullptr;
    QWidget* m_wContentRight = nullptr;
    QWidget* m_wContentLeft = nullptr;
    KQ_Common_Button* m_btnVoice = nullptr;
    QLabel* m_labelTimeLen = nullptr;
    KQ_Common_Button* m_openFile = nullptr;
    QLabel* m_filename = nullptr;
    QLabel* m_labelUnPlay = nullptr;
    QPersistentModelIndex m_index;
    QString filePath;
    int playState = Downloading;
    QTimer* playTimer = nullptr;
    KQ_History_PlayerThread playerThread;
};
