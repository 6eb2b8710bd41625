#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class QLabel;

// The times shown beside chat and history messages. The service stores them as UTC text
// ("yyyy-MM-ddThh:mm:ssZ"); they are shown in the local time of the message's own date (summer
// time and half-hour zones included): "hh:mm:ss" for today or later, the full
// "yyyy-MM-dd hh:mm:ss" for an earlier day. Today and now are the client's clock's
// (KQ_Common_Clock).
struct KQ_Common_MessageTime
{
    // The local time of a stored time; invalid when the text cannot be read. A final "T" is read
    // like the "Z" (some records are written so).
    static QDateTime localTime(const QString& stored);
    // The short or full form as above; empty when the stored time cannot be read. today: the
    // local date the rule compares with.
    static QString shortTime(const QString& stored, const QDate& today);
    static QString shortTime(const QString& stored);
    // shortTime, or the current time "hh:mm:ss" when the stored time cannot be read.
    static QString shownTime(const QString& stored);
    // "yyyy-MM-dd hh:mm:ss"; the current time when the stored time cannot be read.
    static QString fullTime(const QString& stored);
    // The current time as "hh:mm:ss".
    static QString nowShort();

    // What stands for a time that cannot be read: nothing, or the time the row was filled at.
    enum class Unreadable { Nothing, FillTime };
    // Shows before followed by the stored time's shortTime on the label, and again each time the
    // day changes while the label lives: a message of today reads with its date once that day is
    // over. A later call for the same label replaces the earlier.
    static void show(QLabel* label, const QString& stored, const QString& before = QString(), Unreadable unreadable = Unreadable::FillTime);
};
