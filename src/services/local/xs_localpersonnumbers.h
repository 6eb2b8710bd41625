#pragma once

#include <QHash>
#include <QString>

#include <future>
#include <memory>

class QSqlDatabase;
class XS_LocalWorld;

// The directory people by the key of each of their numbers (the digits of the number's account
// form): for each key the first person in directory order (position, then personId). Read once,
// and again after the people or the number rules (country code, domain) changed. A key is kept as
// a number (with a leading 1 so that leading zeros count) while it fits, which keeps a large
// directory's table small.
//
// prepare() reads the table on a thread of its own (a read-only connection of its own to the
// world file), so that the first lookup after sign-in of a number that is no account does not wait
// for every person to be read; find() takes that reading when the world and the rules have not
// changed since it began, and reads again itself otherwise.
class XS_LocalPersonNumbers
{
public:
    // The one of the process's world.
    static XS_LocalPersonNumbers& instance();
    ~XS_LocalPersonNumbers();

    // Starts reading the people's numbers in the background under the given rules, unless the
    // table is current or a reading is under way; the reading begins once after (when valid) is
    // ready. Commits the world's deferred writes first, so that the file holds what the world's
    // change stamp says. Call outside a transaction.
    void prepare(XS_LocalWorld& world, const QString& countryCode, const QString& domain,
                 const std::shared_future<void>& after = std::shared_future<void>());
    // Waits for a reading under way.
    void finishPreparing();

    // The personId of the first person with a number of that key, -1 when none.
    qint64 find(XS_LocalWorld& world, const QString& countryCode, const QString& domain, const QString& key);

    // The key of a number under the given rules: the digits of its account form, empty when it
    // has none.
    static QString keyOf(const QString& number, const QString& countryCode, const QString& domain);

private:
    struct Built
    {
        const XS_LocalWorld* world = nullptr;
        quint64 stamp = 0;
        QString countryCode;
        QString domain;
        bool ok = false;
        QHash<qint64, qint64> packed;
        QHash<QString, qint64> longKeys;
    };
    struct Pending;

    static void read(const QSqlDatabase& db, Built& out);
    static bool matches(const Built& built, const XS_LocalWorld& world, const QString& countryCode, const QString& domain);
    void takePrepared(XS_LocalWorld& world, const QString& countryCode, const QString& domain);

    Built m_table;
    std::unique_ptr<Pending> m_pending;
};
