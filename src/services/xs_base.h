#pragma once

// Base service: start of the service layer, and the presence bundle of service numbers.

#include "zelq.h"

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

// Given to XS_BaseService::initial.
struct XS_BaseInitData
{
    QString dataDir;       // data directory, native separators; the world database lives here
    int reserved = 0;      // left at its default
    QString logFilePath;   // service log file (ZELQ_LogInfoStr / ZELQ_LogErrStr)
    QString version;       // "V1.7.13.33-01010000"
    int mode = 1;
    int terminalType = 0;
    // Called when the local data file was found damaged, with the path of the untouched copy kept
    // of it, before a fresh one is made in its place: to tell the user.
    std::function<void(const QString& keptCopy)> damagedDataFound;
    // Called when another program holds the local data file locked past a short wait, with its
    // path: the start gives up and leaves the file as it is; to tell the user.
    std::function<void(const QString& path)> dataHeldElsewhere;
    // Called when this user cannot write the local data file (or its log, or its folder), with
    // the path of what cannot be written: the start gives up and leaves it as it is; to tell.
    std::function<void(const QString& path)> dataNotWritable;
    // Called when the local data file is one this version cannot use, with its path and whether a
    // newer version made it (else it is no data file of this client at all: another program's
    // database, a folder): the start gives up and leaves the file as it is; to tell the user.
    std::function<void(const QString& path, bool newer)> unusableDataFound;
    // Called when what stood at the name of the local data file's log or index was no file (a
    // folder, a pipe), with the path it was moved aside to, as it is; the data file opens as it
    // is. To tell the user.
    std::function<void(const QString& keptAs)> strayFound;
    // Called when the local data file's name is a link (the user's) that leads to no file (its
    // disk not there, pointing to a folder), with the link's path and what it points to: the start
    // gives up and leaves both as they are; to tell the user.
    std::function<void(const QString& link, const QString& pointsTo)> dataUnreachable;
    // Called when the key of the passwords remembered on this device was found damaged (cut
    // short, of another size, not the user's, a folder), with the path of the untouched copy kept
    // of it and the accounts whose remembered password it leaves unreadable (no longer offered):
    // to tell the user. The next password remembered makes a new key.
    std::function<void(const QString& keptCopy, const QStringList& accounts)> damagedKeyFound;
};
Q_DECLARE_METATYPE(XS_BaseInitData)

// Registers every record, typedef and list that crosses a queued connection under the spelling
// the signals use ("ZELQ_ULONG", "XS_ContactData", ...). Idempotent; XS_BaseService::initial calls it.
void XS_registerMetaTypes();

class XS_BaseService
{
public:
    // Opens the world under dataDir and starts logging; 0 = ready.
    static int initial(const XS_BaseInitData& data);
    // Ends the service layer as the client ends: the world is closed, its log folded into its
    // file, so that the file alone holds it.
    static void release();
};

// Tells which numbers are accounts of the service.
class XS_BasePresBundle : public QObject
{
    Q_OBJECT
public:
    explicit XS_BasePresBundle(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_BasePresBundle() override = default;

    // true = the number (any accepted form) is an account of the service
    virtual bool isServiceNumber(const QString& number) = 0;
    virtual QString normalizeNumber(const QString& number) = 0;
};
typedef QSharedPointer<XS_BasePresBundle> XS_BasePresBundleSP;

class XS_BaseContainer
{
public:
    // null before the base service is ready
    static XS_BasePresBundleSP getPresBundle();
};
