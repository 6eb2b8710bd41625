#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A sound server of the test's own (PulseAudio), so that the media devices a test sees are known
// and no other test's sounds reach them: two speakers, "笔记本扬声器" and "USB 耳机" (null sinks whose
// sound the test records from their monitors), and two microphones that hear them, "笔记本麦克风"
// (the built-in speaker, as a laptop's microphone does) and "USB 耳机麦克风" (the headset). Start
// it before anything in the process uses sound: the process's sound client connects once.
class KqSoundServer
{
public:
    static constexpr const char* Speaker = "kq_speakers";
    static constexpr const char* Headset = "kq_headphones";

    KqSoundServer();
    ~KqSoundServer();

    // False, with the reason, when no sound server can run here.
    bool start(QString* why = nullptr);
    // A steady tone on the speaker (the sink's name) until stopTone(): the sound of the room.
    bool playTone(const char* sink);
    void stopTone();
    // The loudest sample played on the speaker during the next milliseconds, 0 to 1; -1 when the
    // recorder could not start. The event loop runs meanwhile.
    double loudestOn(const char* sink, int ms);

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_tone;
};
