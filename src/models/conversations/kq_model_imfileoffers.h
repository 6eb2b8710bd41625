#pragma once

#include "xs_im.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class KQ_Model_ImFileOfferLife;

// The offers one chat lists, each with its life, held for as long as the chat's message list
// lives, whatever becomes of their rows (trimmed behind 查看更多, replaced by a repeated report,
// the list cleared, their widgets never made). When it goes (the chat closed, 关闭所有窗口) every
// offer still open is refused. An offer that has ended is let go.
class KQ_Model_ImFileOffers : public QObject
{
    Q_OBJECT

public:
    explicit KQ_Model_ImFileOffers(QObject* parent = nullptr);
    ~KQ_Model_ImFileOffers() override;

    // The life of a file offered in this chat, held from now on; null without a file.
    QSharedPointer<KQ_Model_ImFileOfferLife> hold(const XS_ImFileSP& file);
    // Refuses every offer still open and lets them go.
    void refuseOpen();
    // How many open offers are held.
    int count() const { return int(m_lives.size()); }

private:
    void letGo(const QString& msgId);

    QHash<QString, QSharedPointer<KQ_Model_ImFileOfferLife>> m_lives;
};
