/*
 * Answers which microphones, speakers and cameras calls can use and which one is chosen, without
 * keeping state of its own. Lookups by name, by id and by choice go through list(), which takes a
 * kind either wholly from the world or wholly from the machine, as fromWorld() decides. The choice
 * itself is an id in the world's configuration.
 */
#include "xs_localmediadevices.h"

#include "kq_platform_mediadevices.h"
#include "xs_localbackend.h"

#include <QStringList>

namespace {

// These words are stored data: they match the kind column, the fakeDevices entries and the end of
// the configuration key.
const char* kindName(XS_LocalMediaDevices::Kind kind)
{
    switch (kind) {
    case XS_LocalMediaDevices::Microphone: return "microphone";
    case XS_LocalMediaDevices::Speaker: return "speaker";
    case XS_LocalMediaDevices::Camera: return "camera";
    }
    return "";
}

QString chosenKey(XS_LocalMediaDevices::Kind kind)
{
    return QStringLiteral("chosen.") + QLatin1String(kindName(kind));
}

} // namespace

// Entries are compared exactly and not trimmed: "microphone,camera" names both kinds, but
// "microphone, camera" names just the microphone.
bool XS_LocalMediaDevices::fromWorld(Kind kind)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    return backend->isReady()
        && backend->world().config(QStringLiteral("fakeDevices")).split(QLatin1Char(',')).contains(QLatin1String(kindName(kind)));
}

QList<XS_LocalMediaDevices::Device> XS_LocalMediaDevices::list(Kind kind)
{
    QList<Device> out;
    if (fromWorld(kind)) {
        for (const QVariantMap& row : XS_LocalBackend::instance()->world().select(
                 QStringLiteral("SELECT id, name FROM devices WHERE kind = :k ORDER BY position, id"),
                 {{QStringLiteral("k"), QLatin1String(kindName(kind))}}))
            out.append({row.value(QStringLiteral("id")).toString(), row.value(QStringLiteral("name")).toString(), true});
        // A kind named in fakeDevices but without rows gives an empty list, not the machine's
        // devices.
        return out;
    }
    KQ_Platform_MediaDevices* machine = KQ_Platform_MediaDevices::instance();
    const QList<KQ_Platform_MediaDevices::Device> devices = kind == Microphone ? machine->microphones()
                                                          : kind == Speaker    ? machine->speakers()
                                                                               : machine->cameras();
    for (const KQ_Platform_MediaDevices::Device& device : devices)
        out.append({QString::fromUtf8(device.id), device.name, false});
    return out;
}

XS_LocalMediaDevices::Device XS_LocalMediaDevices::byName(Kind kind, const QString& name)
{
    for (const Device& device : list(kind))
        if (device.name == name)
            return device;
    return {};
}

XS_LocalMediaDevices::Device XS_LocalMediaDevices::byId(Kind kind, const QString& id)
{
    for (const Device& device : list(kind))
        if (device.id == id)
            return device;
    return {};
}

// A chosen device that is absent stays stored, so it is picked again once it returns. With no
// devices the result is a default Device with an empty id.
XS_LocalMediaDevices::Device XS_LocalMediaDevices::chosen(Kind kind)
{
    const QList<Device> devices = list(kind);
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString id = backend->isReady() ? backend->world().config(chosenKey(kind)) : QString();
    for (const Device& device : devices)
        if (device.id == id)
            return device;
    return devices.value(0);
}

void XS_LocalMediaDevices::choose(Kind kind, const QString& id)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (backend->isReady())
        backend->world().setConfig(chosenKey(kind), id);
}
