#include "xs_localimimage.h"

#include "xs_control.h"

XS_LocalImImage::XS_LocalImImage(QObject* parent)
    : XS_LocalImMessage<XS_ImImage>(parent)
{
}

XS_LocalImImage::~XS_LocalImImage() = default;

XS_ImImageInfo XS_LocalImImage::getImageInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImImage::getImageInfo"), {});
    return {};
}

int XS_LocalImImage::accept(const QString& path)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImImage::accept"), {path});
    return 0;
}

int XS_LocalImImage::reject()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImImage::reject"), {});
    return 0;
}

int XS_LocalImImage::cancel()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImImage::cancel"), {});
    return 0;
}
