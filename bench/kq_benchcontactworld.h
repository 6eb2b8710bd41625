#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

// The world of the contact benchmarks: the user "me" with groups x perGroup personal contacts,
// each a directory person with an account, a presence status of 0, 1, 2, 4, 4, 8 in turn and,
// when asked, a signature; the groups "分组 00", "分组 01" ...

inline QString benchContactAccount(int n)
{
    return QStringLiteral("+37529%1").arg(2000000 + n);
}

inline QString benchContactGroup(int g)
{
    return QStringLiteral("分组 %1").arg(g, 2, 10, QLatin1Char('0'));
}

// A front desk's book of that many contacts: four fifths in the first group, the rest shared by
// ten more.
inline QList<int> benchFrontDeskGroups(int contacts)
{
    const int big = contacts * 4 / 5;
    QList<int> sizes{big};
    for (int g = 0; g < 10; ++g)
        sizes.append((contacts - big) / 10 + (g < (contacts - big) % 10 ? 1 : 0));
    return sizes;
}

// The same world with groups of the sizes given ("分组 00" of the first size ...), as an object a
// benchmark may add to (stored messages, say) before it writes it.
inline QJsonObject benchContactWorldObject(const char* me, const QList<int>& groupSizes, bool signatures)
{
    QJsonArray people{QJsonObject{{"account", me}, {"name", "Me"}}};
    QJsonArray presence;
    QJsonArray groups;
    int n = 0;
    for (int g = 0; g < groupSizes.size(); ++g) {
        QJsonArray members;
        for (int i = 0; i < groupSizes.at(g); ++i, ++n) {
            const QString account = benchContactAccount(n);
            people.append(QJsonObject{{"account", account}, {"name", QStringLiteral("联系人 %1").arg((n * 7919) % 100000)}});
            QJsonObject record{{"account", account}, {"status", QJsonArray{0, 1, 2, 4, 4, 8}.at(n % 6)}};
            if (signatures) {
                record.insert("signature", QStringLiteral("签名 %1").arg(n));
                record.insert("markState", 1);
            }
            presence.append(record);
            members.append(QJsonObject{{"account", account}});
        }
        groups.append(QJsonObject{{"name", benchContactGroup(g)}, {"members", members}});
    }
    return QJsonObject{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", me}, {"password", "pw"}}}},
        {"presence", presence},
        {"contacts", QJsonArray{QJsonObject{{"owner", me}, {"groups", groups}}}},
    };
}

inline QByteArray benchContactWorld(const char* me, int groupCount, int perGroup, bool signatures)
{
    return QJsonDocument(benchContactWorldObject(me, QList<int>(groupCount, perGroup), signatures)).toJson(QJsonDocument::Compact);
}
