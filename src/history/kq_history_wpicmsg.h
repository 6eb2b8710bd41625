#pragma once

#include "kq_common_abstractitemwidget.h"
#include "xs_im.h"

#include <QPointer>

class KQ_Common_Button;
class KQ_Common_WPicture;
class QLabel;

// A stored picture in the history list: "sender time" above a thumbnail of at most 58 x 42; a
// double click opens the picture viewer.
class KQ_History_WPicMsg : public KQ_Common_AbstractItemWidget
{
    Q_OBJECT

public:
    KQ_History_WPicMsg(const QModelIndex& index, QWidget* parent = nullptr);
    ~KQ_History_WPicMsg() override;

    static constexpr int MaxWidth = 58;
    static constexpr int MaxHeight = 42;
    QString picturePath;
    QPointer<KQ_Common_WPicture> pictureViewer;

public slots:
    void slotBigPictureShow();
    void slotExit();

private:
    void setupUi();
    void initData();
    void initPictrue();
    void showBrokenPicture();
    void showThumbnail(const QPixmap& picture);

    XS_ImHistoryData historyData;
    QLabel* m_perInfoLab = nullptr;
    KQ_Common_Button* m_picBtn = nullptr;
};
