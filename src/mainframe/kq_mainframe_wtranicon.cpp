#include "kq_mainframe_wtranicon.h"

#include "kq_model_uisetting.h"

KQ_MainFrame_wTranIcon::KQ_MainFrame_wTranIcon(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("KQ_MainFrame_wTranIcon"));
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        m_toolTipBase = setting->getAppName();
    m_toolTip = m_toolTipBase;
}

KQ_MainFrame_wTranIcon::~KQ_MainFrame_wTranIcon() = default;

void KQ_MainFrame_wTranIcon::setPreLoginMenu(bool preLogin)
{
    m_preLogin = preLogin;
}

bool KQ_MainFrame_wTranIcon::isPreLoginMenu() const
{
    return m_preLogin;
}

QString KQ_MainFrame_wTranIcon::toolTip() const
{
    return m_toolTip;
}

bool KQ_MainFrame_wTranIcon::isForceUpgradePending() const
{
    return m_forceUpgrade;
}

void KQ_MainFrame_wTranIcon::tranIconClicked(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger)
        return;
    if (!m_forceUpgrade)
        emit sigShowLogin();
    emit sigShowMainFrame();
}

void KQ_MainFrame_wTranIcon::slotForceUpgrade()
{
    m_forceUpgrade = true;
}

void KQ_MainFrame_wTranIcon::slotFlicker(bool)
{
}

void KQ_MainFrame_wTranIcon::slotShowToolTips(QString name)
{
    m_toolTip = QStringLiteral("%1:%2").arg(m_toolTipBase, name);
}

void KQ_MainFrame_wTranIcon::slotShowDefaultTips()
{
    m_toolTip = m_toolTipBase;
}
