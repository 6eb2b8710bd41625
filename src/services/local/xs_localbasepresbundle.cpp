/*
 * Tells which numbers belong to the service by bringing them to their canonical form and looking
 * them up among the world's people.
 */
#include "xs_localbasepresbundle.h"

#include "xs_control.h"
#include "xs_localbackend.h"

XS_LocalBasePresBundle::XS_LocalBasePresBundle(QObject* parent)
    : XS_BasePresBundle(parent)
{
}

XS_LocalBasePresBundle::~XS_LocalBasePresBundle() = default;

// An empty canonical form or a closed world gives false without a query. Spellings that share a
// canonical form get the same answer, since that form is what is compared.
bool XS_LocalBasePresBundle::isServiceNumber(const QString& number)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_BasePresBundle::isServiceNumber"), {number});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString account = backend->canonical(number);
    if (account.isEmpty() || !backend->isReady())
        return false;
    // Exactly the people of the world who have an account.
    return backend->world()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE account = :a"), {{QStringLiteral("a"), account}}, 0)
               .toInt()
        > 0;
}

QString XS_LocalBasePresBundle::normalizeNumber(const QString& number)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_BasePresBundle::normalizeNumber"), {number});
    return XS_LocalBackend::instance()->canonical(number);
}
