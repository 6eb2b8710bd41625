#include "kq_history_wtelleft.h"

#include "kq_history_wbutton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

KQ_History_WButton* kindButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new KQ_History_WButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setText(text);
    return button;
}

} // namespace

KQ_History_WTelLeft::KQ_History_WTelLeft(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    m_titleLabel = new QLabel(tr("通话记录"), this);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_missedCall = kindButton(this, "m_missedCall", tr("未接电话"));
    m_receivedCall = kindButton(this, "m_receivedCall", tr("已接电话"));
    m_dialCall = kindButton(this, "m_dialCall", tr("已拨电话"));
    m_allCall = kindButton(this, "m_allCall", tr("全部电话"));
    m_missedCall->setChecked(true);
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 1, 0);
    layout->addWidget(m_titleLabel);
    for (KQ_History_WButton* b : {m_missedCall, m_receivedCall, m_dialCall, m_allCall})
        layout->addWidget(b);
    layout->addWidget(spacer);
    connect(m_missedCall, &QPushButton::clicked, this, &KQ_History_WTelLeft::slotMissedCall);
    connect(m_receivedCall, &QPushButton::clicked, this, &KQ_History_WTelLeft::slotReceivedCall);
    connect(m_dialCall, &QPushButton::clicked, this, &KQ_History_WTelLeft::slotDialCall);
    connect(m_allCall, &QPushButton::clicked, this, &KQ_History_WTelLeft::slotAllCall);
}

KQ_History_WTelLeft::~KQ_History_WTelLeft() = default;

void KQ_History_WTelLeft::choose(KQ_History_WButton* chosen, int kind)
{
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
