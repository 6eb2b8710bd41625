#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_contact.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QSharedPointer>

class KQ_Common_QssWidget;
class KQ_IM_ElidedLabel;
class KQ_Model_ImMsgFileRcvItemData;
class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The row of a file offered to the user (item type 7). While the offer waits (55 s at most) it
// offers accept into the folder for received files, save as and reject; while the file arrives a
// bar with its percentage; after receipt, open the file and show it in its folder. Failure,
// rejection and time-out show in words; a file that could not be written says why on the status
// line, its buttons in the time's place offering it again. In a multi-party chat it names the
// sender. Offered names become local paths only through KQ_IM_ReceivedFile. The offer's wait and
// its refusal when the chat goes are the chat's (KQ_Model_ImFileOfferLife): the row, made when it
// comes into view or never, shows how the offer stands and passes the user's answers on.
class KQ_IM_FileReceMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_IM_FileReceMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_FileReceMsg() override;

    void selectAllText(int x1, int y1, int x2, int y2) override;
    void appendSelectedText(QString& out) override;
    // An offer still open (the row may say why the last try failed) or still arriving (its
    // progress), or a selection: what only this widget shows.
    bool keepsState() const override;

    // The button values of slotControlFile.
    enum Action { Accept = 1, SaveAs = 2, Reject = 3, OpenFile = 4, OpenFolder = 5 };
    // Runs a button's action as its click does.
    void control(int action);

    bool isFinished() const { return m_finished; }
    QString msgId() const { return m_fileInfo.stCommonInfo.msgId; }
    QString savePath() const { return m_savePath; }
    // The name the row holds for the file: the offered one, the unique one chosen on accept, or
    // the saved path after receipt.
    QString fileName() const { return m_fileInfo.filePath; }
    // The offer's wait for the user and its watch while the file arrives (55 s), which the chat
    // runs; null for a row without the offer's life.
    QTimer* recvTimer() const;

    // The percentage of a file partly there when the row is built: D / (T / 100) for T above
    // 10000, else D * 100 / T; 0 for T 0.
    static quint32 startPercent(quint32 total, quint32 done);

public slots:
    void slotResizeEvent(int maxWidth);
    void slotControlFile();
    void slotReceiveSuccessfully();
    void slotReceiveFail();
    void slotFileProgress(ZELQ_ULONG dwFileCurSize, ZELQ_INT iRate);
    void slotDeselect();
    void slotRejected();
    void slotFileCanceled();
    void slotPresInfoChanged(XS_PresData stPresData);
    void slotContactInfoGetRst(QString strNumber, XS_ContactData stContactData);
    void slotFileReceiveTimeOut();

private:
    void initUi(int chatKind);
    void fillRow(int chatKind);
    void fillSenderName();
    void showEnded(const QString& status);
    // The file could not be received and the offer still stands: the status says why, and the
    // buttons offer it again (to take once there is room, or elsewhere) for the offer's wait,
    // which runs anew from the failure.
    void showOfferedAgain(const QString& status);
    void showArriving();
    // The buttons in their place below the time, or in the time's place (the time hidden), which
    // leaves the status line to a reason.
    void placeButtons(bool inTimesPlace);
    void receiveSuccessfully(bool arrived);
    bool checkFileExists() const;
    void relabel();
    QPushButton* button(const char* name, int value);

    bool m_finished = false;
    QString m_presenceName;
    QString m_contactName;
    int m_width = 0;
    QSharedPointer<KQ_Model_ImMsgFileRcvItemData> m_item;
    XS_ImFileInfo m_fileInfo;
    QString m_savePath;
    bool m_selectedAll = false;

    KQ_Common_QssWidget* m_centerWidget = nullptr;
    QLabel* m_peerNameLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    QLabel* m_imagePic = nullptr;
    KQ_IM_ElidedLabel* m_fileLabel = nullptr;
    QLabel* m_infoLabel = nullptr;
    QPushButton* m_receFile = nullptr;
    QPushButton* m_saveAsFile = nullptr;
    QPushButton* m_rejectRece = nullptr;
    QPushButton* m_openFile = nullptr;
    QPushButton* m_openfolder = nullptr;
    // The five buttons, moved between their own place and the time's as a whole.
    QWidget* m_buttonBox = nullptr;
    QBoxLayout* m_buttonsPlace = nullptr;
    QBoxLayout* m_timePlace = nullptr;
    QLabel* m_fileRate = nullptr;
    QProgressBar* m_ProgressBar = nullptr;
};
