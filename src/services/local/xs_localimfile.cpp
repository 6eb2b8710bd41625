#include "xs_localimfile.h"

#include "xs_control.h"

XS_LocalImFile::XS_LocalImFile(QObject* parent)
    : XS_LocalImMessage<XS_ImFile>(parent)
{
}

XS_LocalImFile::~XS_LocalImFile() = default;

XS_ImFileInfo XS_LocalImFile::getFileInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImFile::getFileInfo"), {});
    return {};
}

int XS_LocalImFile::accept(const QString& savePath)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImFile::accept"), {savePath});
    return 0;
}

int XS_LocalImFile::reject()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImFile::reject"), {});
    return 0;
}

int XS_LocalImFile::cancel()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImFile::cancel"), {});
    return 0;
}

int XS_LocalImFile::timeOut()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImFile::timeOut"), {});
    return 0;
}

int XS_LocalImFile::isReceived()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImFile::isReceived"), {});
    return 0;
}
