#pragma once

#include <QString>

// Names of files on the local file systems, for names other people choose (a file offered in a
// chat): the one place that says what such a name may hold, how it is shortened to what the file
// system takes, and how it is shown.
class KQ_Platform_FileName
{
public:
    // NAME_MAX of the local file systems: bytes of one name in the local encoding (UTF-8).
    static constexpr int MaxBytes = 255;
    // A safe write puts its new content in a temporary file beside the name, the name followed by
    // ".XXXXXX", and renames it over the name once whole: a name it writes leaves these 7 bytes.
    static constexpr int TemporaryBytes = 7;
    // The "(n)" that keeps a file apart from a namesake, up to "(999999)".
    static constexpr int NumberBytes = 8;

    // The length of the name in bytes of the local encoding.
    static int bytes(const QString& name);
    // One plain name: not empty nor blank, not "." or "..", no "/" or "\" and no control
    // character.
    static bool isPlainName(const QString& name);
    // A file's name or path as every window shows it: without control characters and
    // bidirectional controls (KQ_Platform_PlainText). Without them a name reads in the order of
    // its characters, and its real extension is where the eye looks for it.
    static QString shown(const QString& nameOrPath);
    // The real extension of a file's name or path, the one the desktop opens the file by: the
    // text after the last "." of its name (the part after the last "/" or "\") as shown(), in
    // lower case; "" when the name has no "." or ends in one. "x.png.exe" -> "exe", "a.b/c" -> "".
    // Every choice made from a name (its type icon, whether it may be sent) reads this, never a
    // ".png" found elsewhere in the name.
    static QString extension(const QString& nameOrPath);
    // The name cut to at most maxBytes bytes of the local encoding, between two characters as the
    // reader sees them (never inside one), its extension (from the last ".", 1/4 of maxBytes at
    // most) kept: "<long>.pdf" -> "<shorter>.pdf". A name that fits is returned as it is.
    static QString fitted(const QString& name, int maxBytes);
    // The name a file offered under that name is stored under: shown() of it, fitted to
    // MaxBytes - TemporaryBytes - numberRoom, so that a safe write can replace it and, with the
    // default room, a number can still keep it apart from a namesake. A name that fits is kept
    // as it reads. "" when what is left is no plain name.
    static QString storedName(const QString& name, int numberRoom = NumberBytes);
};
