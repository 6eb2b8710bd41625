#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <malloc.h>

// A "Vm…:" figure of this process in KiB from /proc/self/status; -1 where it cannot be read.
inline long statusKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

// Resident memory of this process in KiB; -1 where it cannot be read.
inline long rssKiB()
{
    return statusKiB("VmRSS");
}

// Peak resident memory of this process in KiB; -1 where it cannot be read.
inline long peakKiB()
{
    return statusKiB("VmHWM");
}

// Heap bytes in use in KiB: unlike the resident size, it falls again when the services free what
// they took to answer, so it shows what the models and views keep.
inline long heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}
