#pragma once

#include "xs_im.h"

#include <QObject>
#include <QSharedPointer>
#include <QTimer>

// The life of a file a peer offers the user, one object per offer while a chat lists it or its
// notice shows it (both hold the same one, whether or not a row of it was ever drawn): the wait
// for the user's answer (55 s) and, once the file is taken, the watch on its arrival (55 s
// without a progress report). Each run-out is reported to the service (XS_ImFile::timeOut), again
// at every run-out until the service ends the offer in the time-out. A file that could not be
// received stands again, its wait run anew from the failure. Whoever holds the life for a chat
// refuses the offer still open when the chat goes (refuse()); the client's end refuses every one
// (refuseEveryOpen()). Rows and notices only show how the offer stands; the life marks nothing
// read.
class KQ_Model_ImFileOfferLife : public QObject
{
    Q_OBJECT

public:
    static constexpr int WaitMs = 55000;

    // The life of the offer: the one a chat or a notice holds already, else a new one, whose wait
    // starts now. Null without a file.
    static QSharedPointer<KQ_Model_ImFileOfferLife> of(const XS_ImFileSP& file);
    // The client ends (注销, 退出): every offer still open whose life runs is refused, so that no
    // sender waits for an answer that cannot come.
    static void refuseEveryOpen();

    ~KQ_Model_ImFileOfferLife() override;

    XS_ImFileSP file() const { return m_file; }
    // The offer has ended as far as this life knows: no wait runs.
    bool hasEnded() const { return m_ended; }
    // Still offered and not taken: the user may take or refuse it.
    bool stands() const;
    // The same told of the file alone, for a file no life follows; false without a file.
    static bool stands(const XS_ImFileSP& file);
    // The wait for the user's answer, or the watch on the arriving file; stopped once the offer
    // has ended.
    QTimer* waitTimer() { return &m_wait; }
    // The wait runs anew from now (the user opened the save dialog), while the offer is open.
    void waitAnew();
    // Takes the file into savePath (the service's answer: 0 taken): the watch on its arrival
    // starts; the wait runs anew when the service took nothing.
    int accept(const QString& savePath);
    // Refuses the offer while it stands; true when it was refused.
    bool refuse();

signals:
    // This life refused the offer (the user's 拒绝, its chat closed, the client ends).
    void sigRefused();
    // The offer has ended (received, refused, cancelled, timed out, failed for good): no wait
    // runs any more.
    void sigEnded();

private:
    explicit KQ_Model_ImFileOfferLife(const XS_ImFileSP& file);
    bool isOpen() const;
    void end();
    void slotWaitRanOut();
    void slotProgress(ZELQ_ULONG bytesDone);
    void slotReceiveFailed();

    XS_ImFileSP m_file;
    QTimer m_wait;
    bool m_ended = false;
};
