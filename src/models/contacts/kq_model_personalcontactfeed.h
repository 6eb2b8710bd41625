#pragma once

#include "xs_contact.h"
#include "zelq.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

// The user's personal contacts handed to a table a slice at a time, from the event loop: every
// contact (the groups in the service's order, each group's members in their order) or the
// contacts the service finds for a keyword, in its order. Reading a contact's record costs the
// service a lookup, and a front desk keeps tens of thousands of contacts: a slice reads a few
// milliseconds' worth, so that the window that lists them answers the user meanwhile. The first
// slice, read before feedAll() or feedMatches() returns, holds FirstSlice contacts whatever the
// time: a window opens with its first rows, and a short list is handed on (and finished) whole
// then. GUI thread only.
class KQ_Model_PersonalContactFeed : public QObject
{
    Q_OBJECT
public:
    // The first slice reads this many contacts; every later one at least one, and more while it
    // is under SliceMs.
    static constexpr int FirstSlice = 200;
    static constexpr int SliceMs = 8;

    explicit KQ_Model_PersonalContactFeed(QObject* parent = nullptr);
    ~KQ_Model_PersonalContactFeed() override;

    // Starts over with every personal contact.
    void feedAll();
    // Starts over with the personal contacts that match the keyword.
    void feedMatches(const QString& keyword);
    // Hands on nothing more (a new search, the rows cleared); sigFinished is not sent.
    void stop();
    bool isFeeding() const { return m_feeding; }

signals:
    // The records of the next contacts, their ids set. A receiver may stop or restart the feed.
    void sigContacts(const QList<XS_ContactData>& contacts);
    // Every contact of the feed was handed on.
    void sigFinished();

private:
    struct Source
    {
        XS_ContactGroupSP group;   // null: read through the service
        QList<ZELQ_ULONG> ids;
    };
    void start(QList<Source> sources);
    void feedSlice(bool first);

    QList<Source> m_sources;
    int m_source = 0;
    int m_next = 0;
    bool m_feeding = false;
    // Tells a slice that a receiver started the feed over or stopped it.
    quint64 m_generation = 0;
    QTimer m_timer;
};
