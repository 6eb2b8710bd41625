#pragma once

#include <QString>

// Names people type, paste or send (contact and group names, the names of files offered in a
// chat): the one place that says which characters such a name drops.
class KQ_Platform_PlainText
{
public:
    // A control character (U+0000 to U+001F, U+007F to U+009F: a bell, an escape, a line break),
    // or a bidirectional control (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069).
    // Neither has a look of its own: a control character draws as a box, if at all, and a
    // bidirectional control only reorders the characters around it, so that "\u202Etxt.exe"
    // reads "exe.txt" and a count drawn after a name reads backwards.
    static bool isControl(QChar c);
    // The text without them: it reads in the order of its characters, each of them seen.
    static QString withoutControls(const QString& text);
    // The same for a text drawn on one line (a signature): a line break or a tab becomes a space
    // rather than joining the words around it.
    static QString oneLine(const QString& text);
};
