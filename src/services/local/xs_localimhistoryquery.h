#pragma once

#include "xs_im.h"

#include <QSharedPointer>

// The local IM history query. Every operation answers a safe default until its behaviour is built.
class XS_LocalImHistoryQuery : public XS_ImHistoryQuery
{
    Q_OBJECT
public:
    explicit XS_LocalImHistoryQuery(QObject* parent = nullptr);
    ~XS_LocalImHistoryQuery() override;

    void getHistoryPeers(QVector<XS_ImGroup>& multi, QVector<XS_ImGroup>& fixed) override;
    void getHistoryChats(QStringList& out) override;
    void search(const XS_ImHistorySearchConds& conds, QVector<XS_ImHistoryData>& out, ZELQ_ULONG& total) override;
};
typedef QSharedPointer<XS_LocalImHistoryQuery> XS_LocalImHistoryQuerySP;
