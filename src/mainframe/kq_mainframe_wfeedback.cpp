/*
 * Builds the log feedback window and drives one upload from the click on the send button to the
 * message with its outcome. The agreement box enables the button; slotSend then hides the window,
 * has the logs packed, hands the archive over for upload and starts m_uploadTimer. That timer is
 * the state the rest turns on: while it runs an answer is awaited, and either slotUploadLogRst or
 * slotUploadTimeout ends the wait. The outcomes that are reported go through showTips, which holds
 * one message window at a time in m_tipsDialog.
 */
#include "kq_mainframe_wfeedback.h"

#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_tipsdialog.h"
#include "kq_model_uisetting.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The address the terms link carries; activating it opens the terms window whatever it is.
const char* const TermsLink = "https://www.calvrenna.example/terms";

} // namespace

KQ_Mainframe_WFeedback::KQ_Mainframe_WFeedback(QWidget* parent)
    : KQ_Common_QssDialog(parent)
{
    setObjectName(QStringLiteral("KQ_Mainframe_WFeedback"));
    // The timer must exist before initConnections, which connects its timeout signal.
    m_uploadTimer = new QTimer(this);
    m_uploadTimer->setSingleShot(true);
    m_uploadTimer->setInterval(60000);
    initUi();
    initConnections();
    applyQssFile(QStringLiteral(":/qss/kq_mainframe_wfeedback.qss"), this);
}

KQ_Mainframe_WFeedback::~KQ_Mainframe_WFeedback()
{
    // The message window is created without a parent, so Qt's child clean-up does not reach it.
    // The guarded pointer reads null once the window is gone, and deleting null does nothing.
    delete m_tipsDialog.data();
}

QSharedPointer<KQ_Mainframe_WFeedback> KQ_Mainframe_WFeedback::getInstance()
{
    const QString name = QStringLiteral("KQ_Mainframe_WFeedback");
    // The cast also gives null when the registered object is of another class; a new dialog is
    // then created and registered under the same name.
    if (const QSharedPointer<KQ_Mainframe_WFeedback> found = qSharedPointerObjectCast<KQ_Mainframe_WFeedback>(KQ_Common_InstanceMgr::findInstance(name)))
        return found;
    const QSharedPointer<KQ_Mainframe_WFeedback> created = kqSharedObject(new KQ_Mainframe_WFeedback(nullptr));
    KQ_Common_InstanceMgr::registerInstance(name, created);
    return created;
}

QString KQ_Mainframe_WFeedback::archiveFileName()
{
    return QStringLiteral("Calvrenna_log_archfile.zip");
}

void KQ_Mainframe_WFeedback::setUploadTimeout(int ms)
{
    // On a running timer Qt starts the wait afresh: 5000 set 50 s into an upload allows 5 s more
    // from that moment.
    m_uploadTimer->setInterval(ms);
}

KQ_Common_TipsDialog* KQ_Mainframe_WFeedback::tipsDialog() const
{
    return m_tipsDialog.data();
}

