#include "kq_im_recordingmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"
#include "kq_im_callmsg.h"
#include "kq_model_immsgrecordingitemdata.h"
#include "kq_platform_showinfolder.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* result = new QLabel(parent);
    result->setObjectName(QLatin1String(name));
    result->setTextFormat(Qt::PlainText);
    result->setAlignment(alignment);
    return result;
}

QHBoxLayout* line(QWidget* left, QWidget* right)
{
    auto* result = new QHBoxLayout;
    result->setSpacing(0);
    result->setContentsMargins(0, 0, 0, 0);
    result->addWidget(left);
    result->addSpacerItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    result->addWidget(right);
    return result;
}

} // namespace

KQ_IM_RecordingMsg::KQ_IM_RecordingMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_RecordingMsg"));
    setAutoFillBackground(true);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_recordingmsg.qss")));
    const auto data =
        qSharedPointerObjectCast<KQ_Model_ImMsgRecordingItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    if (!data)
        return;
    m_recordInfo = data->recordInfo();

    auto* center = new KQ_Common_QssWidget(this);
    center->setObjectName(QStringLiteral("m_centerWidget"));
    m_labTitlePng = label(center, "m_labTitlePng");
    m_labFileName = label(center, "m_labFileName");
    m_btnOpenFolder = new QPushButton(center);
    m_btnOpenFolder->setObjectName(QStringLiteral("m_btnOpenFolder"));
    m_btnOpenFolder->setFocusPolicy(Qt::NoFocus);
    m_btnOpenFolder->setCursor(Qt::PointingHandCursor);
    m_timeEndLab = label(center, "m_timeEndLab", Qt::AlignRight | Qt::AlignVCenter);
    m_timeLengthLab = label(center, "m_timeLengthLab", Qt::AlignRight | Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 5, 5, 5);
    column->addLayout(line(m_labFileName, m_timeEndLab));
    column->addLayout(line(m_labTitlePng, m_timeLengthLab));
    auto* block = new QHBoxLayout(center);
    block->setContentsMargins(0, 0, 5, 0);
    block->addWidget(m_btnOpenFolder);
    block->addLayout(column);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(20, 5, 20, 5);
    outer->addWidget(center);
    connect(m_btnOpenFolder, &QPushButton::clicked, this, &KQ_IM_RecordingMsg::slotOpenFolder);
    fill();
}

KQ_IM_RecordingMsg::~KQ_IM_RecordingMsg() = default;

QString KQ_IM_RecordingMsg::fileNameOf(const QString& path)
{
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QString KQ_IM_RecordingMsg::lengthText(uint startTime, uint endTime)
{
    return KQ_IM_CallMsg::durationText(endTime > startTime ? endTime - startTime : 0);
}

void KQ_IM_RecordingMsg::fill()
{
    m_filePath = m_recordInfo.recordPath;
    m_timeEndLab->setText(QDateTime::fromSecsSinceEpoch(m_recordInfo.endTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    m_timeLengthLab->setText(lengthText(m_recordInfo.startTime, m_recordInfo.endTime));
    m_labFileName->setText(fileNameOf(m_filePath));
    m_labTitlePng->setText(tr("录音文件"));
    m_btnOpenFolder->setToolTip(tr("打开文件夹"));
}

void KQ_IM_RecordingMsg::slotOpenFolder()
{
    // The desktop's file manager, never a command line made from the path.
    KQ_Platform_ShowInFolder::instance()->show(m_filePath);
}
