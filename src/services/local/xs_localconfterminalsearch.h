#pragma once

#include "xs_meeting.h"

#include <QSharedPointer>

// The local conference terminal search task. Every operation answers a safe default until its behaviour is built.
class XS_LocalConfTerminalSearch : public XS_ConfTerminalSearch
{
    Q_OBJECT
public:
    explicit XS_LocalConfTerminalSearch(QObject* parent = nullptr);
    ~XS_LocalConfTerminalSearch() override;

    void start(const XS_ConfTerminalSearchCondition& cond) override;
    QSharedPointer<QList<XS_ConfTerminalPartInfo>> getResults(int& page, int& total) override;
};
typedef QSharedPointer<XS_LocalConfTerminalSearch> XS_LocalConfTerminalSearchSP;
