/*
 * Reads and replaces whole files; the flush in write makes a failure to store buffered bytes show
 * in its result.
 */
#include "kq_filebytes.h"

#include <QFile>

QByteArray KqFileBytes::read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool KqFileBytes::write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}
