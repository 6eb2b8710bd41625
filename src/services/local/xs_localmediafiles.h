#pragma once

#include <QByteArray>
#include <QString>

// Small real media files of the simulated service: recordings and microphone tests (WAV), voice
// clips (AMR-NB), pictures (PNG), business cards (vCard) and the content of offered files when
// the world gives none.
class XS_LocalMediaFiles
{
public:
    // 8 kHz, 16-bit mono PCM WAV of the given length (a quiet tone, so players show something).
    static QByteArray wav(int milliseconds);
    static bool writeWav(const QString& path, int milliseconds);
    // AMR-NB file ("#!AMR\n" and 20 ms frames of the lowest mode) of the given length.
    static QByteArray amr(int seconds);
    // A small PNG picture.
    static QByteArray png();
    // A UTF-8 vCard 3.0 with a name and a telephone number.
    static QByteArray vcard(const QString& name, const QString& number);
    // "name||number" read from a vCard (FN, else N; the first TEL).
    static QString cardSummary(const QByteArray& vcard);
    // A one-page PDF document that shows the line of text (its ASCII characters); padded with
    // comment lines to size bytes when that is more than it needs (at most 4 MiB).
    static QByteArray pdf(const QString& line, qint64 size = 0);
    // size bytes of filler for an offered file without content (at most 4 MiB are made).
    static QByteArray filler(qint64 size);
};
