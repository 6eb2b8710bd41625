#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes as the tests of stored files read and lay them down: whole, without the client's
// rules for writing (a test puts a damaged or cut file in place as a crash or a full disk left it).
class KqFileBytes
{
public:
    // The file's bytes; empty when it cannot be read.
    static QByteArray read(const QString& path);
    // Replaces the file's bytes; true when every byte was written.
    static bool write(const QString& path, const QByteArray& bytes);
};
