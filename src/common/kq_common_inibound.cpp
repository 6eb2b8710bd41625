#include "kq_common_inibound.h"

#include "kq_platform_privatefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

// The key of an ini line for the log: up to its "=", shortened, control characters left out.
QByteArray iniLineKey(const QByteArray& start)
{
    QByteArray key = start.left(start.indexOf('=')).left(64);
    for (char& c : key)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return key;
}

// Reads the rest of an oversized line (up to and with its line break) without keeping it.
void skipRestOfIniLine(QFile& file)
{
    char chunk[16 * 1024];
    while (!file.atEnd()) {
        const qint64 n = file.readLine(chunk, sizeof chunk);
        if (n <= 0 || chunk[n - 1] == '\n')
            return;
    }
}

} // namespace

int KQ_Common_IniBound::dropOversizedLines(const QString& path)
{
    // No line can be past the bound in a file that is not: the usual case costs one look.
    if (QFileInfo(path).size() <= MaxLine)
        return 0;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!KQ_Platform_PrivateFiles::open(out, QIODevice::WriteOnly))
        return 0;
    QByteArray line(int(MaxLine) + 2, '\0');
    int dropped = 0;
    while (!in.atEnd()) {
        const qint64 n = in.readLine(line.data(), line.size());
        if (n <= 0)
            break;
        // At most MaxLine + 1 bytes are read: a line that has not ended there is past the bound.
        const bool wholeLine = line.at(n - 1) == '\n' || in.atEnd();
        if (wholeLine) {
            // A line the disk does not take whole leaves the file as it was.
            if (!KQ_Platform_PrivateFiles::writeAll(out, QByteArray::fromRawData(line.constData(), n)))
                return 0;
            continue;
        }
        ++dropped;
        qWarning("settings file %s: the value of \"%s\" is longer than %lld bytes and is dropped", qPrintable(QFileInfo(path).fileName()),
                 iniLineKey(QByteArray(line.constData(), 256)).constData(), MaxLine);
        if (!wholeLine)
            skipRestOfIniLine(in);
    }
    in.close();
    if (dropped == 0) {
        out.cancelWriting();
        return 0;
    }
    // The settings file that replaces it is the user's alone (0600), whatever the mode it was found with.
    if (!out.commit())
        return 0;
    return dropped;
}

bool KQ_Common_IniBound::isOversized(const QVariant& value)
{
    qint64 size = 0;
    switch (value.typeId()) {
    case QMetaType::QString:
        size = value.toString().size();
        break;
    case QMetaType::QByteArray:
        size = value.toByteArray().size();
        break;
    case QMetaType::QStringList:
        for (const QString& item : value.toStringList())
            size += item.size();
        break;
    default:
        break;
    }
    return size > MaxLine;
}
