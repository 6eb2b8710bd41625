#pragma once

#include "kq_common_qsswidget.h"
#include "xs_presence.h"

#include <QPixmap>
#include <QPoint>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class KQ_Setting_WImgEditor;

// The avatar editor: a picture file or an earlier avatar of the history strip (7 per page) is
// zoomed, rotated and moved under the 128 x 128 frame; OK publishes the chosen history file as it
// is, or saves the crop as a new PNG in the user's folder and publishes that, then stores the path.
class KQ_Setting_WPotoEdit : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    explicit KQ_Setting_WPotoEdit(QWidget* parent = nullptr);
    ~KQ_Setting_WPotoEdit() override;

    // Asks for a picture file (parent, caption, start folder, filter); the file dialog by default.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void setFileChooser(const FileChooser& chooser);

    void showPage(QStringList list);
    QStringList listHistoryAvatars();
    void computePageCount();

    QString userDir() const;
    QStringList history() const;
    int page() const;
    int pageCount() const;
    int chosenIndex() const;
    QString newFileName() const;
    QPixmap preview() const;
    KQ_Setting_WImgEditor* editor() const;
    QListWidget* listWidget() const;

public slots:
    void slotSelectPicture();
    void slotChooseChange(QListWidgetItem* item);
    void slotPageUp();
    void slotPageDown();
    void slotOK();
    void slotCancel();
    void slotSetPreviewImg(QPixmap square);
    void slotMouseNoMove();
    void slotCheckpageIndex();
    void slotPresMyInfoChanged(XS_PresMyData data);
    void slotUpdateMyInfoRst(ZELQ_ULONG field, ZELQ_ULONG result);
    void slotDeleteItem(int row);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUi();
    void writeDefaultAvatar(const QString& uri);
    void publishAndStore();
    void showTip(const QString& text);

    XS_PresMyPresenceSP m_myPresence;
    QString m_userDir;
    QString m_newFileName;
    QString m_chosenPath;
    QStringList m_history;
    int m_page = 0;
    int m_pageCount = 0;
    int m_chosenIndex = -1;
    bool m_fromHistory = false;
    QPixmap m_preview;
    QPoint m_dragPress;
    QPoint m_dragLast;

    KQ_Common_QssWidget* m_titleWidget = nullptr;
    KQ_Setting_WImgEditor* m_imgCut = nullptr;
    QLabel* m_img64Preview = nullptr;
    QLabel* m_img32Preview = nullptr;
    QPushButton* m_btnSelectFile = nullptr;
    QListWidget* m_listWidget = nullptr;
    QPushButton* m_btnPageUp = nullptr;
    QPushButton* m_btnPageDown = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnMin = nullptr;
    QPushButton* m_btnClose = nullptr;
};
