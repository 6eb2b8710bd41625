/*
 * Shows one sent file as a chat row and follows its transfer to the end. The constructor copies
 * the file info from the item, builds and fills the widgets and lets the stored state choose the
 * opening look. After that, signals from the item, the two buttons and the timer drive the slots,
 * which change the labels and buttons and keep m_finished. The time-out and the destructor read
 * that flag before they cancel a transfer. A resend clears it and restarts the timer, so one row
 * can go through the cycle again.
 */
#include "kq_im_filesendmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_functions.h"
#include "kq_common_messagetime.h"
#include "kq_common_qsswidget.h"
#include "kq_im_bubbletext.h"
#include "kq_im_elidedlabel.h"
#include "kq_im_filerowtext.h"
#include "kq_model_immsgfilesenditemdata.h"
#include "kq_platform_filename.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

KQ_IM_FileSendMsg::KQ_IM_FileSendMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_FileSendMsg"));
    m_item = qSharedPointerObjectCast<KQ_Model_ImMsgFileSendItemData>(KQ_Common_AbstractItemModel::itemDataOf(index));
    // Without an item of this kind no widget is built and the label and button pointers stay null.
    // That is why the slots check m_item before they touch them, and slotResizeEvent checks
    // m_centerWidget.
    if (!m_item) {
        qDebug() << "KQ_IM_FileSendMsg::KQ_IM_FileSendMsg" << "isNULL";
        return;
    }
    m_fileInfo = m_item->fileInfo();
    m_filePath = m_fileInfo.filePath;
    // The widgets must exist before fillRow writes to them, and both calls must come before the
    // state slots below, which overwrite the status text.
    initUi();
    fillRow();
    applyQssFile(QStringLiteral(":/qss/kq_im_filesendmsg.qss"), this);

    const int state = m_fileInfo.stCommonInfo.msgState;
    // A row built as sent or received takes its look and returns before the connections, so it
    // does not listen to the item and its timer is not started.
    if (state == EN_FILE_STATE_SENT) {
        slotSendSuccessfully();
        return;
    }
    if (state == EN_FILE_STATE_PEER_RECEIVED) {
        slotAcceptDeliverOK();
        return;
    }
    // Failed and cancelled rows carry on to the connections, because their resend button and the
    // transfer it starts need them.
    if (state == EN_FILE_STATE_SEND_FAILED || state == EN_FILE_STATE_FAILED)
        slotSendFail();
    else if (state == EN_FILE_STATE_CANCELED)
        slotCancel();

    KQ_Model_ImMsgFileSendItemData* item = m_item.data();
    // Queued, so the slot runs from this widget's event loop after the item's emitting call has
    // returned, not in the middle of it.
    connect(item, &KQ_Model_ImMsgFileSendItemData::sigFileSendOK, this, &KQ_IM_FileSendMsg::slotSendSuccessfully,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileSendItemData::sigFileDeliverOK, this, &KQ_IM_FileSendMsg::slotAcceptDeliverOK,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileSendItemData::sigFileSendFailed, this, &KQ_IM_FileSendMsg::slotSendFail,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileSendItemData::sigFileProgress, this, &KQ_IM_FileSendMsg::slotFileProgress,
            Qt::QueuedConnection);
    connect(item, &KQ_Model_ImMsgFileSendItemData::sigFileRejected, this, &KQ_IM_FileSendMsg::slotSendFail,
            Qt::QueuedConnection);
    connect(m_closeBtn, &QPushButton::clicked, this, &KQ_IM_FileSendMsg::slotCancel);
    connect(m_sendFileBtn, &QPushButton::clicked, this, &KQ_IM_FileSendMsg::slotSendFile);
    connect(&m_sendTimer, &QTimer::timeout, this, &KQ_IM_FileSendMsg::slotSendOverTime, Qt::QueuedConnection);
    if (state == EN_FILE_STATE_SENDING)
        m_sendTimer.start(KQ_IM_FileRowText::TimeOutMs);
}

KQ_IM_FileSendMsg::~KQ_IM_FileSendMsg()
{
    if (!m_item)
        return;
    // Read afresh, since the copy taken in the constructor may be out of date by now.
    m_fileInfo = m_item->fileInfo();
    const int state = m_fileInfo.stCommonInfo.msgState;
    // A file still on its way when its row goes (the chat window closes) is cancelled.
    const bool pending = state == 4 || state == 5 || state == 6 || state < 1 || state > 8;
    // States 4, 5 and 6 and those outside 1 to 8 count as pending, so 0 or 9 cancels and 3 does
    // not. A row that has already shown an end does not cancel, whatever the state reads.
    if (pending && !m_finished)
        m_item->cancelFile();
}

