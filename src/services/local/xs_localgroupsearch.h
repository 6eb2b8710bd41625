#pragma once

#include "xs_group.h"

#include <QSharedPointer>

// The local group search task. Every operation answers a safe default until its behaviour is built.
class XS_LocalGroupSearch : public XS_GroupSearch
{
    Q_OBJECT
public:
    explicit XS_LocalGroupSearch(QObject* parent = nullptr);
    ~XS_LocalGroupSearch() override;

    void start() override;
    void getResults(QList<XS_GroupInfo>& out) override;
    XS_GroupSP getGroup(const XS_GroupInfo& info) override;
};
typedef QSharedPointer<XS_LocalGroupSearch> XS_LocalGroupSearchSP;
