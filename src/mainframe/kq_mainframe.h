#pragma once

#include "imparam.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

class QDialog;
class QWidget;
class KQ_MainFrame_WMainFrame;
class KQ_MainFrame_wTranIcon;

// The main window's module controller. It owns the tray icon from the start of the process,
// waits for the login's result and then either closes everything and exits or builds and shows
// the main window; it keeps a "meeting:" link from the command line until the window is up.
// Everything else is relaying: the main window and its widgets reach the other modules only
// through these signals, most of them raised by name. A named singleton ("KQ_MainFrame"); GUI
// thread only.
class KQ_MainFrame : public QObject
{
    Q_OBJECT
public:
    explicit KQ_MainFrame(QObject* parent = nullptr);
    ~KQ_MainFrame() override;

    static QSharedPointer<KQ_MainFrame> getInstance();

    // The process-wide main window: null until the first successful login, and again after a
    // logout, an exit or a failed login.
    static QSharedPointer<KQ_MainFrame_WMainFrame> mainFrame();
    KQ_MainFrame_wTranIcon* tranIcon() const;
    Q_INVOKABLE QString pendingMeeting() const;
    bool isShown() const;

signals:
    void sigLogout();
    void sigExit();
    void sigMakeCall(QString number);
    void sigShowLogin();
    void sigClearSearchBar();
    void sigShowHistory(QString account);
    QWidget* sigOpenUrl(QString url, QString title, bool modal, QWidget* window);
    void sigCheckUpgrade();
    void sigUserCheckUpdate();
    void sigShowMyInfo(QString account);
    void sigShowCopyRightWidget();
    void sigJoinMeetingFromEmail(QString meetingId, QString password);
    void sigForceUpgrade();
    QDialog* sigEtpContactList();
    void sigChangePsw();
    void sigShowSetting(int page);
    void sigShowIM(QSharedPointer<IMParam> param);
    void sigUpdateGroupInfo();

public slots:
    void slotLoginFinish(int result);
    void slotShowDialWidget();
    void slotShowMainFrame();
    void slotNewMeeting(QString link);
    void slotShowHistory();
    void slotBringWindowToTop();
    void slotLogout();
    void slotExit();
    void slotExitAction();

private:
    // The tray icon is a child of this controller; the registry holds the one shared pointer.
    QSharedPointer<KQ_MainFrame_wTranIcon> m_tranIcon;
    QString m_pendingMeeting;
    bool m_shown = false;
};
