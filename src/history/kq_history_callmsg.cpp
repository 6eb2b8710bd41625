/*
 * Builds and fills the row of one stored call. The constructor takes the message out of the index
 * into historyData, setupUi lays out the labels, and initData writes the texts and the icon into
 * them. That happens once, at construction: nothing here refreshes the row if the message changes
 * later.
 */
#include "kq_history_callmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_history_rowparts.h"
#include "kq_im_callrecordtext.h"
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
    // An index without a message leaves the row empty and its label pointers null, so initData may
    // only run through setupUi.
    if (!KQ_History_RowParts::messageOf(index, historyData))
        return;
    setupUi();
}

KQ_History_CallMsg::~KQ_History_CallMsg() = default;


void KQ_History_CallMsg::setupUi()
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("KQ_History_CallMsg"));
    auto* layout = new QHBoxLayout(this);
    m_centerWidget = new KQ_Common_QssWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("m_centerWidget"));
    auto* center = new QHBoxLayout(m_centerWidget);
    // The labels start as children of the row; adding them to layouts that belong to
    // m_centerWidget makes them its children.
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
    // Comes last because it writes to the labels made above.
    initData();
}

void KQ_History_CallMsg::initData()
{
    const QString name = contactServiceFormat(historyData.account, historyData.account);
    m_usrNameLab->setText(name);
    m_usrNameLab->setToolTip(htmlToolTip(name));
    // The start is counted in seconds since 1970 and shown in local time on a 24-hour clock: 0
    // reads "1970-01-01 08:00:00" at UTC+8.
    const QString start = QDateTime::fromSecsSinceEpoch(historyData.callStartTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_timeStartLab->setText(start);
    m_timeStartLab->setToolTip(start);
    // As the chat's call record: a call that never connected says how it ended, not a length,
    // and a missed one has the missed icon.
    const int result = historyData.callResult;
    m_timeLengthLab->setText(KQ_IM_CallRecordText::outcome(result, historyData.callDuration));
    // A dynamic property, which a style sheet can select on; it is true for EN_IM_CALL_MISSED
    // alone, not for other calls that failed to connect.
    m_timeLengthLab->setProperty("missed", result == EN_IM_CALL_MISSED);
    // Only media type 1 counts as video; any other value, such as 0 or 2, is labelled a voice call
    // and gets its icon as one.
    const bool video = historyData.callMediaType == 1;
    m_callTypeLab->setText(video ? tr("视频通话") : tr("语音通话"));
    m_IconPngLab->setPixmap(QPixmap(KQ_IM_CallRecordText::iconPath(historyData.callDirection, video, result)));
}

