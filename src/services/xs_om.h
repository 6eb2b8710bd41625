/*
 * Declares the abstract interfaces for finding a newer version, sending logs to a server and
 * reading web addresses. The factory gives out a shared service, which in turn hands out a
 * separate object for each of these jobs. An upgrade check and a log upload report back through
 * signals, so connect to them before starting either. Logs go in two steps: pack them into an
 * archive, then upload that same path.
 */
#pragma once

// Operations-and-maintenance service: upgrade check, log upload, URL configuration.

#include "zelq.h"

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

struct XS_OmUpgradeInfo
{
    int force = 0;      // non-zero = mandatory upgrade
    QString version;    // full version text, e.g. "1.7.14.2"
    // Test this before force: with an empty address there is no package to fetch, whatever force
    // says.
    QString address;    // package URL; empty = the running version is current
    QString notes;
};
Q_DECLARE_METATYPE(XS_OmUpgradeInfo)

struct XS_OmServerInfo
{
    QString host;
    QString port;
    QString standbyHost;
    QString standbyPort;
    bool secureLogin = false;
};
Q_DECLARE_METATYPE(XS_OmServerInfo)

class XS_OmUpgrade : public QObject
{
    Q_OBJECT
public:
    explicit XS_OmUpgrade(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_OmUpgrade() override = default;

    virtual void setLanguage(const QString& language) = 0;
    // answers later: sigUpgradeCheckResult, then sigUpgradeNotify
    virtual void checkUpgrade() = 0;
    virtual void getUpgradeInfo(XS_OmUpgradeInfo& out) = 0;

signals:
    void sigUpgradeCheckResult(ZELQ_INT result);
    void sigUpgradeNotify();
};
// The last shared pointer deletes the object, so one held this way must not also have a QObject
// parent that would delete it.
typedef QSharedPointer<XS_OmUpgrade> XS_OmUpgradeSP;

class XS_OmMaintain : public QObject
{
    Q_OBJECT
public:
    explicit XS_OmMaintain(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_OmMaintain() override = default;

    // 0 = the archive of the logs is written
    virtual int packLogs(const QString& archivePath) = 0;
    // 0 = the upload started; the outcome is sigUploadLogRst
    virtual int uploadLogs(const QString& archivePath) = 0;
    virtual void setServerInfo(const XS_OmServerInfo& info) = 0;

signals:
    // moc records the parameter type as spelled, so a string-based connect has to write ZELQ_INT,
    // not int.
    void sigUploadLogRst(ZELQ_INT result);
};
typedef QSharedPointer<XS_OmMaintain> XS_OmMaintainSP;

class XS_OmUrlConfig : public QObject
{
    Q_OBJECT
public:
    explicit XS_OmUrlConfig(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_OmUrlConfig() override = default;

    // exactly "CorpAdminLogin" = the account may open the administration page
    virtual QString getLoginKind() = 0;
    virtual void getSelfServiceUrl(QString& out) = 0;
    virtual QString getPortalUrl() = 0;
    virtual QString getAuthToken() = 0;
};
typedef QSharedPointer<XS_OmUrlConfig> XS_OmUrlConfigSP;

class XS_OmService : public QObject
{
    Q_OBJECT
public:
    explicit XS_OmService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_OmService() override = default;

    virtual XS_OmUpgradeSP getUpgrade() = 0;
    virtual XS_OmMaintainSP getMaintain() = 0;
    virtual XS_OmUrlConfigSP getUrlConfig() = 0;

    // An implementation that overrides the form without arguments hides this overload in its own
    // class; calls through XS_OmService still find it.
    void getMaintain(XS_OmMaintainSP& out) { out = getMaintain(); }
    void getUrlConfig(XS_OmUrlConfigSP& out) { out = getUrlConfig(); }
};
typedef QSharedPointer<XS_OmService> XS_OmServiceSP;

class XS_OmFactory
{
public:
    static int initial();
    static XS_OmServiceSP getService();
    static void destroy();
};
