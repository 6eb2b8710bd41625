/*
 * Builds the button strip and carries out its clicks: the menu opens above its button, the
 * directory button shows a dialog obtained from the main controller, and the administration button
 * opens an address from the URL configuration. m_etpDialog holds the one directory dialog: it is
 * set when the controller returns it, reused while it lives, and cleared when the dialog reports
 * its destruction. Closing the dialog only asks for it to be freed.
 */
#include "kq_mainframe_wbottombar.h"

#include "kq_common_opener.h"

#include "kq_mainframe.h"
#include "kq_mainframe_urlopener.h"
#include "kq_mainframemainmenu.h"
#include "kq_model_uisetting.h"
#include "xs_om.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Gives a null pointer when there is no service, so callers must test the result before using it.
XS_OmUrlConfigSP urlConfig()
{
    const XS_OmServiceSP om = XS_OmFactory::getService();
    return om ? om->getUrlConfig() : XS_OmUrlConfigSP();
}

} // namespace

KQ_MainFrame_WBottomBar::KQ_MainFrame_WBottomBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_MainFrame_WBottomBar"));

    m_barLayout = new QVBoxLayout(this);
    m_buttonLayout = new QHBoxLayout();
    m_bMenuButton = new QPushButton(this);
    m_bMenuButton->setObjectName(QStringLiteral("m_bMenuButton"));
    m_bEnterpriseContactButton = new QPushButton(this);
    m_bEnterpriseContactButton->setObjectName(QStringLiteral("m_bEnterpriseContactButton"));
    // Decided once, when the main window is built after login.
    if (isCorpAdminLogin()) {
        // For other logins the pointer stays null, which is why each later use of this button
        // tests it first.
        m_bEtpManagerButton = new QPushButton(this);
        m_bEtpManagerButton->setObjectName(QStringLiteral("m_bEtpManagerButton"));
    }

    m_lShadowlabel = new QLabel(this);
    m_lShadowlabel->setObjectName(QStringLiteral("m_lShadowlabel"));
    m_lShadowlabel->setAutoFillBackground(true);

    // Groups the buttons right of the menu button, so the stretch at the end of its row keeps them
    // to the left.
    auto* rightWidget = new KQ_Common_QssWidget(this);
    rightWidget->setObjectName(QStringLiteral("rightWidget"));
    auto* rightRow = new QHBoxLayout(rightWidget);
    rightRow->setSpacing(0);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->addSpacing(9);
    rightRow->addWidget(m_bEnterpriseContactButton);
    rightRow->addSpacing(9);
    if (m_bEtpManagerButton)
        rightRow->addWidget(m_bEtpManagerButton);
    rightRow->addStretch();

    m_buttonLayout->addWidget(m_bMenuButton);
    m_buttonLayout->addWidget(rightWidget);
    m_buttonLayout->setSpacing(0);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_barLayout->addWidget(m_lShadowlabel);
    m_barLayout->addLayout(m_buttonLayout);
    m_barLayout->setSpacing(0);
    m_barLayout->setContentsMargins(0, 0, 0, 0);

    m_mainMenu = new KQ_MainframeMainMenu(this);

    QString logo;
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        logo = setting->getMainMenuLogo();
    // A path that is empty or does not load as an image falls back to the built-in logo, so the
    // button is never left without an icon by a bad setting.
    if (logo.isEmpty() || QPixmap(logo).isNull())
        logo = QStringLiteral(":/image/mainframe/mainmenulogo.png");
    m_bMenuButton->setIcon(QIcon(logo));

    retranslateUi();

    connect(m_bMenuButton, &QPushButton::clicked, this, &KQ_MainFrame_WBottomBar::slotClickMenuButton);
    // Signal to signal: the menu's command number passes through the bar unchanged.
    connect(m_mainMenu, &KQ_MainframeMainMenu::sigMainMenuTrigger, this, &KQ_MainFrame_WBottomBar::sigMainMenuTrigger);
    connect(m_bEnterpriseContactButton, &QPushButton::clicked, this, &KQ_MainFrame_WBottomBar::slotClickEtpContactButton);
    if (m_bEtpManagerButton)
        connect(m_bEtpManagerButton, &QPushButton::clicked, this, &KQ_MainFrame_WBottomBar::slotClickEtpManagerButton);
}

KQ_MainFrame_WBottomBar::~KQ_MainFrame_WBottomBar()
{
    // The dialog may outlive the bar, so its signals are cut from the bar's slots here; the dialog
    // itself is not deleted.
    if (m_etpDialog)
        disconnect(m_etpDialog, nullptr, this, nullptr);
}

void KQ_MainFrame_WBottomBar::retranslateUi()
{
    m_bMenuButton->setToolTip(tr("主菜单"));
    m_bEnterpriseContactButton->setToolTip(tr("企业通讯录"));
    if (m_bEtpManagerButton)
        m_bEtpManagerButton->setToolTip(tr("企业管理员"));
}

