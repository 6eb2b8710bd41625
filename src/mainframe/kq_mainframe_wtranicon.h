#pragma once

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

// The client's tray icon and its menu. Created by the main-window controller at start-up and
// registered as "tranIconLogo", where the IM controller finds it to make it blink.
// This is the minimal form the controller needs (signals, tool tip, menu mode, forced-upgrade
// flag); the tray's own class work (icon, menu, blinking, clicks) completes it.
class KQ_MainFrame_wTranIcon : public QObject
{
    Q_OBJECT
public:
    explicit KQ_MainFrame_wTranIcon(QObject* parent = nullptr);
    ~KQ_MainFrame_wTranIcon() override;

    // true: the before-login menu (login window, exit); false: the full menu.
    void setPreLoginMenu(bool preLogin);
    bool isPreLoginMenu() const;
    QString toolTip() const;
    bool isForceUpgradePending() const;

signals:
    void sigShowLogin();
    void sigShowSetting(int page);
    void sigShowHistoryMsg();
    void sigShowMainFrame();
    void sigLogout();
    void sigExitAction();
    void sigShowIm();
    void sigMainMenuTrigger(int command);

public slots:
    void tranIconClicked(QSystemTrayIcon::ActivationReason reason);
    void slotForceUpgrade();
    void slotFlicker(bool on);
    // "<application name>:<name>".
    void slotShowToolTips(QString name);
    void slotShowDefaultTips();

private:
    QString m_toolTipBase;
    QString m_toolTip;
    bool m_preLogin = true;
    bool m_forceUpgrade = false;
};
