#pragma once

#include "kq_im_wnoticewindow.h"

// The notice of a file a peer offers while the chat window is closed, one per file: the user
// takes the file (saved in the file folder of the settings) or refuses it; either way the IM
// controller hears that the peer's unread file was dealt with.
class KQ_IM_WFileArrivedNotify : public KQ_IM_WNoticeWindow
{
    Q_OBJECT

public:
    KQ_IM_WFileArrivedNotify(QString peer, QString msgId, QWidget* parent = nullptr);
    ~KQ_IM_WFileArrivedNotify() override;

    QString peer() const { return m_peer; }
    QString msgId() const { return m_msgId; }

public slots:
    void slotAccept();
    void slotRefuse();

private:
    QSharedPointer<class XS_ImFile> file() const;
    void handled();

    QString m_peer;
    QString m_msgId;
};
