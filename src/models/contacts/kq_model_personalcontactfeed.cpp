/*
 * Collects the contact ids at once, then reads the records slice by slice and emits them, the
 * first slice directly and the later ones from a zero-interval timer. feedAll and feedMatches
 * build the sources, start drops the feed before, and feedSlice moves m_source and m_next forward
 * until the sources run out.
 */
#include "kq_model_personalcontactfeed.h"

#include "kq_common_serviceaccess.h"

#include <QElapsedTimer>

KQ_Model_PersonalContactFeed::KQ_Model_PersonalContactFeed(QObject* parent)
    : QObject(parent)
{
    // feedSlice starts the timer again only while contacts are left, so a finished feed leaves
    // nothing running.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { feedSlice(false); });
}

KQ_Model_PersonalContactFeed::~KQ_Model_PersonalContactFeed() = default;

void KQ_Model_PersonalContactFeed::feedAll()
{
    QList<Source> sources;
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService()) {
        for (const QString& name : service->getGroupNames()) {
            Source source;
            source.group = service->getGroup(name);
            if (!source.group)
                continue;
            source.ids = source.group->getMemberIds();
            if (!source.ids.isEmpty())
                sources.append(source);
        }
    }
    start(sources);
}

void KQ_Model_PersonalContactFeed::feedMatches(const QString& keyword)
{
    QList<Source> sources;
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        sources.append(Source{XS_ContactGroupSP(), service->searchLocal(keyword)});
    start(sources);
}

void KQ_Model_PersonalContactFeed::stop()
{
    ++m_generation;
    m_timer.stop();
    m_feeding = false;
    m_sources.clear();
    m_source = 0;
    m_next = 0;
}

void KQ_Model_PersonalContactFeed::start(QList<Source> sources)
{
    stop();
    m_sources = std::move(sources);
    m_feeding = true;
    feedSlice(true);
}

void KQ_Model_PersonalContactFeed::feedSlice(bool first)
{
    if (!m_feeding)
        return;
    const quint64 generation = m_generation;
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    QList<XS_ContactData> slice;
    QElapsedTimer clock;
    clock.start();
    int read = 0;
    // With 250 ids in one group the first slice leaves m_next at 200 and the next goes on from
    // there. Ids whose contact is gone count as read too.
    while (m_source < m_sources.size() && (first ? read < FirstSlice : (read == 0 || clock.elapsed() < SliceMs))) {
        const Source& source = m_sources.at(m_source);
        if (m_next >= source.ids.size()) {
            ++m_source;
            m_next = 0;
            continue;
        }
        const ZELQ_ULONG id = source.ids.at(m_next++);
        ++read;
        // A contact that left its group or the list since the ids were read is passed over.
        const XS_ContactSP contact = source.group ? source.group->getContact(id) : service ? service->getContact(id) : XS_ContactSP();
        if (contact)
            slice.append(contact->getData());
    }
    // Settled before the signal, since a receiver may clear m_sources through stop.
    const bool done = m_source >= m_sources.size();
    if (!slice.isEmpty())
        emit sigContacts(slice);
    // The receiver started over or stopped: that feed is another one now.
    if (generation != m_generation)
        return;
    if (!done) {
        m_timer.start();
        return;
    }
    // The state is put away before sigFinished, so that a receiver can start a new feed from it.
    m_feeding = false;
    m_sources.clear();
    emit sigFinished();
}