// Without a URL configuration the answer is false; the comparison is case-sensitive.
bool KQ_MainFrame_WBottomBar::isCorpAdminLogin()
{
    const XS_OmUrlConfigSP config = urlConfig();
    return config && config->getLoginKind() == QLatin1String("CorpAdminLogin");
}

void KQ_MainFrame_WBottomBar::hideRcsButtons()
{
    m_bEnterpriseContactButton->hide();
    if (m_bEtpManagerButton)
        m_bEtpManagerButton->hide();
}

void KQ_MainFrame_WBottomBar::resizeEvent(QResizeEvent* event)
{
    // An invalid old size comes with a first resize event; later ones with a valid old size leave
    // the icon size alone.
    if (!event->oldSize().isValid())
        m_bMenuButton->setIconSize(m_bMenuButton->size());
    KQ_Common_QssWidget::resizeEvent(event);
}

void KQ_MainFrame_WBottomBar::slotClickMenuButton()
{
    QMenu* menu = m_mainMenu->menu();
    // A click while the menu is open (or within 400 ms of its closing) only closes it.
    if (m_mainMenu->isMenuShowing()) {
        menu->hide();
        return;
    }
    const QPoint topLeft = m_bMenuButton->mapToGlobal(QPoint(0, 0));
    // Puts the menu's bottom edge at the button's top: with the button at y 700 and a menu 300 px
    // high, the menu starts at y 400. exec() returns only when the menu has closed.
    menu->exec(QPoint(topLeft.x(), topLeft.y() - menu->sizeHint().height()));
}

void KQ_MainFrame_WBottomBar::slotClickEtpContactButton()
{
    // An existing dialog is restored and brought to the front rather than asking for a second one.
    if (m_etpDialog) {
        m_etpDialog->showNormal();
        m_etpDialog->activateWindow();
        return;
    }
    const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance();
    if (!controller)
        return;
    QDialog* dialog = nullptr;
    // Emits the controller's signal by name and waits for the connected slot, whose return value
    // is the dialog. The connection must be direct, since a queued call cannot return a value. A
    // null result leaves m_etpDialog null, so the next click asks again.
    QMetaObject::invokeMethod(controller.data(), "sigEtpContactList", Qt::DirectConnection, Q_RETURN_ARG(QDialog*, dialog));
    m_etpDialog = dialog;
    if (!m_etpDialog)
        return;
    m_etpDialog->setWindowTitle(tr("企业通讯录"));
    connect(m_etpDialog, &QDialog::accepted, this, &KQ_MainFrame_WBottomBar::slotEtpDlgAccept);
    connect(m_etpDialog, &QDialog::rejected, this, &KQ_MainFrame_WBottomBar::slotEtpDlgRejected);
    connect(m_etpDialog, &QObject::destroyed, this, &KQ_MainFrame_WBottomBar::slotDestroyed);
    m_etpDialog->showNormal();
}

// Asks for the dialog's release by emitting its own sigFreeObject with the dialog as argument.
// m_etpDialog is not cleared here; slotDestroyed does that once the object is really gone.
void KQ_MainFrame_WBottomBar::freeEtpDialog()
{
    if (!m_etpDialog)
        return;
    // Q_ARG must carry the type named in the signal's signature, so the pointer is first converted
    // to QObject*.
    QObject* dialog = m_etpDialog;
    QMetaObject::invokeMethod(m_etpDialog, "sigFreeObject", Qt::DirectConnection, Q_ARG(QObject*, dialog));
}

void KQ_MainFrame_WBottomBar::slotEtpDlgAccept()
{
    freeEtpDialog();
}

void KQ_MainFrame_WBottomBar::slotEtpDlgRejected()
{
    freeEtpDialog();
}

void KQ_MainFrame_WBottomBar::slotDestroyed(QObject* object)
{
    // Only addresses are compared, as the dialog part of the object is already destroyed by now.
    // The test keeps the end of another object from clearing the current dialog.
    if (object == m_etpDialog)
        m_etpDialog = nullptr;
}

void KQ_MainFrame_WBottomBar::slotClickEtpManagerButton()
{
    const XS_OmUrlConfigSP config = urlConfig();
    if (!config)
        return;
    QString address;
    // The address comes back through the reference argument; if it stays empty it fails the check
    // below and is refused.
    config->getSelfServiceUrl(address);
    if (KQ_MainFrame_UrlOpener::isWebAddress(address))
        KQ_Common_Opener::openLink(QUrl(address.trimmed(), QUrl::StrictMode), false);
    else
        KQ_MainFrame_UrlOpener::openWebAddress(address);   // refused and logged
}
