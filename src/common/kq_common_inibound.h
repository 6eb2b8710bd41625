#pragma once

#include <QString>
#include <QVariant>

// The bound on one value of the settings files (user.ini, appcfg.ini): far above anything the
// client stores (a list of enciphered replies is a few KB), far below what would weigh on memory
// once the settings file is read whole at every open and written back at every save.
namespace KQ_Common_IniBound {

constexpr qint64 MaxLine = 256 * 1024;

// Removes from the ini file at path every line longer than MaxLine, reading the file in pieces
// (an oversized line is never held whole) and logging the key of each line dropped. The rest of
// the file is kept as it was, its mode included. The number of lines dropped; 0 also when the
// file is missing or cannot be rewritten.
int dropOversizedLines(const QString& path);
// Whether a value to store is past the bound (its text, or its texts together).
bool isOversized(const QVariant& value);

} // namespace KQ_Common_IniBound
