/*
 * Shows a picture message as a chat row with a thumbnail button. The constructor connects the
 * item's result signals, builds the row, then shows a file already on disk or asks the item to
 * fetch it; the outcome arrives in slotImageReceiveOK or slotImageReceiveFailed. Those two slots
 * decide what the thumbnail, m_pictureReady and the button's context-menu policy say, while the
 * viewer, copy and save work from the file at m_picturePath.
 */
#include "kq_im_picturemsg.h"

#include "kq_common_button.h"
#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_wpicture.h"
#include "kq_im_receivedfile.h"
#include "kq_model_immsgimageitemdata.h"
#include "kq_model_uisetting.h"
#include "kq_platform_chosenfile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTime>
#include <QtDebug>

namespace {

constexpr int BoxWidth = 58;
constexpr int BoxHeight = 42;
const QString failurePicture = QStringLiteral(":/image/im/g-picture-sendwrong.png");

} // namespace

// Without item data the constructor stops early and m_picBtn stays null, which is why the receive
// slots test it first.
KQ_IM_PictureMsg::KQ_IM_PictureMsg(const QModelIndex& index, QObject* owner)
    : KQ_IM_MsgRowFrame(index, qobject_cast<QWidget*>(owner))
{
    setObjectName(QStringLiteral("KQ_IM_PictureMsg"));
    const QSharedPointer<KQ_Model_ImMsgImageItemData> item = itemDataAs<KQ_Model_ImMsgImageItemData>();
    if (!item) {
        qDebug() << "KQ_IM_PictureMsg::KQ_IM_PictureMsg" << "isNULL";
        return;
    }
    KQ_Model_ImMsgImageItemData* data = item.data();
    // Connected before acceptImage is called below, so a result reported during that call still
    // reaches the row. Rejected and cancelled transfers look the same as failed ones.
    connect(data, &KQ_Model_ImMsgImageItemData::sigImageReceiveOK, this, &KQ_IM_PictureMsg::slotImageReceiveOK);
    connect(data, &KQ_Model_ImMsgImageItemData::sigImageReceiveFailed, this, &KQ_IM_PictureMsg::slotImageReceiveFailed);
    connect(data, &KQ_Model_ImMsgImageItemData::sigImageRejected, this, &KQ_IM_PictureMsg::slotImageReceiveFailed);
    connect(data, &KQ_Model_ImMsgImageItemData::sigImageCanceled, this, &KQ_IM_PictureMsg::slotImageReceiveFailed);
    m_imageInfo = item->imageInfo();
    item->setRead();

    m_picBtn = new KQ_Common_Button(this);
    m_picBtn->setObjectName(QStringLiteral("m_picBtn"));
    m_picBtn->setFocusPolicy(Qt::NoFocus);
    m_picBtn->setFlat(true);
    connect(m_picBtn, &KQ_Common_Button::sigDoubleClicked, this, &KQ_IM_PictureMsg::slotBigPictureShow);
    connect(m_picBtn, &KQ_Common_Button::sigRightPressEvent, this, &KQ_IM_PictureMsg::slotRightPressEvent);
    FrameLook look;
    // The thumbnail's box and these margins fill the 77 px the list gives the row.
    look.ownBubble = QMargins(8, 5, 14, 5);
    // The same margins mirrored: the 14 px side is on the left for somebody else's picture, on the
    // right for one's own.
    look.otherBubble = QMargins(14, 5, 8, 5);
    look.failureMark = false;
    buildFrame(m_imageInfo.stCommonInfo, m_imageInfo.time, m_picBtn, look);
    // Mouse events pass through the label, so its text gets selected by selectAllText and not by
    // dragging.
    m_perInfoLab->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyQssFile(QStringLiteral(":/qss/kq_im_picturemsg.qss"), this);

    // A picture of one's own is loaded from its original file whatever msgState says. The slot
    // needs m_picBtn, so this comes after the frame is built.
    if (m_imageInfo.stCommonInfo.bSend) {
        m_picturePath = m_imageInfo.filePath;
        slotImageReceiveOK();
        return;
    }
    switch (m_imageInfo.stCommonInfo.msgState) {
    case 0:
        // The name is the peer's: it becomes a file of the receive folder only through the check.
        m_picturePath = KQ_IM_ReceivedFile::pathIn(getRecvDir(), m_imageInfo.filePath);
        // An empty path means the name was refused, and the item is then not asked at all.
        // Otherwise m_picturePath is already set when the result arrives, because
        // slotImageReceiveOK loads from it.
        if (m_picturePath.isEmpty() || item->acceptImage(m_picturePath) == 1) {
            qDebug() << "KQ_IM_PictureMsg::KQ_IM_PictureMsg" << "accept image failed!";
            slotImageReceiveFailed();
        }
        break;
    // These states show the failure picture at once, with no new fetch.
    case 6:
    case 7:
        slotImageReceiveFailed();
        break;
    default:
        m_picturePath = m_imageInfo.filePath;
        slotImageReceiveOK();
        break;
    }
}

