#pragma once

#include <QJsonObject>
#include <QString>

// A stored message of the history benchmarks' worlds, of the n-th kind in turn: text, file,
// picture, location, SMS, voice, card, call; text and sms are the texts of the text and SMS kinds.
inline QJsonObject benchHistoryMessage(const QString& owner, const QString& chatId, int chatKind, const QString& from,
                                       const QString& time, int n, const QString& text, const QString& sms)
{
    static const int kinds[] = {0, 8, 3, 1, 5, 4, 10, 257};
    const int kind = kinds[n % 8];
    QJsonObject m{{"owner", owner}, {"chatKind", chatKind}, {"chatId", chatId}, {"from", from}, {"time", time}, {"msgType", kind}};
    switch (kind) {
    case 0: m.insert("text", text); break;
    case 1: m.insert("text", QStringLiteral("Office?q=53.9,27.5?%1").arg(n)); break;
    case 8: m.insert("fileName", QStringLiteral("report-%1.pdf").arg(n)); m.insert("fileSize", 1000 + n); break;
    case 3: m.insert("fileName", QStringLiteral("photo-%1.png").arg(n)); break;
    case 4: m.insert("fileName", QStringLiteral("clip-%1.amr").arg(n)); m.insert("duration", n % 60); break;
    case 5: m.insert("text", sms); break;
    case 10: m.insert("text", QStringLiteral("Card %1||+375290%2").arg(n).arg(n)); break;
    default: m.insert("duration", n % 600); break;
    }
    return m;
}
