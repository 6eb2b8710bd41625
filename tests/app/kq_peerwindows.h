#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

// What the running client shows, as the peer console's "windows" lists it: the tests that drive the
// real executable from outside read the screen through it.
namespace KqPeerWindows {

// One line of the listing: a window or one of its buttons, labels or fields, in the client's screen
// coordinates, with the window it lies in.
struct Shown
{
    QString kind;     // window, button, label, edit
    QRect rect;       // on the screen
    QString name;     // object name
    QString text;
    QString window;   // the object name of its window
};

// The lines of a listing.
QList<Shown> parse(const QString& listing);
// What the client with that data folder shows now; empty when the console gets no answer.
QList<Shown> shown(const QString& dataDir);
// The first thing shown that fits, once it has come to rest (notices slide in): found at the same
// place by two looks in a row.
std::optional<Shown> waitFor(const QString& dataDir, const std::function<bool(const Shown&)>& fits, int timeoutMs = 15000);

} // namespace KqPeerWindows
