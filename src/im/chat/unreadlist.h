#pragma once

#include <QList>
#include <QMutex>
#include <QString>

// One chat with unread messages.
struct UnreadEntry
{
    QString id;         // peer account (one-to-one) or chat id
    int chatKind = 0;   // EnChatKind

    bool operator==(const UnreadEntry& other) const { return id == other.id && chatKind == other.chatKind; }
};

// The chats with unread messages in arrival order, each {id, kind} at most once (one id may stand
// with two kinds). Every operation takes the mutex for its own duration only, so none nests it.
class UnreadList
{
public:
    UnreadList();
    ~UnreadList();

    // The first equal entry at or after from (a negative from counts back from the end); -1 when
    // absent. Only under the lock.
    int indexOf(const UnreadEntry& entry, int from = 0) const;
    int lockedIndexOf(const UnreadEntry& entry, int from = 0) const;
    // Appends the entry unless an equal one is held (checked again under the lock).
    void addIfAbsent(const UnreadEntry& entry);
    // Removes the first entry of that id, whatever its kind.
    void removeById(const QString& id);
    // Copies and removes the oldest entry: 0; -1 when the list is empty.
    int takeFirst(UnreadEntry& out);
    void clear();
    bool isEmpty() const;
    QList<UnreadEntry> entries() const;

private:
    QList<UnreadEntry> m_entries;
    mutable QMutex m_mutex;
};
