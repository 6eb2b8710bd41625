/*
 * Builds the column of call kinds and keeps one of its four buttons checked. A click runs that
 * button's slot, which hands the button and its kind to choose; choose sets the checks and sends
 * the kind out with sigHistoryTypeChanged. The column makes no query itself: the listener loads
 * the calls.
 */
#include "kq_history_wtelleft.h"

#include "kq_history_tabparts.h"
#include "kq_history_wbutton.h"

#include <QLabel>

KQ_History_WTelLeft::KQ_History_WTelLeft(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    m_titleLabel = KQ_History_TabParts::titleLabel(this, tr("通话记录"));
    m_missedCall = KQ_History_TabParts::kindButton(this, "m_missedCall", tr("未接电话"));
    m_receivedCall = KQ_History_TabParts::kindButton(this, "m_receivedCall", tr("已接电话"));
    m_dialCall = KQ_History_TabParts::kindButton(this, "m_dialCall", tr("已拨电话"));
    m_allCall = KQ_History_TabParts::kindButton(this, "m_allCall", tr("全部电话"));
    // setChecked does not send clicked, so the start choice is shown without a signal and the
    // first missed calls have to be loaded on the table's side.
    m_missedCall->setChecked(true);
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    KQ_History_TabParts::leftColumn(this, {m_titleLabel, m_missedCall, m_receivedCall, m_dialCall, m_allCall, spacer});
    connect(m_missedCall, &QPushButton::clicked, this, &KQ_History_WTelLeft::slotMissedCall);
    connect(m_receivedCall, &QPushButton::clicked, this, &KQ_History_WTelLeft::slotReceivedCall);
    connect(m_dialCall, &QPushButton::clicked, this, &KQ_History_WTelLeft::slotDialCall);
    connect(m_allCall, &QPushButton::clicked, this, &KQ_History_WTelLeft::slotAllCall);
}

KQ_History_WTelLeft::~KQ_History_WTelLeft() = default;

void KQ_History_WTelLeft::choose(KQ_History_WButton* chosen, int kind)
{
    // A click toggles the clicked button first, so a click on the checked one would leave none
    // checked; setting all four puts it back. The signal goes out for such a repeated click too.
    for (KQ_History_WButton* b : {m_missedCall, m_receivedCall, m_dialCall, m_allCall})
        b->setChecked(b == chosen);
    emit sigHistoryTypeChanged(kind);
}

void KQ_History_WTelLeft::slotMissedCall()
{
    choose(m_missedCall, Missed);
}

void KQ_History_WTelLeft::slotReceivedCall()
{
    choose(m_receivedCall, Received);
}

void KQ_History_WTelLeft::slotDialCall()
{
    choose(m_dialCall, Dialled);
}

void KQ_History_WTelLeft::slotAllCall()
{
    choose(m_allCall, All);
}
