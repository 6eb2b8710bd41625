#pragma once

#include "kq_common_qsswidget.h"

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class KQ_Common_QssWidget;
class KQ_MainframeMainMenu;

// The strip at the foot of the main window: the main-menu button, the enterprise-directory
// button and, for an enterprise administrator's login only, the administration button. It owns
// the main menu and relays its commands, opens the directory dialog that the directory module
// makes (one at a time), and opens the self-service page in the system browser.
class KQ_MainFrame_WBottomBar : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_MainFrame_WBottomBar(QWidget* parent = nullptr);
    ~KQ_MainFrame_WBottomBar() override;

    // The edition without enterprise features: hides the directory and administration buttons.
    void hideRcsButtons();
    // True when the URL configuration names the login exactly "CorpAdminLogin".
    static bool isCorpAdminLogin();

    KQ_MainframeMainMenu* mainMenu() const { return m_mainMenu; }
    QDialog* etpDialog() const { return m_etpDialog; }

signals:
    void sigMainMenuTrigger(int command);

public slots:
    void slotClickMenuButton();
    void slotClickEtpContactButton();
    void slotClickEtpManagerButton();
    void slotEtpDlgAccept();
    void slotEtpDlgRejected();
    void slotDestroyed(QObject* object);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void freeEtpDialog();
    void retranslateUi();

    KQ_MainframeMainMenu* m_mainMenu = nullptr;
    QPushButton* m_bMenuButton = nullptr;
    QPushButton* m_bEnterpriseContactButton = nullptr;
    QPushButton* m_bEtpManagerButton = nullptr;
    QLabel* m_lShadowlabel = nullptr;
    QDialog* m_etpDialog = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    QVBoxLayout* m_barLayout = nullptr;
};
