#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QRect>

struct xcb_connection_t;

// Watches, on a connection of its own, the windows the X server maps at the top level while it
// lives (a window shown for a moment and hidden again included), with the place each had.
class KqMapWatcher
{
public:
    KqMapWatcher();
    ~KqMapWatcher();
    KqMapWatcher(const KqMapWatcher&) = delete;
    KqMapWatcher& operator=(const KqMapWatcher&) = delete;
    // The windows mapped so far that lay wholly outside the screen: X id and place.
    QList<QPair<quint32, QRect>> offScreen();

private:
    void drain();
    xcb_connection_t* m_connection = nullptr;
    QRect m_screen;
    QHash<quint32, QRect> m_places;
    QList<QPair<quint32, QRect>> m_mapped;
};
