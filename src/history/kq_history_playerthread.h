#pragma once

#include <QString>
#include <QThread>

// Plays one voice clip through the process's player; the thread ends with the clip.
class KQ_History_PlayerThread : public QThread
{
    Q_OBJECT

public:
    explicit KQ_History_PlayerThread(QObject* parent = nullptr);
    ~KQ_History_PlayerThread() override;

    void setWindowHandle(int handle);
    // Also takes the player's stop count: a stop from here on ends this clip, even before the
    // thread runs.
    void setFilePath(const QString& path);

protected:
    void run() override;

private:
    int windowHandle = -1;
    QString filePath;
    unsigned stops = 0;
};
