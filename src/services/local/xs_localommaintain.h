#pragma once

#include "xs_om.h"

#include <QSharedPointer>

// Log packing and upload. packLogs writes a zip archive of the log files of the data directory
// (the service log and the client's logs); uploadLogs answers sigUploadLogRst with the world's
// upload result (config uploadResult) or the chosen result of "XS_OmMaintain::uploadLogs".
class XS_LocalOmMaintain : public XS_OmMaintain
{
    Q_OBJECT
public:
    explicit XS_LocalOmMaintain(QObject* parent = nullptr);
    ~XS_LocalOmMaintain() override;

    // 0 = written; 1 = no path, or the archive could not be written (nothing is left behind).
    int packLogs(const QString& archivePath) override;
    // 0 = started; 1 = no such archive.
    int uploadLogs(const QString& archivePath) override;
    void setServerInfo(const XS_OmServerInfo& info) override;

    // The log files packLogs takes, in name order.
    static QStringList logFiles();
};
typedef QSharedPointer<XS_LocalOmMaintain> XS_LocalOmMaintainSP;
