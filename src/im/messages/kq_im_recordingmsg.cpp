/*
 * Builds the row of one call recording from its item data: the constructor copies the record,
 * creates the child widgets, hands them to KQ_IM_CallRowLayout for placing and fills in the texts
 * last. fill also keeps the record's path in m_filePath, which the button's slot opens later. The
 * copy is taken once and nothing connects the row to the item data, so a later change there does
 * not reach it.
 */
#include "kq_im_recordingmsg.h"

#include "kq_common_opener.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"
#include "kq_im_callrecordtext.h"
#include "kq_im_callrowlayout.h"
#include "kq_im_elidedlabel.h"
#include "kq_model_immsgrecordingitemdata.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

KQ_IM_RecordingMsg::KQ_IM_RecordingMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_RecordingMsg"));
    setAutoFillBackground(true);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_recordingmsg.qss")));
    const auto data =
        qSharedPointerObjectCast<KQ_Model_ImMsgRecordingItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    // Without item data of this kind the row stays empty: its labels are still null here, so fill
    // must not run.
    if (!data)
        return;
    m_recordInfo = data->recordInfo();

    auto* center = new KQ_Common_QssWidget(this);
    center->setObjectName(QStringLiteral("m_centerWidget"));
    m_labTitlePng = KQ_IM_CallRowLayout::label(center, "m_labTitlePng");
    m_labFileName = new KQ_IM_ElidedLabel(center);
    m_labFileName->setObjectName(QStringLiteral("m_labFileName"));
    m_labFileName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnOpenFolder = new QPushButton(center);
    m_btnOpenFolder->setObjectName(QStringLiteral("m_btnOpenFolder"));
    m_btnOpenFolder->setFocusPolicy(Qt::NoFocus);
    m_btnOpenFolder->setCursor(Qt::PointingHandCursor);
    m_timeEndLab = KQ_IM_CallRowLayout::label(center, "m_timeEndLab", Qt::AlignRight | Qt::AlignVCenter);
    m_timeLengthLab = KQ_IM_CallRowLayout::label(center, "m_timeLengthLab", Qt::AlignRight | Qt::AlignVCenter);
    KQ_IM_CallRowLayout::layOut(this, center, m_btnOpenFolder, m_labFileName, m_timeEndLab, m_labTitlePng, m_timeLengthLab);
    connect(m_btnOpenFolder, &QPushButton::clicked, this, &KQ_IM_RecordingMsg::slotOpenFolder);
    fill();
}

KQ_IM_RecordingMsg::~KQ_IM_RecordingMsg() = default;

QString KQ_IM_RecordingMsg::fileNameOf(const QString& path)
{
    // lastIndexOf gives -1 for a separator that is absent, so a bare name is taken from 0, whole.
    // With both kinds the later one counts: "C:\rec/a.wav" gives 2 and 6, hence "a.wav". A path
    // ending in a separator gives "".
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QString KQ_IM_RecordingMsg::lengthText(uint startTime, uint endTime)
{
    // The times are unsigned: a start of 100 and an end of 40 would wrap to 4294967236 seconds,
    // hence the comparison first.
    return KQ_IM_CallRecordText::duration(endTime > startTime ? endTime - startTime : 0);
}

void KQ_IM_RecordingMsg::fill()
{
    m_filePath = m_recordInfo.recordPath;
    m_timeEndLab->setText(QDateTime::fromSecsSinceEpoch(m_recordInfo.endTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    m_timeLengthLab->setText(lengthText(m_recordInfo.startTime, m_recordInfo.endTime));
    m_labFileName->setFullText(fileNameOf(m_filePath));
    m_labFileName->setToolTip(htmlToolTip(m_filePath));
    m_labTitlePng->setText(tr("录音文件"));
    m_btnOpenFolder->setToolTip(tr("打开文件夹"));
}

void KQ_IM_RecordingMsg::slotOpenFolder()
{
    // The desktop's file manager, never a command line made from the path.
    KQ_Common_Opener::showInFolder(m_filePath);
}
