#include "xs_localpersonnumbers.h"

#include "xs_localnumbers.h"
#include "xs_localworld.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <chrono>

namespace {

// A key as a number with a leading 1, so that leading zeros count; -1 when it does not fit.
qint64 pack(const QString& key)
{
    if (key.isEmpty() || key.size() > 18)
        return -1;
    qint64 v = 1;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

} // namespace

struct XS_LocalPersonNumbers::Pending
{
    std::future<Built> result;
    // Set once the reading has stopped waiting for the one it was to follow.
    std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);
};

XS_LocalPersonNumbers& XS_LocalPersonNumbers::instance()
{
    static XS_LocalPersonNumbers table;
    return table;
}

XS_LocalPersonNumbers::~XS_LocalPersonNumbers()
{
    finishPreparing();
}

QString XS_LocalPersonNumbers::keyOf(const QString& number, const QString& countryCode, const QString& domain)
{
    const QString canonical = XS_LocalNumbers::canonical(number, countryCode, domain);
    // A short number is its own key: it never has the country code's digits in front.
    return XS_LocalNumbers::isAccountForm(canonical) || XS_LocalNumbers::isShortNumber(canonical) ? XS_LocalNumbers::digits(canonical)
                                                                                                     : QString();
}

bool XS_LocalPersonNumbers::matches(const Built& built, const XS_LocalWorld& world, const QString& countryCode,
                                    const QString& domain)
{
    return built.ok && built.world == &world && built.stamp == world.changeStamp(QStringLiteral("people"))
        && built.countryCode == countryCode && built.domain == domain;
}

void XS_LocalPersonNumbers::prepare(XS_LocalWorld& world, const QString& countryCode, const QString& domain,
                                    const std::shared_future<void>& after)
{
    if (m_pending) {
        // One reading at a time; a finished one is taken or dropped first.
        if (m_pending->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        takePrepared(world, countryCode, domain);
    }
    if (matches(m_table, world, countryCode, domain) || !world.isOpen() || !world.commitDeferred())
        return;
    Built stamps;
    stamps.world = &world;
    stamps.stamp = world.changeStamp(QStringLiteral("people"));
    stamps.countryCode = countryCode;
    stamps.domain = domain;
    const QString path = world.path();
    m_pending = std::make_unique<Pending>();
    m_pending->result = std::async(std::launch::async, [path, stamps, after, started = m_pending->started]() mutable {
        if (after.valid())
            after.wait();
        started->store(true);
        static std::atomic<int> readings{0};
        const QString name = QStringLiteral("kq_personnumbers_%1").arg(++readings);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open())
                read(db, stamps);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return stamps;
    });
}

void XS_LocalPersonNumbers::finishPreparing()
{
    if (m_pending && m_pending->result.valid())
        m_pending->result.wait();
}

void XS_LocalPersonNumbers::takePrepared(XS_LocalWorld& world, const QString& countryCode, const QString& domain)
{
    if (!m_pending)
        return;
    Built built = m_pending->result.get();
    m_pending.reset();
    // A reading that began before the latest change, or under other rules, is of no use.
    if (matches(built, world, countryCode, domain))
        m_table = std::move(built);
}

qint64 XS_LocalPersonNumbers::find(XS_LocalWorld& world, const QString& countryCode, const QString& domain, const QString& key)
{
    // A finished reading is taken. One under way is waited for when the table is not current:
    // it is further along than a new one would be; but not while it still waits for the reading
    // it follows (the lookup would wait for both): the table is read here then.
    if (m_pending) {
        const bool ready = m_pending->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready || (!matches(m_table, world, countryCode, domain) && m_pending->started->load()))
            takePrepared(world, countryCode, domain);
    }
    if (!matches(m_table, world, countryCode, domain)) {
        Built built;
        built.world = &world;
        built.stamp = world.changeStamp(QStringLiteral("people"));
        built.countryCode = countryCode;
        built.domain = domain;
        read(world.database(), built);
        // A failed reading leaves an empty table that is read again at the next lookup.
        m_table = std::move(built);
    }
    const qint64 packed = pack(key);
    return packed > 0 ? m_table.packed.value(packed, -1) : m_table.longKeys.value(key, -1);
}

void XS_LocalPersonNumbers::read(const QSqlDatabase& db, Built& out)
{
    out.packed.clear();
    out.longKeys.clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT personId, number, serviceNumber, mobileNumber, companyNumber, homeNumber, otherNumber, "
                               "extraNumber1, extraNumber2 FROM people ORDER BY position, personId")))
        return;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        for (int i = 1; i <= 8; ++i) {
            const QString n = q.value(i).toString();
            if (n.isEmpty())
                continue;
            const QString key = keyOf(n, out.countryCode, out.domain);
            if (key.isEmpty())
                continue;
            const qint64 packed = pack(key);
            if (packed > 0) {
                if (!out.packed.contains(packed))
                    out.packed.insert(packed, id);
            } else if (!out.longKeys.contains(key)) {
                out.longKeys.insert(key, id);
            }
        }
    }
    out.ok = true;
}
