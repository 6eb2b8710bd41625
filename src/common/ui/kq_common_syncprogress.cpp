/*
 * Shows a contact sync as a percentage and a bar, then its outcome, and closes with a result code.
 * Signals of the contact service drive it: progress reports update the label and bar, and the
 * completion report stores the result, stops listening to the service and starts a countdown on
 * the OK button. The countdown's end and a click on OK both go through finishWithResult(), which
 * retires the timer and passes the stored result to done(). Cancel and the title bar's close
 * button reject the dialog directly.
 */
#include "kq_common_syncprogress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "kq_common_functions.h"
#include "kq_common_wspacer.h"
#include "kq_common_wtitlebar.h"
#include "xs_contact.h"

KQ_Common_SyncProgress::KQ_Common_SyncProgress(int borderWidth, QString title, QString text, QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
    , m_borderWidth(borderWidth)
    , m_title(title)
    , m_text(text)
    , m_spacerAboveErrInfo(nullptr)
    , m_errInfoLab(nullptr)
    , m_okBtn(nullptr)
    , m_cancelBtn(nullptr)
    , m_contentLab(nullptr)
    , m_lineLab(nullptr)
    , m_titleLab(nullptr)
    , m_titleBar(nullptr)
    , m_slider(nullptr)
    , m_timer(new QTimer(this))
    , m_countdown(5)
    , m_result(0)
{
    // Fires once per start: each tick starts the next second itself, so the ticking ends as soon
    // as a tick does not.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &KQ_Common_SyncProgress::slotAutoCloseTimeout);
    initUi();
    initConnections();
}

KQ_Common_SyncProgress::~KQ_Common_SyncProgress()
{
    // Null once finishWithResult() has run, and then this does nothing; otherwise the timer is
    // still the dialog's own.
    delete m_timer;
}

void KQ_Common_SyncProgress::initUi()
{
    setObjectName(QStringLiteral("KQ_Common_SyncProgress"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_common_syncprogress.qss")));

    m_spacerAboveErrInfo = new KQ_Common_WSpacer(this);
    m_spacerAboveErrInfo->setObjectName(QStringLiteral("m_spacerAboveErrInfo"));
    m_spacerAboveErrInfo->setFocusPolicy(Qt::NoFocus);

    m_errInfoLab = new QLabel(this);
    m_errInfoLab->setObjectName(QStringLiteral("m_errInfoLab"));
    m_errInfoLab->setAlignment(Qt::AlignCenter);

    m_okBtn = new QPushButton(this);
    m_okBtn->setObjectName(QStringLiteral("m_okBtn"));
    m_okBtn->setFlat(true);
    m_okBtn->setFocusPolicy(Qt::TabFocus);

    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("m_cancelBtn"));
    m_cancelBtn->setFlat(true);
    m_cancelBtn->setFocusPolicy(Qt::TabFocus);
    // Focus given to the dialog itself lands on the cancel button.
    setFocusProxy(m_cancelBtn);

    m_contentLab = new QLabel(this);
    m_contentLab->setObjectName(QStringLiteral("m_contentLab"));
    m_contentLab->setAlignment(Qt::AlignCenter);
    m_contentLab->setWordWrap(true);

    m_lineLab = new QLabel(this);
    m_lineLab->setObjectName(QStringLiteral("m_lineLab"));

    m_titleLab = new QLabel(this);
    m_titleLab->setObjectName(QStringLiteral("m_titleLab"));
    m_titleLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::CloseButton, 0);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));

    m_slider = new QProgressBar(this);
    m_slider->setObjectName(QStringLiteral("m_slider"));
    m_slider->setRange(0, 100);
    m_slider->setValue(0);
    // The percentage is written to m_contentLab instead.
    m_slider->setTextVisible(false);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(m_titleLab);
    titleRow->setContentsMargins(0, 0, 50, 0);

    auto* contentRow = new QHBoxLayout;
    contentRow->addWidget(m_contentLab);
    contentRow->setContentsMargins(50, 0, 50, 0);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_slider);
    progressRow->setContentsMargins(30, 10, 30, 0);

    auto* lineRow = new QHBoxLayout;
    lineRow->addWidget(m_lineLab);
    lineRow->setContentsMargins(20, 0, 20, 0);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(10, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    buttonRow->addWidget(m_okBtn);
    buttonRow->addWidget(m_cancelBtn);
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(20, 5, 20, 5);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(m_titleBar);
    mainLayout->addSpacing(6);
    mainLayout->addLayout(titleRow);
    mainLayout->addLayout(contentRow);
    mainLayout->addLayout(progressRow);
    mainLayout->addItem(new QSpacerItem(10, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    mainLayout->addSpacing(10);
    mainLayout->addLayout(lineRow);
    mainLayout->addWidget(m_spacerAboveErrInfo);
    mainLayout->addWidget(m_errInfoLab);
    mainLayout->addLayout(buttonRow);
    mainLayout->setSpacing(0);
    const int b = m_borderWidth;
    // With a border width of 8 the margins are 8 left, 5 top, 8 right and 8 bottom.
    mainLayout->setContentsMargins(b, b - 3, b, b);

    // Hidden explicitly, so showing the dialog does not show them; slotContactSyncCompleted()
    // brings them out when they are needed.
    m_spacerAboveErrInfo->hide();
    m_errInfoLab->hide();
    m_okBtn->hide();

    // Kept apart from the button's text, because showCountdown() builds the label from it again at
    // every tick; appending to the button's own text would pile up the counters.
    m_okText = tr("确定");
    m_okBtn->setText(m_okText);
    m_cancelBtn->setText(tr("取消"));
    m_titleLab->setText(m_title);
    m_contentLab->setText(m_text);
}

void KQ_Common_SyncProgress::initConnections()
{
    // The buttons are connected before the service is looked up, so the dialog can be closed even
    // when there is no service.
    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &KQ_Common_SyncProgress::slotClickCancelBtn);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KQ_Common_SyncProgress::slotClickCancelBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &KQ_Common_SyncProgress::slotOkClicked);
    const XS_ContactServiceSP contact = XS_ContactFactory::getService();
    if (!contact)
        return;
    // A guarded pointer, not an owning one: it turns null if the service is destroyed while the
    // dialog is open.
    m_contactService = contact.data();
    connect(contact.data(), &XS_ContactService::sigSyncContactProgress, this, &KQ_Common_SyncProgress::slotUpdateSyncProcess);
    connect(contact.data(), &XS_ContactService::sigSyncContactCompleted, this, &KQ_Common_SyncProgress::slotContactSyncCompleted);
}

