#pragma once

#include "kq_common_qsswindow.h"
#include "xs_contact.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QSharedPointer>
#include <QTimer>

class KQ_Common_ElidedLabel;
class KQ_Common_QssWidget;
class KQ_Model_ImFileOfferLife;
class QLabel;
class QProgressBar;
class QPushButton;

// The notice of a file a peer offers while the chat window is closed: a small frameless window
// near the lower right corner, always on top, one per file (the chat-window manager keeps it
// under "FileArrivedNotify-" + account + message id). It shows the sender and the file name and
// lets the user accept the file into the folder for received files, save it elsewhere or reject
// it; then it follows the transfer (progress, cancel), offers to open the file or its folder,
// and shows failure and time-out (closing itself 20 s after a time-out). The offer's wait is its
// life's (KQ_Model_ImFileOfferLife), the same one the chat runs when it lists the offer; the
// notice shows it and closes when the offer is refused. A file the user takes, saves or refuses
// here is read, as in the chat; the IM controller is told when the sender's unread entry may go.
class KQ_IM_WFileArrivedNotify : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    // The pages (m_page).
    enum EnFileNoticePage { PageArrived = 0, PageTransfer = 1, PageSuccess = 2, PageFailed = 3, PageTimedOut = 4 };

    KQ_IM_WFileArrivedNotify(QString account, QString msgId, QWidget* parent = nullptr);
    ~KQ_IM_WFileArrivedNotify() override;

    QString account() const { return m_account; }
    QString msgId() const { return m_msgId; }
    int page() const { return m_page; }
    QString savePath() const { return m_savePath; }
    // The waits: the offer's, 55 s for an answer (the time-out is reported each time it runs out;
    // null without the file), and 20 s from a time-out to the close.
    QTimer* waitTimer() const;
    QTimer* closeTimer() { return &m_closeTimer; }

public slots:
    void slotAccept();
    void slotSaveAs();
    void slotReject();
    void slotCancel();
    void slotOpenFile();
    void slotOpenFileDir();
    void slotOk();
    void slotFileProgress(ZELQ_ULONG dwFileCurSize, ZELQ_INT rate);
    void slotFileReceiveOK();
    void slotFileReceiveFailed();
    void slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo);
    void slogFileRejected();
    void slotFileCanceled();
    void slotCloseBtn();
    void slotRecvOverTime();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUi();
    void retranslateUi();
    void findSender();
    void findFile();
    void showFileName(const QString& name);
    void showPage();
    // The file is still offered: waiting, not taken.
    bool offerStands() const;
    void showAcceptResult(int result);
    // The user answered the offer here: its message is read, and the sender's unread entry may go.
    void answered();
    void dropUnread();
    void showPresence(int status);
    void placePresence();
    bool checkFileExists();

    QString m_account;
    QString m_msgId;
    int m_page = PageArrived;
    XS_ImFileSP m_file;
    QSharedPointer<KQ_Model_ImFileOfferLife> m_life;
    XS_PresContactPresenceSP m_person;   // the sender's presence, followed while the notice lives
    XS_ImFileInfo m_fileInfo;
    QString m_savePath;
    QTimer m_closeTimer;

    QPushButton* m_buttonClose = nullptr;
    KQ_Common_QssWidget* m_wUserInfo = nullptr;
    QLabel* m_labelPicture = nullptr;
    QLabel* m_labelUserInfo = nullptr;
    QLabel* m_labelFileIcon = nullptr;
    KQ_Common_ElidedLabel* m_labelFileName = nullptr;
    QLabel* m_labelState = nullptr;
    KQ_Common_QssWidget* m_wFileFailInfo = nullptr;
    QLabel* m_labelFileFailIcon = nullptr;
    QLabel* m_labelFileFailText = nullptr;
    QPushButton* m_buttonLine = nullptr;
    KQ_Common_QssWidget* m_wFileArrive = nullptr;
    QPushButton* m_buttonAccept = nullptr;
    QPushButton* m_buttonSaveAs = nullptr;
    QPushButton* m_buttonReject = nullptr;
    KQ_Common_QssWidget* m_wFileTransfer = nullptr;
    QLabel* m_labelFileTotleSize = nullptr;
    QProgressBar* m_progressBarTransfer = nullptr;
    QPushButton* m_buttonCancel = nullptr;
    KQ_Common_QssWidget* m_wFileSuccess = nullptr;
    QPushButton* m_buttonOpenFile = nullptr;
    QPushButton* m_buttonOpenFileDir = nullptr;
    KQ_Common_QssWidget* m_wFileFail = nullptr;
    QPushButton* m_buttonFileFailOk = nullptr;
};
