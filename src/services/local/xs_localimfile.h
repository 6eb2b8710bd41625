#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind File. Every operation answers a safe default until its behaviour is built.
class XS_LocalImFile : public XS_LocalImMessage<XS_ImFile>
{
    Q_OBJECT
public:
    explicit XS_LocalImFile(QObject* parent = nullptr);
    ~XS_LocalImFile() override;

    XS_ImFileInfo getFileInfo() override;
    int accept(const QString& savePath) override;
    int reject() override;
    int cancel() override;
    int timeOut() override;
    int isReceived() override;
};
typedef QSharedPointer<XS_LocalImFile> XS_LocalImFileSP;
