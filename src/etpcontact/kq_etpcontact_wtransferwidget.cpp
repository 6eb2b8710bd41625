#include "kq_etpcontact_wtransferwidget.h"

#include "kq_common_functions.h"
#include "kq_common_wmessagebox.h"
#include "kq_common_widgetgeometry.h"
#include "kq_common_wtitlebar.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wtransferview.h"
#include "kq_model_callstate.h"
#include "kq_model_uisetting.h"
#include "xs_call.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Says why the choice cannot be taken, over the dialog, which stays open for another choice. The
// box is a window of its own: as the dialog's child it was drawn cut off at the dialog's edge, and
// it went with the dialog when a second 转接 behind it ended the transfer while it still ran.
void tell(QWidget* dialog, const QString& text)
{
    KQ_Common_WMessageBox box(nullptr);
    box.setMarginWidth(settingBorderWidth());
    box.setText(text);
    centreOnWindow(&box, dialog);
    KQ_EtpContact_ModalRunner::runDialog(&box);
}
}

KQ_EtpContact_WTransferWidget::KQ_EtpContact_WTransferWidget(int transferType, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_transferType(transferType)
{
    setObjectName(QStringLiteral("KQ_EtpContact_WTransferWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    setMarginWidth(settingBorderWidth());

    m_titleBar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton, 1);
    m_titleBar->setObjectName(QStringLiteral("m_titleBar"));

    m_topWidget = new QWidget(this);
    m_topWidget->setObjectName(QStringLiteral("m_topWidget"));
    auto* top = new QVBoxLayout(m_topWidget);
    top->setContentsMargins(20, 0, 20, 0);
    top->setSpacing(0);
    m_titleLabel = new QLabel(m_topWidget);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    // Type 1 is the transfer the call panel offers as "咨询转接": the title names the same kind.
    if (m_transferType == 1)
        m_titleLabel->setText(tr("咨询呼叫转接"));
    else if (m_transferType == 2)
        m_titleLabel->setText(tr("快速呼叫转接"));
    m_searchBar = new KQ_EtpContact_WSearchBar(1, m_topWidget);
    m_searchBar->setObjectName(QStringLiteral("m_searchBar"));
    top->addWidget(m_titleLabel);
    top->addWidget(m_searchBar);

    m_centerWidget = new QWidget(this);
    m_centerWidget->setObjectName(QStringLiteral("m_centerWidget"));
    auto* center = new QHBoxLayout(m_centerWidget);
    center->setSpacing(0);
    center->setContentsMargins(20, 0, 0, 0);
    m_contactView = new KQ_Etpcontact_WTransferView(m_centerWidget);
    m_contactView->setObjectName(QStringLiteral("m_contactView"));
    center->addWidget(m_contactView);

    m_bottomWidget = new QWidget(this);
    m_bottomWidget->setObjectName(QStringLiteral("m_bottomWidget"));
    auto* bottom = new QVBoxLayout(m_bottomWidget);
    bottom->setContentsMargins(20, 0, 20, 0);
    bottom->setSpacing(0);
    m_bottomLine = new QLabel(m_bottomWidget);
    m_bottomLine->setObjectName(QStringLiteral("m_bottomLine"));
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    m_transferBtn = new QPushButton(tr("转接"), m_bottomWidget);
    m_transferBtn->setObjectName(QStringLiteral("m_transferBtn"));
    m_cancelBtn = new QPushButton(tr("取消"), m_bottomWidget);
    m_cancelBtn->setObjectName(QStringLiteral("m_cancelBtn"));
    buttons->addStretch();
    buttons->addWidget(m_transferBtn);
    buttons->addSpacing(4);
    buttons->addWidget(m_cancelBtn);
    bottom->addWidget(m_bottomLine);
    bottom->addLayout(buttons);

    layout->addWidget(m_titleBar);
    layout->addWidget(m_topWidget);
    layout->addWidget(m_centerWidget);
    layout->addWidget(m_bottomWidget);
    setFocusProxy(m_searchBar);
    applyQssFile(QStringLiteral(":/qss/kq_etpcontact_wtransferwidget.qss"), this);

    // Queued: the search starts after the key or click that asked for it.
    connect(m_searchBar, &KQ_EtpContact_WSearchBar::sigSearchTextChanged, m_contactView, &KQ_Etpcontact_WTransferView::slotSearchTextChanged,
            Qt::QueuedConnection);
    connect(m_titleBar, &KQ_Common_WTitleBar::sigShowMin, this, &KQ_EtpContact_WTransferWidget::slotShowMin);
    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &KQ_EtpContact_WTransferWidget::slotClose);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KQ_EtpContact_WTransferWidget::slotClose);
    connect(m_transferBtn, &QPushButton::clicked, this, &KQ_EtpContact_WTransferWidget::slotTransfer);
    connect(m_contactView, &KQ_Etpcontact_WTransferView::sigTransfer, this, &KQ_EtpContact_WTransferWidget::slotTransfer);

    // The call is handed on from the person the user talks to: that person is no target.
    m_contactView->leaveOut(currentPeer());
}

QStringList KQ_EtpContact_WTransferWidget::currentPeer()
{
    QStringList numbers;
    const KQ_Model_CallStateSP state = KQ_Model_CallState::getInstance();
    const KQ_CallInfoSP info = state ? state->currentCallInfo() : KQ_CallInfoSP();
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = info && service ? service->getCall(info->dwCallId) : XS_CallCallSP();
    if (call)
        numbers << call->getPeerNumber() << call->getPeerAccount();
    numbers.removeAll(QString());
    return numbers;
}

KQ_EtpContact_WTransferWidget::~KQ_EtpContact_WTransferWidget() = default;

QString KQ_EtpContact_WTransferWidget::titleText() const
{
    return m_titleLabel->text();
}

bool KQ_EtpContact_WTransferWidget::slotTransferRowData(int& transferType, KQ_Model_EtpContactData& resultData)
{
    const QList<int> rows = m_contactView->selectedRowNumbers();
    if (rows.isEmpty())
        return false;
    if (rows.size() > 1) {
        tell(this, tr("您最多只能选择一个账号！"));
        return false;
    }
    if (!m_contactView->selectedRecord(resultData))
        return false;
    transferType = m_transferType;
    return true;
}

void KQ_EtpContact_WTransferWidget::slotTransfer()
{
    // Accepted without one person chosen, the dialog would close and the call stay as it was,
    // without a word.
    const qsizetype chosen = m_contactView->selectedRowNumbers().size();
    if (chosen != 1) {
        tell(this, chosen == 0 ? tr("请选择要转接的联系人！") : tr("您最多只能选择一个账号！"));
        return;
    }
    accept();
}

void KQ_EtpContact_WTransferWidget::slotClose()
{
    reject();
    close();
}

void KQ_EtpContact_WTransferWidget::slotShowMin()
{
    showMinimized();
}