KQ_IM_PictureMsg::~KQ_IM_PictureMsg()
{
    // The viewer is created without a parent, so the row deletes it; the QPointer is null if it
    // has gone already.
    delete m_pictureView.data();
}

QSize KQ_IM_PictureMsg::thumbnailSize(const QSize& picture)
{
    // An empty or null picture gets the whole box, which also keeps zero out of the divisions
    // below.
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize(BoxWidth, BoxHeight);
    const double box = double(BoxWidth) / double(BoxHeight);
    const double ratio = double(picture.width()) / double(picture.height());
    // The box's ratio is about 1.38. A picture of 1160 x 420 (2.76) becomes 58 x 21; one of 300 x
    // 420 (0.71) becomes 30 x 42. Equal ratios take the second way and fill the box: 116 x 84
    // gives 58 x 42.
    if (box < ratio)
        return QSize(BoxWidth, int(double(picture.height()) * BoxWidth / picture.width()));
    return QSize(int(double(picture.width()) * BoxHeight / picture.height()), BoxHeight);
}

void KQ_IM_PictureMsg::showThumbnail(const QPixmap& picture)
{
    const QSize size = thumbnailSize(picture.size());
    // The size is already in proportion, so the scaling may ignore the ratio. Pictures smaller
    // than the box are enlarged to it.
    m_picBtn->setIcon(QIcon(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_picBtn->setIconSize(QSize(BoxWidth, BoxHeight));
}

void KQ_IM_PictureMsg::slotImageReceiveOK()
{
    if (!m_picBtn)
        return;
    QPixmap picture;
    for (const char* format : {"PNG", "JPG", "BMP", "JPG"}) {
        if (picture.load(m_picturePath, format))
            break;
    }
    // An unreadable file leaves the button's icon and m_pictureReady as they were.
    if (picture.isNull()) {
        qDebug() << "KQ_IM_PictureMsg::slotImageReceiveOK" << "pixmap load failed!";
        return;
    }
    showThumbnail(picture);
    m_pictureReady = true;
    // The picture's menu answers the right click: the chat's own menu is not to follow it.
    m_picBtn->setContextMenuPolicy(Qt::PreventContextMenu);
}

void KQ_IM_PictureMsg::slotImageReceiveFailed()
{
    if (!m_picBtn)
        return;
    // The path is replaced too, so a double click now opens the failure picture. With
    // m_pictureReady false the picture's own menu stays away, and the default policy lets the
    // chat's menu appear again.
    m_picturePath = failurePicture;
    showThumbnail(QPixmap(m_picturePath));
    m_pictureReady = false;
    m_picBtn->setContextMenuPolicy(Qt::DefaultContextMenu);
}

void KQ_IM_PictureMsg::slotBigPictureShow()
{
    // Closes the viewer of an earlier double click, so the row has at most one.
    slotExit();
    m_pictureView = new KQ_Common_WPicture(m_picturePath);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_pictureView->setGeometry(screen->availableGeometry());
    connect(m_pictureView.data(), &KQ_Common_WPicture::sigExit, this, &KQ_IM_PictureMsg::slotExit);
    m_pictureView->show();
}

void KQ_IM_PictureMsg::slotExit()
{
    if (!m_pictureView)
        return;
    m_pictureView->close();
    delete m_pictureView.data();
    m_pictureView = nullptr;
}

void KQ_IM_PictureMsg::slotRightPressEvent()
{
    if (!m_pictureReady)
        return;
    auto* menu = new QMenu;
    QAction* copy = menu->addAction(tr("复制"));
    copy->setObjectName(QStringLiteral("copyPic"));
    QAction* save = menu->addAction(tr("另存为"));
    save->setObjectName(QStringLiteral("savePic"));
    connect(copy, &QAction::triggered, this, &KQ_IM_PictureMsg::slotCopyAction);
    connect(save, &QAction::triggered, this, &KQ_IM_PictureMsg::slotSaveAction);
    menu->setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_im_picturemsg.qss")));
    // Runs an event loop until the menu closes; the chosen action's slot is called within it.
    // Afterwards only the local menu is touched, no member of the row.
    menu->exec(QCursor::pos());
    menu->deleteLater();
}

void KQ_IM_PictureMsg::slotCopyAction()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    // Read from the file again, so the clipboard gets the picture in full size and not the
    // thumbnail.
    clipboard->setImage(QImage(m_picturePath), QClipboard::Clipboard);
}

QString KQ_IM_PictureMsg::formatExtension(const QString& path)
{
    // The content decides: PNG bytes in a file named "photo.exe" give "png". Qt calls JPEG "jpeg",
    // which is shortened to the usual "jpg".
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QString format = QString::fromLatin1(reader.format()).toLower();
    return format == QLatin1String("jpeg") ? QStringLiteral("jpg") : format;
}

void KQ_IM_PictureMsg::slotSaveAction()
{
    // The picture's own format names the extension: the name of somebody else's picture is the
    // sender's, "photo.exe" as well.
    const QString extension = formatExtension(m_picturePath);
    const QString time = QTime::currentTime().toString(QStringLiteral("hhmmss"));
    // At 14:05:09 a PNG is proposed as "savefile140509.png"; with no recognised format it is
    // "savefile140509" and the filter below becomes "*.*".
    QString proposal = extension.isEmpty() ? QStringLiteral("savefile%1").arg(time) : QStringLiteral("savefile%1.%2").arg(time, extension);
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QString last = setting ? setting->getLastOpenPath() : QString();
    if (!last.isEmpty())
        proposal = QDir::toNativeSeparators(last + QLatin1Char('/') + proposal);
    const QPointer<KQ_IM_PictureMsg> self(this);
    const QString chosen = KQ_IM_ReceivedFile::askSaveFileName(tr("保存图片"), proposal,
                                                                QStringLiteral("Images (*.%1)").arg(extension.isEmpty() ? QStringLiteral("*") : extension));
    // The dialog runs its own event loop: the row may have gone with its chat meanwhile.
    if (!self)
        return;
    // The folder is remembered once a name is chosen, before the write and whatever its result; a
    // cancelled dialog leaves the old one.
    if (!chosen.isEmpty() && setting)
        setting->setLastOpenPath(QFileInfo(chosen).dir().path());
    if (chosen.isEmpty())
        return;
    // Written as every file at a place the user chose, never through another user's link. A file
    // of the user's own at the name is replaced: the dialog asked whether to replace it.
    QFile picture(m_picturePath);
    // The bytes are copied unchanged, without encoding the picture again, so the extension has to
    // match the source's format.
    if (!picture.open(QIODevice::ReadOnly) || !KQ_Platform_ChosenFile::writeWhole(chosen, picture.readAll()))
        qDebug() << "KQ_IM_PictureMsg::slotSaveAction" << "save picture failed! ";
}

void KQ_IM_PictureMsg::slotDeselect()
{
    if (m_perInfoLab && m_perInfoLab->hasSelectedText())
        m_perInfoLab->setSelection(0, 0);
    m_selected = false;
}

// Works as a toggle: a second call clears the selection. The coordinates are ignored, since the
// row is selected as a whole.
void KQ_IM_PictureMsg::selectAllText(int, int, int, int)
{
    if (m_selected) {
        slotDeselect();
        return;
    }
    if (m_perInfoLab)
        m_perInfoLab->setSelection(0, int(m_perInfoLab->text().size()));
    m_selected = true;
}

void KQ_IM_PictureMsg::appendSelectedText(QString& out)
{
    if (!m_perInfoLab || !m_perInfoLab->hasSelectedText())
        return;
    // Adds the label's whole text even when only part of it is selected, then the picture's
    // placeholder, each ending in a line break.
    out += m_perInfoLab->text() + QLatin1Char('\n') + tr("[图片]") + QLatin1Char('\n');
}
