#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class KQ_Login_WMainFrame;
class KQ_Login_WPrompt;

// A small world behind the login window: eight accounts with the password "pw1234" and a locked
// one, started afresh for each test with an empty "Userconf" and the control object reset.
namespace KqLoginWorld {

inline const char* const Password = "pw1234";
// "+375291000001" .. "+375291000008" sign in; "+375291000009" is locked.
QString account(int n);

// Fresh service world and client data; false when the services do not start.
bool start();

// The login service's operations since the last clearLoginOps() (or start()), in order, as
// "op(args)" with passwords hidden. Reading does not consume them, so it can be polled.
QStringList loginOps();
void clearLoginOps();

// Lets the service remember the entries (an entry may carry ",extra") in this order: the first
// is the most recent sign-in. Each is signed in and out again.
bool rememberAtService(const QStringList& entries);
// The service's remembered entries now.
QStringList savedAtService();

// The account's local settings file with these login keys (the folder is created).
void writeUserLogin(const QString& account, bool rememberPassword, bool autoLogin, const QString& password = QString());
// The local folder of the account under "Userconf" (not created).
QString userFolder(const QString& account);

// The visible message prompt, null when none.
KQ_Login_WPrompt* visiblePrompt();
QString promptText(KQ_Login_WPrompt* prompt);

template <class T>
T* part(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// Answers the next modal delete prompt: ticks its box when asked, then OK or Cancel.
class DeletePromptAnswer : public QObject
{
    Q_OBJECT
public:
    DeletePromptAnswer(bool accept, bool tickDeleteAll);
    // The question the prompt asked; empty when none was answered.
    QString question;

private slots:
    void poll();

private:
    QTimer m_timer;
    bool m_accept;
    bool m_tick;
};

} // namespace KqLoginWorld
