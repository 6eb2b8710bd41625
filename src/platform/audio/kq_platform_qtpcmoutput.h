#pragma once

#include "kq_platform_pcmoutput.h"

#include <QElapsedTimer>

#include <memory>

class QAudioSink;
class QIODevice;

// QAudioSink in push mode: it needs no event loop in the playing thread.
class KQ_Platform_QtPcmOutput : public KQ_Platform_PcmOutput
{
public:
    KQ_Platform_QtPcmOutput();
    ~KQ_Platform_QtPcmOutput() override;

    bool open(int sampleRate) override;
    qint64 write(const char* data, qint64 size) override;
    qint64 playedUSecs() override;
    void close() override;

private:
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr;
    QElapsedTimer m_clock;
};
