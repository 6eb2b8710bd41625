#pragma once

#include "xs_localimmessage.h"
#include "xs_localimtransfer.h"

#include <QSharedPointer>

// The local business card message: a UTF-8 vCard file, 0 until received, then 5 (6 failed; one
// that could not be written stays 0, to be fetched again).
class XS_LocalImVcard : public XS_LocalImMessage<XS_ImVcard>, public XS_LocalImTransfer
{
    Q_OBJECT
public:
    explicit XS_LocalImVcard(QObject* parent = nullptr);
    ~XS_LocalImVcard() override;

    XS_ImVcardInfo getVcardInfo() override;
    int accept(const QString& path) override;
    XS_ImVcardInfo getVcardInfoOf(const QString& path) override;

    void applyStep(const QString& step) override;
};
typedef QSharedPointer<XS_LocalImVcard> XS_LocalImVcardSP;
