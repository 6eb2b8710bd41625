/*
 * Builds a close button and a two-column table of captions and values, then writes the latest
 * quality figures of a call into it as text. initUi creates the labels and layouts once.
 * retranslateUi then fills in every text from m_info, so initUi has to run first. setQosInfo swaps
 * m_info for new figures and goes through retranslateUi again, which makes that method the one
 * place where figures become text. valueText reads the result back from the labels by object name.
 */
#include "kq_im_wqosdetail.h"

#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name is more than a debugging aid: valueText finds a label by it, and style sheet
// rules can select on it. Renaming a label here therefore breaks such lookups without a compile
// error. The caller gives only the horizontal alignment; vertical centring is added to it.
QLabel* namedLabel(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// The service's figures are unsigned counters.
QString unsignedText(int value, uint divisor)
{
    // The cast comes before the division, so a counter above the int range that arrived as a
    // negative int is read as its large unsigned value. The division drops the remainder: 1999
    // with divisor 1000 gives "1". The divisor must not be 0.
    return QString::number(uint(value) / divisor);
}

} // namespace

KQ_IM_WQosDetail::KQ_IM_WQosDetail(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WQosDetail"));
    // retranslateUi writes to the labels through their pointers, which are set only in initUi, so
    // these two calls can't be swapped. This first fill shows the figures of a default-constructed
    // XS_QosInfoData.
    initUi();
    retranslateUi();
    // Queued, so the window closes from the event loop after the button has finished handling its
    // click, not in the middle of it.
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_IM_WQosDetail::slotClose, Qt::QueuedConnection);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_wqosdetail.qss")));
    // Caption and value are hidden as a pair. A box layout gives hidden widgets no room, so both
    // columns lose the same row and the rest stay level. The value is still filled in, so
    // valueText can return it.
    m_sendLostRatio->hide();
    m_sendLostRatioValue->hide();
}

KQ_IM_WQosDetail::~KQ_IM_WQosDetail() = default;

void KQ_IM_WQosDetail::initUi()
{
    m_titleWidget = new KQ_Common_QssWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("m_titleWidget"));
    m_qosInfoWidget = new KQ_Common_QssWidget(this);
    m_qosInfoWidget->setObjectName(QStringLiteral("m_qosInfoWidget"));
    m_title = namedLabel(m_titleWidget, "m_title", Qt::AlignLeft);
    m_btnClose = new QPushButton(m_titleWidget);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));

    auto* closeBox = new QHBoxLayout;
    // The bottom margin of 24 keeps the button towards the top of the strip, and the 4 holds it
    // off the right edge.
    closeBox->setContentsMargins(0, 0, 4, 24);
    closeBox->setSpacing(0);
    closeBox->addWidget(m_btnClose);
    auto* titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setContentsMargins(10, 0, 0, 0);
    titleLayout->addWidget(m_title);
    titleLayout->addStretch(1);
    titleLayout->addLayout(closeBox);

    m_recvLostRatio = namedLabel(m_qosInfoWidget, "m_recvLostRatio", Qt::AlignRight);
    m_recvLostRatioValue = namedLabel(m_qosInfoWidget, "m_recvLostRatioValue", Qt::AlignLeft);
    m_sendLostRatio = namedLabel(m_qosInfoWidget, "m_sendLostRatio", Qt::AlignRight);
    m_sendLostRatioValue = namedLabel(m_qosInfoWidget, "m_sendLostRatioValue", Qt::AlignLeft);
    m_delay = namedLabel(m_qosInfoWidget, "m_delay", Qt::AlignRight);
    m_delayValue = namedLabel(m_qosInfoWidget, "m_delayValue", Qt::AlignLeft);
    m_jitter = namedLabel(m_qosInfoWidget, "m_jitter", Qt::AlignRight);
    m_jitterValue = namedLabel(m_qosInfoWidget, "m_jitterValue", Qt::AlignLeft);
    m_recvBitRate = namedLabel(m_qosInfoWidget, "m_recvBitRate", Qt::AlignRight);
    m_recvBitRateValue = namedLabel(m_qosInfoWidget, "m_recvBitRateValue", Qt::AlignLeft);
    m_sendBitRate = namedLabel(m_qosInfoWidget, "m_sendBitRate", Qt::AlignRight);
    m_sendBitRateValue = namedLabel(m_qosInfoWidget, "m_sendBitRateValue", Qt::AlignLeft);

    auto* captions = new QVBoxLayout;
    auto* values = new QVBoxLayout;
    for (QVBoxLayout* column : {captions, values}) {
        column->setSpacing(10);
        column->setContentsMargins(0, 0, 0, 0);
    }
    // The two columns are separate layouts and nothing ties a caption to its value except its
    // place in the list. Both lists must keep the same order and length, or figures end up beside
    // the wrong caption.
    for (QLabel* caption : {m_recvLostRatio, m_sendLostRatio, m_delay, m_jitter, m_recvBitRate, m_sendBitRate})
        captions->addWidget(caption);
    for (QLabel* value : {m_recvLostRatioValue, m_sendLostRatioValue, m_delayValue, m_jitterValue, m_recvBitRateValue,
                          m_sendBitRateValue})
        values->addWidget(value);
    auto* table = new QHBoxLayout(m_qosInfoWidget);
    table->setSpacing(20);
    table->setContentsMargins(0, 0, 0, 40);
    table->addLayout(captions);
    table->addLayout(values);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 10, 0, 10);
    main->setSpacing(0);
    main->addWidget(m_titleWidget);
    main->addWidget(m_qosInfoWidget);
}

