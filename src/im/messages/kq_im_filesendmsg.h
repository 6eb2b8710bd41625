#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QSharedPointer>
#include <QTimer>

class KQ_Common_QssWidget;
class KQ_IM_ElidedLabel;
class KQ_Model_ImMsgFileSendItemData;
class QLabel;
class QProgressBar;
class QPushButton;

// The row of a file the user sent (item type 6): the type icon, the name with its size, the
// time, the status, and while the file is on its way a bar with its percentage and a cancel
// button; after a failure, a cancel or a stall of 55 s a resend button. It acts on the transfer
// only through its item data, and a row that goes away while its file is still being sent
// cancels it (closing the chat window ends its pending sends).
class KQ_IM_FileSendMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_IM_FileSendMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_FileSendMsg() override;

    void selectAllText(int x1, int y1, int x2, int y2) override;
    void appendSelectedText(QString& out) override;
    // A file on its way keeps its row (and so its time-out).
    bool keepsState() const override { return !m_finished || m_selectedAll; }

    bool isFinished() const { return m_finished; }
    QString fileName() const { return m_fileName; }
    // The transfer's time-out (55 s without progress while sending).
    QTimer* sendTimer() { return &m_sendTimer; }

public slots:
    void slotSendSuccessfully();
    void slotSendFail();
    void slotCancel();
    void slotSendFile();
    void slotFileProgress(ZELQ_ULONG dwFileCurSize, ZELQ_INT iRate);
    void slotDeselect();
    void slotAcceptDeliverOK();
    void slotResizeEvent(int width);
    void slotSendOverTime();

private:
    void initUi();
    void fillRow();
    void showEnded(const QString& status, bool canResend);

    bool m_finished = false;
    int m_width = 0;
    QSharedPointer<KQ_Model_ImMsgFileSendItemData> m_item;
    QString m_filePath;
    XS_ImFileInfo m_fileInfo;
    quint32 m_fileSize = 0;
    QString m_fileName;
    QTimer m_sendTimer;
    bool m_selectedAll = false;

    KQ_Common_QssWidget* m_centerWidget = nullptr;
    QLabel* m_imagePic = nullptr;
    KQ_IM_ElidedLabel* m_fileLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    QLabel* m_infoLabel = nullptr;
    QLabel* m_fileRate = nullptr;
    QProgressBar* m_ProgressBar = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_sendFileBtn = nullptr;
};
