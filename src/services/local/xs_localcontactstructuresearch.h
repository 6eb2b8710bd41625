#pragma once

#include "xs_contact.h"

#include <QSharedPointer>

// The local department structure search task. Every operation answers a safe default until its behaviour is built.
class XS_LocalContactStructureSearch : public XS_ContactStructureSearch
{
    Q_OBJECT
public:
    explicit XS_LocalContactStructureSearch(QObject* parent = nullptr);
    ~XS_LocalContactStructureSearch() override;

    void start() override;
    void getResults(XS_ContactStructureData& out) override;
};
typedef QSharedPointer<XS_LocalContactStructureSearch> XS_LocalContactStructureSearchSP;
