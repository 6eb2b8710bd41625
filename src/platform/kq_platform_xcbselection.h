#pragma once

#include <QByteArray>

// What another program offers on an X selection (the clipboard), read under one format on the
// calling thread over a connection of its own to the display. A copy of tens of megabytes comes in
// many pieces and takes seconds: read through the application's own connection, as QClipboard
// reads, those seconds are the window's. Any thread may read; the display is named on the
// application's thread.
class KQ_Platform_XcbSelection
{
public:
    // The display the application shows on; empty when it does not run on X.
    static QByteArray displayName();

    enum class Outcome { Read, Refused, TooLarge, NoAnswer };
    struct Reading
    {
        Outcome outcome = Outcome::NoAnswer;
        QByteArray bytes;
    };

    // The bytes of the selection ("CLIPBOARD", "PRIMARY") in the format ("image/png"): Refused when
    // it has no owner or the owner gives nothing in that format, TooLarge (nothing kept) past maxBytes,
    // NoAnswer when the display cannot be reached or the owner stops answering for waitMs.
    static Reading read(const QByteArray& display, const QByteArray& selection, const QByteArray& format, qint64 maxBytes, int waitMs);
};
