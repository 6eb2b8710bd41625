#pragma once

#include <QString>
#include <QThread>

// Runs the process's voice-clip player for one clip; the thread ends with the clip. The same
// object is started again for each play.
class KQ_IM_PlayerThread : public QThread
{
    Q_OBJECT

public:
    KQ_IM_PlayerThread();
    ~KQ_IM_PlayerThread() override;

    void setWindowHandle(int handle);
    // Also takes the player's stop count: a stop from here on ends this clip, even one that comes
    // before the thread runs.
    void setClipPath(const QString& path);

protected:
    void run() override;

private:
    int windowHandle = -1;
    QString clipPath;
    unsigned stops = 0;
};
