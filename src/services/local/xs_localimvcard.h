#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind Vcard. Every operation answers a safe default until its behaviour is built.
class XS_LocalImVcard : public XS_LocalImMessage<XS_ImVcard>
{
    Q_OBJECT
public:
    explicit XS_LocalImVcard(QObject* parent = nullptr);
    ~XS_LocalImVcard() override;

    XS_ImVcardInfo getVcardInfo() override;
    int accept(const QString& path) override;
    XS_ImVcardInfo getVcardInfoOf(const QString& path) override;
};
typedef QSharedPointer<XS_LocalImVcard> XS_LocalImVcardSP;