void KQ_IM_FileSendMsg::initUi()
{
    setAutoFillBackground(true);
    m_centerWidget = new KQ_Common_QssWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("m_centerWidget"));

    m_imagePic = new QLabel(m_centerWidget);
    m_imagePic->setObjectName(QStringLiteral("m_imagePic"));
    m_imagePic->setScaledContents(true);
    m_fileLabel = KQ_IM_FileRowText::nameLabel(m_centerWidget, "m_fileLabel");
    m_timeLabel = KQ_IM_FileRowText::timeLabel(m_centerWidget);
    m_infoLabel = KQ_IM_FileRowText::textLabel(m_centerWidget, "m_infoLabel");
    m_infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fileRate = new QLabel(m_centerWidget);
    m_fileRate->setObjectName(QStringLiteral("m_fileRate"));
    QFont rateFont = m_fileRate->font();
    rateFont.setPixelSize(14);
    m_fileRate->setFont(rateFont);
    m_ProgressBar = KQ_IM_FileRowText::transferBar(m_centerWidget, "m_ProgressBar");
    m_closeBtn = new QPushButton(m_centerWidget);
    m_closeBtn->setObjectName(QStringLiteral("m_closeBtn"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_sendFileBtn = new QPushButton(m_centerWidget);
    m_sendFileBtn->setObjectName(QStringLiteral("m_sendFileBtn"));
    m_sendFileBtn->setCursor(Qt::PointingHandCursor);
    // Cancel and resend share the end of the lower line; the slots show one of them at most, and a
    // new row starts with cancel.
    m_sendFileBtn->hide();

    auto* upper = new QHBoxLayout;
    upper->setContentsMargins(0, 0, 0, 0);
    upper->setSpacing(0);
    // The stretch gives the name the spare width, while the time label keeps its fixed one.
    upper->addWidget(m_fileLabel, 8);
    upper->addSpacing(5);
    upper->addWidget(m_timeLabel);

    auto* status = new QVBoxLayout;
    status->setContentsMargins(0, 0, 0, 12);
    status->setSpacing(0);
    status->addWidget(m_infoLabel);
    auto* rate = new QVBoxLayout;
    rate->setContentsMargins(0, 0, 0, 7);
    rate->setSpacing(0);
    rate->addWidget(m_fileRate, 0, Qt::AlignRight);
    rate->addWidget(m_ProgressBar);
    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(0);
    lower->addLayout(status);
    // Takes up the slack, so the status stays at the left and the percentage, bar and buttons at
    // the right.
    lower->addStretch();
    lower->addLayout(rate);
    lower->addSpacing(5);
    lower->addWidget(m_closeBtn);
    lower->addWidget(m_sendFileBtn);

    auto* lines = new QVBoxLayout;
    // The name line clear of the bubble's rounded top edge.
    lines->setContentsMargins(0, 6, 0, 0);
    lines->setSpacing(0);
    lines->addLayout(upper);
    lines->addLayout(lower);

    auto* icon = new QVBoxLayout;
    icon->setContentsMargins(0, 12, 0, 12);
    icon->addWidget(m_imagePic);

    auto* bubble = new QHBoxLayout(m_centerWidget);
    bubble->setContentsMargins(10, 0, 18, 0);
    bubble->setSpacing(0);
    bubble->addLayout(icon);
    bubble->addSpacing(10);
    bubble->addLayout(lines, 1);

    // The user's file sits on the right as the user's texts do, as wide as it needs.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 5, 20, 5);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(m_centerWidget);
}

void KQ_IM_FileSendMsg::fillRow()
{
    m_isSend = m_fileInfo.stCommonInfo.bSend != 0;
    if (m_fileInfo.stCommonInfo.bSend == 1) {
        KQ_Common_MessageTime::show(m_timeLabel, m_fileInfo.time, QString(), KQ_Common_MessageTime::Unreadable::Nothing);
        m_fileName = KQ_Platform_FileName::shown(KQ_IM_FileRowText::nameOfPath(m_filePath));
        const QFileInfo local(m_filePath);
        // A file that has been moved or deleted since keeps its name but shows no size.
        if (local.isFile()) {
            // Sizes are kept in 32 bits, as the service reports them.
            m_fileSize = quint32(quint64(local.size()) & 0xFFFFFFFFu);
            m_fileName = KQ_IM_FileRowText::withSize(m_fileName, m_fileSize);
        }
        m_fileLabel->setFullText(m_fileName);
        // The text for a transfer under way; the constructor replaces it when the stored state is
        // already an end.
        m_infoLabel->setText(tr("正在发送"));
    }
    m_imagePic->setPixmap(QPixmap(KQ_IM_FileRowText::iconPath(m_filePath)));
    m_closeBtn->setToolTip(tr("取消发送"));
    m_sendFileBtn->setToolTip(tr("重新发送"));
}

// Puts the row into its ended look. Setting m_finished also keeps the destructor from cancelling
// and lets keepsState() turn false unless the row is selected. Failure, cancel and time-out arrive
// here through slotSendFail with canResend true; success passes false.
void KQ_IM_FileSendMsg::showEnded(const QString& status, bool canResend)
{
    m_sendTimer.stop();
    m_finished = true;
    m_infoLabel->setText(status);
    m_closeBtn->hide();
    m_sendFileBtn->setVisible(canResend);
    m_ProgressBar->hide();
    m_fileRate->hide();
}

// May run twice for one transfer, once for a progress of 100 and once for the item's own signal;
// the second run just sets the same look again.
void KQ_IM_FileSendMsg::slotSendSuccessfully()
{
    if (!m_item)
        return;
    showEnded(tr("发送成功"), false);
}

void KQ_IM_FileSendMsg::slotSendFail()
{
    if (!m_item)
        return;
    showEnded(tr("发送失败"), true);
}

void KQ_IM_FileSendMsg::slotAcceptDeliverOK()
{
    if (!m_item)
        return;
    // The timer is not stopped here. If it still fires, slotSendOverTime stops it and returns
    // because m_finished is set.
    m_finished = true;
    m_infoLabel->setText(tr("对方接收成功"));
    m_closeBtn->hide();
    m_sendFileBtn->hide();
    m_ProgressBar->hide();
    m_fileRate->hide();
}

void KQ_IM_FileSendMsg::slotCancel()
{
    if (!m_item)
        return;
    m_item->cancelFile();
    slotSendFail();
    // Set last, because slotSendFail writes its own text into the same label.
    m_infoLabel->setText(tr("您取消了发送"));
}

// Undoes what showEnded did: the bar, percentage and cancel button come back, the resend button
// goes, and the count starts again from 0%.
void KQ_IM_FileSendMsg::slotSendFile()
{
    if (!m_item)
        return;
    m_item->resend();
    m_infoLabel->setText(tr("正在发送"));
    m_sendFileBtn->hide();
    m_ProgressBar->show();
    m_fileRate->show();
    m_closeBtn->show();
    // Without this the new time-out would be ignored and the destructor would leave the resent
    // file uncancelled.
    m_finished = false;
    m_sendTimer.start(KQ_IM_FileRowText::TimeOutMs);
    m_ProgressBar->setValue(0);
    m_fileRate->setText(QStringLiteral("0%"));
}

void KQ_IM_FileSendMsg::slotFileProgress(ZELQ_ULONG, ZELQ_INT iRate)
{
    if (!m_item)
        return;
    m_ProgressBar->setValue(iRate);
    m_fileRate->setText(QString::number(iRate) + QLatin1Char('%'));
    // Starting a running timer restarts it, so the limit runs from the latest report: after one at
    // 50 s the row gives up at 105 s, not at 55 s.
    m_sendTimer.start(KQ_IM_FileRowText::TimeOutMs);
    // Must follow the restart above, as showEnded stops the timer again; the other way round a
    // finished row would be left with a running timer.
    if (iRate == 100)
        slotSendSuccessfully();
}

void KQ_IM_FileSendMsg::slotSendOverTime()
{
    // The timer repeats by default, so it is stopped by hand.
    m_sendTimer.stop();
    // The time-out is queued and may arrive after the transfer has ended; m_finished then drops
    // it, so a sent file is not cancelled.
    if (!m_item || m_finished)
        return;
    m_item->cancelFile();
    slotSendFail();
    m_infoLabel->setText(tr("传输文件超时"));
}

// Sets only an upper limit, so a short name still gives a narrow bubble.
void KQ_IM_FileSendMsg::slotResizeEvent(int width)
{
    m_width = width;
    // No wider than a text bubble of the user's: the name is shortened to what is left.
    if (m_centerWidget)
        m_centerWidget->setMaximumWidth(KQ_IM_BubbleText::textWidth(width, true) + 12);
}

// The row is selected as a whole, so the coordinates are ignored, and a second call takes the
// selection away again.
void KQ_IM_FileSendMsg::selectAllText(int, int, int, int)
{
    if (!m_item)
        return;
    if (m_selectedAll) {
        slotDeselect();
        return;
    }
    // The percentage label is left out: it is a bare QLabel that was not made selectable as these
    // three were.
    for (QLabel* label : std::initializer_list<QLabel*>{m_timeLabel, m_fileLabel, m_infoLabel})
        label->setSelection(0, int(label->text().size()));
    m_selectedAll = true;
}

void KQ_IM_FileSendMsg::slotDeselect()
{
    if (!m_item)
        return;
    for (QLabel* label : std::initializer_list<QLabel*>{m_timeLabel, m_fileLabel, m_infoLabel}) {
        if (label->hasSelectedText())
            label->setSelection(0, 0);
    }
    m_selectedAll = false;
}

// The time label's selection stands for the whole row, since selectAllText marks the three labels
// together. Time, name and status are appended in that order, each with a line end.
void KQ_IM_FileSendMsg::appendSelectedText(QString& out)
{
    if (!m_item || !m_timeLabel->hasSelectedText())
        return;
    for (QLabel* label : std::initializer_list<QLabel*>{m_timeLabel, m_fileLabel, m_infoLabel})
        out += label->text() + QLatin1Char('\n');
}