void KQ_Mainframe_WFeedback::initUi()
{
    setWindowTitle(tr("问题反馈"));
    const int border = settingBorderWidth();

    m_titleWidget = new QWidget(this);
    m_titleWidget->setObjectName(QStringLiteral("m_titleWidget"));
    m_titleLabel = new QLabel(tr("问题反馈"), m_titleWidget);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_closeBtn = new QPushButton(m_titleWidget);
    m_closeBtn->setObjectName(QStringLiteral("m_closeBtn"));

    m_contentWidget = new QWidget(this);
    m_contentWidget->setObjectName(QStringLiteral("m_contentWidget"));
    m_contentLabel = new QLabel(tr("上报错误日志，帮助改进产品。"), m_contentWidget);
    m_contentLabel->setObjectName(QStringLiteral("m_contentLabel"));
    m_contentLabel->setWordWrap(true);
    // The trailing blanks are the gap before the terms link, since the row that holds both has
    // zero spacing.
    m_acceptCheckBox = new QCheckBox(tr("我已经阅读并同意") + QStringLiteral("   "), m_contentWidget);
    m_acceptCheckBox->setObjectName(QStringLiteral("m_acceptCheckBox"));
    m_urlLabel = new QLabel(m_contentWidget);
    m_urlLabel->setObjectName(QStringLiteral("m_urlLabel"));
    m_urlLabel->setTextFormat(Qt::RichText);
    // The label does not open links by itself by default, so a click on the anchor only emits
    // linkActivated, which slotLinkCopyRightWidget handles.
    m_urlLabel->setText(QStringLiteral("<a href = %1>%2</a>").arg(QLatin1String(TermsLink), tr("服务条款")));
    m_urlLabel->setCursor(Qt::PointingHandCursor);

    m_bottomWidget = new QWidget(this);
    m_bottomWidget->setObjectName(QStringLiteral("m_bottomWidget"));
    m_lineLabel = new QLabel(m_bottomWidget);
    m_lineLabel->setObjectName(QStringLiteral("m_lineLabel"));
    m_sendBtn = new QPushButton(tr("发送"), m_bottomWidget);
    m_sendBtn->setObjectName(QStringLiteral("m_sendBtn"));
    // Matches the unchecked box: stateChanged comes only with a change, so nothing else would
    // disable the button at the start.
    m_sendBtn->setEnabled(false);
    m_cancelBtn = new QPushButton(tr("取消"), m_bottomWidget);
    m_cancelBtn->setObjectName(QStringLiteral("m_cancelBtn"));

    // The window's own margins are its shadow's alone (without a compositor they are cut away);
    // the 20 px before the texts lie inside the drawn panel.
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->setSpacing(0);
    dialogLayout->setContentsMargins(border, border, border, border);
    auto* panelLayout = new QVBoxLayout;
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(20, 0, 0, 0);
    dialogLayout->addLayout(panelLayout);
    panelLayout->addWidget(m_titleWidget);
    panelLayout->addWidget(m_contentWidget);
    panelLayout->addWidget(m_bottomWidget);

    auto* titleLayout = new QHBoxLayout(m_titleWidget);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 15, 5, 0);
    titleLayout->addWidget(m_titleLabel);
    auto* closeColumn = new QVBoxLayout;
    closeColumn->setSpacing(0);
    closeColumn->setContentsMargins(0, 0, 0, 0);
    closeColumn->addWidget(m_closeBtn);
    // Takes up the spare height below the close button and so keeps it at the top of the title
    // row.
    closeColumn->addStretch(1);
    titleLayout->addLayout(closeColumn);

    auto* contentLayout = new QVBoxLayout(m_contentWidget);
    contentLayout->setSpacing(0);
    // The 20 px on the right balance the panel's 20 px on the left. The title row keeps only 5 px
    // there, which puts the close button nearer the edge.
    contentLayout->setContentsMargins(0, 0, 20, 0);
    contentLayout->addWidget(m_contentLabel);
    auto* agreementRow = new QHBoxLayout;
    agreementRow->setSpacing(0);
    agreementRow->setContentsMargins(0, 0, 0, 0);
    agreementRow->addWidget(m_acceptCheckBox);
    agreementRow->addWidget(m_urlLabel);
    agreementRow->addStretch(1);
    contentLayout->addLayout(agreementRow);
    contentLayout->addSpacing(4);

    auto* bottomLayout = new QVBoxLayout(m_bottomWidget);
    bottomLayout->setSpacing(0);
    bottomLayout->setContentsMargins(0, 0, 20, 0);
    bottomLayout->addWidget(m_lineLabel);
    bottomLayout->addSpacing(5);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_sendBtn);
    buttonRow->addSpacing(5);
    buttonRow->addWidget(m_cancelBtn);
    bottomLayout->addLayout(buttonRow);
    bottomLayout->addSpacing(5);
}

void KQ_Mainframe_WFeedback::initConnections()
{
    // Signals and slots are matched by their text at run time, so a renamed slot or a changed
    // parameter type still compiles and merely fails to connect.
    connect(m_closeBtn, SIGNAL(clicked()), this, SLOT(slotHidden()));
    connect(m_cancelBtn, SIGNAL(clicked()), this, SLOT(slotHidden()));
    connect(m_sendBtn, SIGNAL(clicked()), this, SLOT(slotSend()));
    connect(m_urlLabel, SIGNAL(linkActivated(const QString&)), this, SLOT(slotLinkCopyRightWidget(const QString&)));
    connect(m_acceptCheckBox, SIGNAL(stateChanged(int)), this, SLOT(slotCheckBoxStateChanged(int)));
    connect(m_uploadTimer, SIGNAL(timeout()), this, SLOT(slotUploadTimeout()));
    if (const XS_OmServiceSP om = XS_OmFactory::getService())
        followMaintain(om->getMaintain());
}

void KQ_Mainframe_WFeedback::followMaintain(const XS_OmMaintainSP& maintain)
{
    // Called from the constructor and again by each send that finds the service; the unique
    // connection keeps repeated calls for the same object from adding duplicates.
    if (maintain)
        connect(maintain.data(), SIGNAL(sigUploadLogRst(ZELQ_INT)), this, SLOT(slotUploadLogRst(ZELQ_INT)), Qt::UniqueConnection);
}

