#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;

// The connections between the module controllers, as data. Each row names its two ends: a
// controller by its class name (looked up in the instance registry), the composition root
// ("KQ_App"), the conference module ("KQ_Conference") or the application object
// ("KQ_Application"). Rows are made in table order, so where one signal has several receivers
// they run in that order. A row whose sender or receiver does not exist (yet) is left out.
class KQ_App_ConnectionTable
{
public:
    enum Kind {
        Slot,        // signal -> slot, Qt::AutoConnection
        QueuedSlot,  // signal -> slot, Qt::QueuedConnection
        Relay,       // signal -> the receiver's signal of that signature, Qt::AutoConnection
        // signal(XS_ContactData) -> the receiver's slot(QString) given the record's account
        RecordAccount,
    };

    struct Row
    {
        int number;
        const char* sender;
        const char* signal;
        const char* receiver;
        const char* method;
        Kind kind;
    };

    struct Result
    {
        QList<int> made;
        QList<int> skipped;   // an end does not exist
        QList<int> failed;    // both ends exist, but a signature does not
    };

    // Finds an end by name; null when it does not exist.
    using Resolver = std::function<QObject*(const QString& name)>;

    static const char* const kApp;
    static const char* const kConference;
    static const char* const kApplication;

    // Every row, in table order.
    static const QList<Row>& rows();

    // Makes the rows numbered firstRow .. lastRow, in table order.
    static Result connectRows(int firstRow, int lastRow, const Resolver& endOf);

    // Makes one row; true when the connection was made.
    static bool connectRow(const Row& row, QObject* sender, QObject* receiver);
};