// Rewrites captions and figures together, so it serves both the first fill and every later update.
// It changes texts only and never the visibility of a row, so the send loss stays hidden after an
// update.
void KQ_IM_WQosDetail::retranslateUi()
{
    setWindowTitle(tr("网络质量"));
    m_title->setText(tr("网络质量"));
    m_recvLostRatio->setText(tr("接收丢包率 ："));
    m_sendLostRatio->setText(tr("发送丢包率 ："));
    m_delay->setText(tr("延时 ："));
    m_jitter->setText(tr("抖动 ："));
    m_recvBitRate->setText(tr("接收码率 ："));
    m_sendBitRate->setText(tr("发送码率 ："));
    // Loss counts in hundredths of a percent and is cut to whole percents: 250 shows as "2%", and
    // anything under 100 as "0%".
    m_recvLostRatioValue->setText(unsignedText(m_info.recvLoss, 100) + QLatin1Char('%'));
    m_sendLostRatioValue->setText(unsignedText(m_info.sendLoss, 100) + QLatin1Char('%'));
    m_delayValue->setText(unsignedText(m_info.delay, 1) + QStringLiteral(" ms"));
    m_jitterValue->setText(unsignedText(m_info.jitter, 1) + QStringLiteral(" ms"));
    // Bit rates are divided by 1000, not 1024, and cut down: 64500 shows as "64 kbps".
    m_recvBitRateValue->setText(unsignedText(m_info.recvBitRate, 1000) + QStringLiteral(" kbps"));
    m_sendBitRateValue->setText(unsignedText(m_info.sendBitRate, 1000) + QStringLiteral(" kbps"));
}

// The whole set of figures is replaced, with nothing merged from the previous one, so the caller
// has to pass a complete set each time.
void KQ_IM_WQosDetail::setQosInfo(XS_QosInfoData info)
{
    m_info = info;
    retranslateUi();
}

// findChild searches the whole tree below the window, which is needed because the labels are
// children of the two inner widgets. It finds any label by name, captions and hidden ones
// included. An unknown name gives a null QString.
QString KQ_IM_WQosDetail::valueText(const QString& objectName) const
{
    const QLabel* label = findChild<QLabel*>(objectName);
    return label ? label->text() : QString();
}

void KQ_IM_WQosDetail::slotClose()
{
    close();
}
