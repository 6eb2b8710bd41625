#pragma once

#include "xs_im.h"

#include <QSharedPointer>

// The local IM history: the stored messages of the signed-in user, searched synchronously. A page
// holds the newest matches first (page 1 = the newest pageSize messages).
class XS_LocalImHistoryQuery : public XS_ImHistoryQuery
{
    Q_OBJECT
public:
    explicit XS_LocalImHistoryQuery(QObject* parent = nullptr);
    ~XS_LocalImHistoryQuery() override;

    void getHistoryPeers(QVector<XS_ImGroup>& multi, QVector<XS_ImGroup>& fixed) override;
    void getHistoryChats(QStringList& out) override;
    // kind 0 contact and 1 stranger (chatId the peer), 2 multi-party, 3 fixed group (chatId "2":
    // the group verification notices), 5 system notices (chatId the notice kind "0", "1", "2").
    // The keyword matches the text or the file name as plain text.
    void search(const XS_ImHistorySearchConds& conds, QVector<XS_ImHistoryData>& out, ZELQ_ULONG& total) override;
};
typedef QSharedPointer<XS_LocalImHistoryQuery> XS_LocalImHistoryQuerySP;
