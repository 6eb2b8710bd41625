#pragma once

#include <QObject>
#include <QSharedPointer>

class KQ_Login_WMainFrame;

// The login module's controller: builds and owns the login window, relays its result as
// sigLoginFinish(int) (0 logged in, 1 the window was closed first, -1 it could not be built), and
// carries out the logout, exit and forced-upgrade requests of the other controllers. The login
// work itself is the window's. A named singleton ("KQ_Login"); GUI thread only.
class KQ_Login : public QObject
{
    Q_OBJECT
public:
    explicit KQ_Login(QObject* parent = nullptr);
    ~KQ_Login() override;

    static QSharedPointer<KQ_Login> getInstance();

    // Forgets the login window when it closes (and deletes it later).
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigLoginFinish(int result);
    void sigShowWabout();
    void sigShowServiceset();
    void sigShowMainFrame();

public slots:
    // Builds the login window once (restartedAfterLogout 1: no automatic login) and shows it.
    // Returns 0, or -1 when the window cannot be built.
    int slotLogin(int restartedAfterLogout);
    // Only after a successful login: the own state back to online, then the service logout.
    void slotLogout();
    // slotLogout, then the login window closes.
    void slotExit();
    void slotShowLogin();
    int slotShowLoginFrame();
    void slotLoginFinish(int result);
    void slotHidMainFrame();
    void slotForceUpgrade();

private:
    KQ_Login_WMainFrame* m_loginWindow = nullptr;
    int m_lastLoginResult = 1;
};