void KQ_Mainframe_WFeedback::slotCheckBoxStateChanged(int state)
{
    // Also runs when slotSend or slotHidden clears the box in code, which is how the button gets
    // disabled again.
    m_sendBtn->setEnabled(state == Qt::Checked);
}

void KQ_Mainframe_WFeedback::slotHidden()
{
    // The same dialog is shown again later, so the consent is cleared here and has to be given
    // anew. An upload already under way goes on, and its outcome is still shown.
    m_acceptCheckBox->setChecked(false);
    hide();
}

void KQ_Mainframe_WFeedback::slotLinkCopyRightWidget(const QString& link)
{
    Q_UNUSED(link);
    // The controller is looked up by name and its signal raised through the meta-object, so this
    // code needs no header of that class. Without a controller the click does nothing.
    if (const QSharedPointer<QObject> controller = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")))
        QMetaObject::invokeMethod(controller.data(), "sigShowCopyRightWidget", Qt::DirectConnection);
}

void KQ_Mainframe_WFeedback::slotSend()
{
    m_acceptCheckBox->setChecked(false);
    hide();

    XS_OmMaintainSP maintain;
    if (const XS_OmServiceSP om = XS_OmFactory::getService())
        om->getMaintain(maintain);
    if (!maintain)
        return;
    // Covers a service that was not yet available when the constructor tried to connect.
    followMaintain(maintain);

    // The log folder of the old Windows editions; here the logs already live in the data
    // directory, so there is no folder of its own to copy, and an empty copy is no error.
    const QString logFolder;
    const QString dataDir = QDir::toNativeSeparators(getAppDataDirPath());
    ZELQ_LogInfoStr("trelvane", "%s folderptahutf8 %s", "KQ_Mainframe_WFeedback::slotSend", dataDir.toUtf8().constData());
    // A failed copy is only logged; packing goes ahead with what the data directory holds.
    if (!copyDirectory(logFolder, dataDir + QStringLiteral("/"), true))
        ZELQ_LogInfoStr("Trelvane", "%s copy webms log was failed.", "KQ_Mainframe_WFeedback::slotSend");

    const QString archivePath = QDir::toNativeSeparators(dataDir + QDir::separator() + archiveFileName());
    // Zero means success. On any other value the failure is shown at once and this send neither
    // uploads nor starts the timer.
    if (maintain->packLogs(archivePath) != 0) {
        showTips(tr("上传失败！"));
        return;
    }
    if (maintain->uploadLogs(archivePath) != 0) {
        showTips(tr("上传失败！"));
        return;
    }
    // Started only: the result message waits for the service's answer, or for the time-out.
    m_uploadTimer->start();
}

void KQ_Mainframe_WFeedback::slotUploadLogRst(ZELQ_INT result)
{
    // An answer nobody waits for (after the time-out, or for another sender) shows nothing.
    if (!m_uploadTimer->isActive())
        return;
    // Stopped before the message is shown, so the time-out cannot report a failure as well and a
    // second answer is ignored.
    m_uploadTimer->stop();
    showTips(result == 0 ? tr("上传成功！") : tr("上传失败！"));
}

void KQ_Mainframe_WFeedback::slotUploadTimeout()
{
    // A single-shot timer is already inactive when this runs, so an answer that comes later is
    // dropped by slotUploadLogRst.
    showTips(tr("上传失败！"));
}

void KQ_Mainframe_WFeedback::showTips(const QString& text)
{
    if (text.isEmpty() || m_tipsDialog)
        return;
    m_tipsDialog = new KQ_Common_TipsDialog(settingBorderWidth(), text, nullptr);
    m_tipsDialog->hideCancelButton();
    // The dialog emits finished from within its own code; queued, the slot runs from the event
    // loop after that code has returned.
    connect(m_tipsDialog.data(), SIGNAL(finished(int)), this, SLOT(slotTipsDlgFinished(int)), Qt::QueuedConnection);
    m_tipsDialog->show();
}

void KQ_Mainframe_WFeedback::slotTipsDlgFinished(int result)
{
    Q_UNUSED(result);
    if (m_tipsDialog)
        m_tipsDialog->deleteLater();
    // deleteLater leaves the object alive until the event loop gets to it. Clearing the pointer
    // now lets showTips open the next message in the meantime instead of dropping it.
    m_tipsDialog = nullptr;
}
