#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class KQ_App;
class QWidget;

// The whole client in the test process, as main() builds it: the composition root starts the
// services on the demo world and creates and wires the module controllers. The instance lock and
// the self restart are stand-ins that record what the client asked of them ("release",
// "restart <arguments>"). Destroying it releases the modules and the services, and lets event
// loops run again after the client asked to end.
class KqAppClient
{
public:
    KqAppClient();
    ~KqAppClient();

    KQ_App* app() const;
    // What the client asked of the instance lock and the restart, in order.
    static QStringList& events();
    // Opens the login window and signs the account in with its "登录" button.
    static bool signIn(const QString& account, const QString& password);
    // Signs the demo administrator ("291000001") in and waits until the main window shows; false
    // when it does not within the time.
    static bool signInDemoAdministrator(int timeoutMs = 10000);
    // The top-level widget of that object name (only a visible one when asked); null when none.
    static QWidget* topLevel(const char* objectName, bool visibleOnly = false);

private:
    std::unique_ptr<KQ_App> m_app;
};
