#include "kq_history_callmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_history_rowparts.h"
#include "kq_common_qsswidget.h"
#include "kq_model_historymsgitemdata.h"
#include "xs_imcallresult.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QHBoxLayout* line(QWidget* left, QWidget* right)
{
    QHBoxLayout* l = KQ_History_RowParts::spacerLine(left, false);
    l->addWidget(right);
    return l;
}

} // namespace

KQ_History_CallMsg::KQ_History_CallMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_callmsg.qss")));
    if (!KQ_History_RowParts::messageOf(index, historyData))
        return;
    setupUi();
}

KQ_History_CallMsg::~KQ_History_CallMsg() = default;

QString KQ_History_CallMsg::durationText(uint d)
{
    const auto part = [](uint v) { return v < 10 ? QStringLiteral("0%1").arg(v) : QString::number(v); };
    return part(d / 3600) + QLatin1Char(':') + part((d % 3600) / 60) + QLatin1Char(':') + part(d % 60);
}

void KQ_History_CallMsg::setupUi()
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("KQ_History_CallMsg"));
    auto* layout = new QHBoxLayout(this);
    m_centerWidget = new KQ_Common_QssWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("m_centerWidget"));
    auto* center = new QHBoxLayout(m_centerWidget);
    m_IconPngLab = plainTextLabel(this, "m_IconPngLab");
    m_usrNameLab = plainTextLabel(this, "m_usrNameLab");
    m_callTypeLab = plainTextLabel(this, "m_callTypeLab");
    m_timeStartLab = plainTextLabel(this, "m_timeStartLab");
    m_timeLengthLab = plainTextLabel(this, "m_timeLengthLab");
    m_timeStartLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_timeLengthLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* text = new QVBoxLayout;
    text->addLayout(line(m_usrNameLab, m_timeStartLab));
    text->addLayout(line(m_callTypeLab, m_timeLengthLab));
    text->setContentsMargins(0, 5, 5, 5);
    center->addWidget(m_IconPngLab);
    center->addLayout(text);
    center->setContentsMargins(0, 0, 5, 0);
    layout->addWidget(m_centerWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 5, 20, 5);
    initData();
}

void KQ_History_CallMsg::initData()
{
    const QString name = contactServiceFormat(historyData.account, historyData.account);
    m_usrNameLab->setText(name);
    m_usrNameLab->setToolTip(name.toHtmlEscaped());
    const QString start = QDateTime::fromSecsSinceEpoch(historyData.callStartTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_timeStartLab->setText(start);
    m_timeStartLab->setToolTip(start);
    // As the chat's call record: a call that never connected says how it ended, not a length,
    // and a missed one has the missed icon.
    const int result = historyData.callResult;
    m_timeLengthLab->setText(resultText(result, historyData.callDuration));
    m_timeLengthLab->setProperty("missed", result == EN_IM_CALL_MISSED);
    const bool video = historyData.callMediaType == 1;
    m_callTypeLab->setText(video ? tr("视频通话") : tr("语音通话"));
    QString icon = historyData.callDirection ? QStringLiteral(":/image/im/g-im-voice-call-exhaled.png")
                                             : QStringLiteral(":/image/im/g-im-voice-call-incoming.png");
    if (result == EN_IM_CALL_MISSED)
        icon = video ? QStringLiteral(":/image/history/global-rightkey-videocall-missed.png")
                     : QStringLiteral(":/image/history/g-messages-sms-endcall.png");
    m_IconPngLab->setPixmap(QPixmap(icon));
}

QString KQ_History_CallMsg::resultText(int result, uint duration)
{
    switch (result) {
    case EN_IM_CALL_MISSED: return tr("未接来电");
    case EN_IM_CALL_REFUSED: return tr("已拒接");
    case EN_IM_CALL_UNANSWERED: return tr("对方未接听");
    case EN_IM_CALL_CANCELLED: return tr("已取消");
    default: return durationText(duration);
    }
}
