#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

class QLabel;
class QPushButton;
class QHBoxLayout;

// A file received from the peer in the history list: "sender  time", the file's path and size,
// and its final transfer state; a file that arrived can be opened, or shown in its folder.
class KQ_History_WFileRecive : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WFileRecive(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_History_WFileRecive() override;

    // "1.5kB": one decimal, bytes below 1 KiB, kB below 1 MiB, else MB.
    static QString formatFileSize(unsigned int bytes);
    // Cuts the text into lines that fit the width in "Microsoft YaHei" at the pixel size.
    static void wrapToLines(QStringList& lines, QString text, int pixelSize, int width);
    // True when the file the client saved is there, still the user's; otherwise tells the user
    // "文件不存在" and answers false.
    static bool checkFileExists(const QString& path);
    // The header, the file line and the button line that both file rows share; the buttons are
    // those of the state in the table, by object name and text.
    struct Parts
    {
        QLabel* personInfo = nullptr;
        QLabel* picture = nullptr;
        QLabel* fileInfo = nullptr;
        QHBoxLayout* buttons = nullptr;
    };
    static Parts buildRow(QWidget* row, bool wordWrap);
    static QPushButton* addStateButton(QWidget* row, QHBoxLayout* line, const char* name, const QString& text);
    static void fillFileInfo(QLabel* label, const XS_ImHistoryData& data);
    // "name (size)": the file's name, not the folders of this machine that hold it.
    static QString fileInfoText(const XS_ImHistoryData& data);
    // The last part of a path, after its last "/" or "\\", as every window shows a file's name
    // (KQ_Platform_FileName::shown).
    static QString fileNameOf(const QString& path);

public slots:
    void slotBtnClicked();

private:
    void setupUi();
    void initData();

    XS_ImHistoryData historyData;
    QPushButton* m_openFileBtn = nullptr;
    QPushButton* m_openFolderBtn = nullptr;
    QPushButton* m_rejectedBtn = nullptr;
    QPushButton* m_receiveFailedBtn = nullptr;
    QPushButton* m_unReceivedBtn = nullptr;
    QPushButton* m_timeoutBtn = nullptr;
    QLabel* m_personInfoLab = nullptr;
    QLabel* m_picLab = nullptr;
    QLabel* m_fileInfoLab = nullptr;
};
