#include "unreadlist.h"

#include <QMutexLocker>

UnreadList::UnreadList() = default;

UnreadList::~UnreadList()
{
    clear();
}

int UnreadList::indexOf(const UnreadEntry& entry, int from) const
{
    if (from < 0)
        from = qMax(0, int(m_entries.size()) + from);
    for (int i = from; i < m_entries.size(); ++i) {
        if (m_entries.at(i) == entry)
            return i;
    }
    return -1;
}

int UnreadList::lockedIndexOf(const UnreadEntry& entry, int from) const
{
    QMutexLocker lock(&m_mutex);
    return indexOf(entry, from);
}

void UnreadList::addIfAbsent(const UnreadEntry& entry)
{
    QMutexLocker lock(&m_mutex);
    if (indexOf(entry, 0) == -1)
        m_entries.append(entry);
}

void UnreadList::removeById(const QString& id)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).id == id) {
            m_entries.removeAt(i);
            return;
        }
    }
}

int UnreadList::takeFirst(UnreadEntry& out)
{
    QMutexLocker lock(&m_mutex);
    if (m_entries.isEmpty())
        return -1;
    out = m_entries.takeFirst();
    return 0;
}

void UnreadList::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

bool UnreadList::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.isEmpty();
}

QList<UnreadEntry> UnreadList::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
}
