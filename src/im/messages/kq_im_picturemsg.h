#pragma once

#include "kq_im_msgrowframe.h"
#include "xs_im.h"

#include <QPointer>

class KQ_Common_Button;
#include "kq_common_wpicture.h"

// The row of a picture (item type 8): the frame's header and layout around a 58 x 42 thumbnail.
// Somebody else's picture is fetched into the receive folder when the row is first built, and
// shows once the service reports it there (or the failure picture). A double click opens the
// picture viewer; the right button on a ready picture offers Copy and Save as.
class KQ_IM_PictureMsg : public KQ_IM_MsgRowFrame
{
    Q_OBJECT

public:
    // owner: the chat window (the first parent).
    KQ_IM_PictureMsg(const QModelIndex& index, QObject* owner);
    ~KQ_IM_PictureMsg() override;

    // The thumbnail's size for a picture: 58 wide when it is wider in proportion than 58 x 42,
    // else 42 high, the other side in proportion (cut to whole pixels).
    static QSize thumbnailSize(const QSize& picture);
    // The extension of the picture's format as its content tells it ("png", "jpg", "bmp", ...),
    // whatever the file is named (a sender names it); empty when the content is no picture.
    static QString formatExtension(const QString& path);

    void selectAllText(int x1, int y1, int x2, int y2) override;
    void appendSelectedText(QString& out) override;

    QString picturePath() const { return m_picturePath; }
    bool isPictureReady() const { return m_pictureReady; }
    KQ_Common_Button* pictureButton() const { return m_picBtn; }
    KQ_Common_WPicture* pictureView() const { return m_pictureView; }

public slots:
    void slotBigPictureShow();
    void slotImageReceiveFailed();
    void slotImageReceiveOK();
    void slotRightPressEvent();
    void slotCopyAction();
    void slotSaveAction();
    void slotExit();
    void slotDeselect() override;

private:
    void showThumbnail(const QPixmap& picture);

    XS_ImImageInfo m_imageInfo;
    KQ_Common_Button* m_picBtn = nullptr;
    QString m_picturePath;
    bool m_pictureReady = false;
    QPointer<KQ_Common_WPicture> m_pictureView;
};
