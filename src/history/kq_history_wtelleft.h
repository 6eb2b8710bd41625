/*
 * Declares the column of call-kind buttons, whose clicks end in one signal carrying the chosen
 * kind.
 */
#pragma once

#include "kq_common_qsswidget.h"

class KQ_History_WButton;
class QLabel;

// The call kinds of the call tab: missed (1), received (2), dialled (3), all (4); one checked.
class KQ_History_WTelLeft : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_History_WTelLeft(QWidget* parent = nullptr);
    ~KQ_History_WTelLeft() override;

    // The values travel as plain int through sigHistoryTypeChanged to the call table and on to its
    // model's searchByType, so a changed number changes what is asked for.
    enum Kind { Missed = 1, Received = 2, Dialled = 3, All = 4 };

    KQ_History_WButton* m_missedCall = nullptr;
    KQ_History_WButton* m_receivedCall = nullptr;
    KQ_History_WButton* m_dialCall = nullptr;
    KQ_History_WButton* m_allCall = nullptr;

signals:
    void sigHistoryTypeChanged(int kind);

public slots:
    void slotMissedCall();
    void slotReceivedCall();
    void slotDialCall();
    void slotAllCall();

private:
    void choose(KQ_History_WButton* chosen, int kind);

    QLabel* m_titleLabel = nullptr;
};
