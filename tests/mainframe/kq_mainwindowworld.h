#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// A small service world for the main window's own tests: accounts "+37529100000<n>" with the
// password "pw1234"; n = 1 plain, 2 "CorpAdminLogin", 3 "corpadminlogin", 4 "CorpAdminLogin "
// (trailing blank). The operations service hands out "selfServiceUrl" and "portalUrl" as given.
namespace KqMainWindowWorld {

QString account(int n);

// Fresh services on a new world; false when they do not start.
bool start(const QString& selfServiceUrl = QStringLiteral("https://self.example/"),
           const QString& portalUrl = QStringLiteral("https://portal.example/"));
// Signs the account in at the login service and opens its settings; false on failure.
bool signIn(int n);
// Signs out at the login service; false when the service does not answer.
bool signOut();

// Stands in for the chat-window manager ("imWidgetMgr"): reports a close type and counts
// slotCloseAll().
class FakeImWidgetMgr : public QObject
{
    Q_OBJECT
public:
    int closeType = -1;
    int closeAllCount = 0;

public slots:
    int slotGetImWidgetCloseType() { return closeType; }
    void slotCloseAll() { ++closeAllCount; }
};

// Answers the main window's modal dialogs in place of exec(): each dialog is written down
// ("tips:<text>", "exit:<prompt type>", "close:<min|exit>") and answered by the next answer
// (a result code, or a function that works the dialog itself). With no answer left a dialog is
// rejected and written down with a leading "!".
class DialogScript
{
public:
    using Answer = std::function<int(QDialog*)>;

    DialogScript();
    ~DialogScript();

    void answer(int result);
    void answer(Answer answer);
    QStringList seen;

private:
    QList<Answer> m_answers;
};

// The text that KQ_Common_WExitPrompt shows for a prompt type.
QString exitPromptText(int type);

} // namespace KqMainWindowWorld