void KQ_Common_SyncProgress::slotSetSilderValue(ZELQ_ULONG progressNum)
{
    // The first report replaces the text given to the constructor; 42 shows as "42 %".
    m_contentLab->setText(QStringLiteral("%1 %").arg(progressNum));
    // The bar ignores a value outside its range of 0 to 100 and stays where it was.
    m_slider->setValue(int(progressNum));
}

void KQ_Common_SyncProgress::slotUpdateSyncProcess(ZELQ_ULONG dwSyncType, ZELQ_ULONG progressNum)
{
    Q_UNUSED(dwSyncType)
    slotSetSilderValue(progressNum);
}

void KQ_Common_SyncProgress::slotContactSyncCompleted(ZELQ_ULONG dwSyncType, ZELQ_BOOL Success, ZELQ_ULONG dwErrCode)
{
    Q_UNUSED(dwSyncType)
    Q_UNUSED(dwErrCode)
    if (Success) {
        slotSetSilderValue(100);
        // Only remembered here: the dialog stays open until finishWithResult() hands the value to
        // done(). 1 equals QDialog::Accepted and 0 equals QDialog::Rejected.
        m_result = 1;
    } else {
        m_errInfoLab->setText(tr("同步失败！"));
        // The progress the service reported before it failed (often all of it) is no result:
        // beside the failure a full bar and "100 %" would say the opposite.
        m_contentLab->hide();
        m_slider->hide();
        m_spacerAboveErrInfo->show();
        m_errInfoLab->show();
        m_result = 0;
    }
    m_countdown = 5;
    // Drops every connection from the service to this dialog, so a later sync's signals can
    // neither move the bar nor restart the countdown.
    if (m_contactService)
        disconnect(m_contactService, nullptr, this, nullptr);
    showCountdown();
    // From here on OK takes the place of cancel.
    m_okBtn->show();
    m_cancelBtn->hide();
    if (m_timer)
        m_timer->start(1000);
}

void KQ_Common_SyncProgress::showCountdown()
{
    // With five seconds left the suffix after the OK text is "( 5s )".
    m_okBtn->setText(m_okText + QStringLiteral("( ") + QString::number(m_countdown) + QStringLiteral("s )"));
}

void KQ_Common_SyncProgress::finishWithResult()
{
    // Later, not at once: the countdown gets here from inside the timer's own signal.
    if (m_timer)
        m_timer->deleteLater();
    // Cleared because the object is about to go: the destructor and the checks before each start
    // must not touch it again.
    m_timer = nullptr;
    // Closes the dialog and makes exec() return the stored result.
    done(m_result);
}

void KQ_Common_SyncProgress::slotAutoCloseTimeout()
{
    // Starting from 5, the first four ticks show 4, 3, 2 and 1; the fifth reaches 0 and closes the
    // dialog, about five seconds after completion.
    --m_countdown;
    if (m_countdown <= 0) {
        finishWithResult();
        return;
    }
    showCountdown();
    if (m_timer)
        m_timer->start(1000);
}

void KQ_Common_SyncProgress::slotOkClicked()
{
    finishWithResult();
}

void KQ_Common_SyncProgress::slotClickCancelBtn()
{
    // Ends with 0 whatever m_result holds, and sends nothing to the contact service.
    reject();
}
