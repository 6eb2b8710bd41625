/*
 * Builds the history row for one stored picture message. The constructor copies the message out of
 * the model index, lays out a name-and-time line above a picture button, and fills both. The
 * picture comes from the stored file path, or from a built-in replacement image for two file
 * states. A double click on the button opens a separate viewer window on the same path; the row
 * holds that window through a guarded pointer and closes it on exit, on reopening and on its own
 * destruction.
 */
#include "kq_history_wpicmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_button.h"
#include "kq_common_functions.h"
#include "kq_common_wpicture.h"
#include "kq_history_rowparts.h"
#include "kq_history_rowtime.h"
#include "kq_model_historymsgitemdata.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

KQ_History_WPicMsg::KQ_History_WPicMsg(const QModelIndex& index, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
{
    // Without a message the row stays an empty widget: no label, button or connection is made, so
    // both child pointers remain null.
    if (!KQ_History_RowParts::messageOf(index, historyData)) {
        qDebug() << "KQ_History_WPicMsg::KQ_History_WPicMsg" << "isNULL";
        return;
    }
    m_isSend = historyData.isSend != 0;
    picturePath = historyData.filePath;
    setupUi();
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_wpicmsg.qss")));
}

KQ_History_WPicMsg::~KQ_History_WPicMsg()
{
    // The viewer has no parent widget, so no one else deletes it along with the row. Deleting a
    // null pointer is harmless when none is open.
    delete pictureViewer.data();
}

void KQ_History_WPicMsg::setupUi()
{
    m_perInfoLab = KQ_History_RowParts::headerLabel(this, "m_perInfoLab", Qt::Alignment());
    m_perInfoLab->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picBtn = new KQ_Common_Button(this);
    m_picBtn->setObjectName(QStringLiteral("m_picBtn"));
    m_picBtn->setFocusPolicy(Qt::NoFocus);
    m_picBtn->setFlat(true);
    QHBoxLayout* line = KQ_History_RowParts::spacerLine(m_picBtn, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 0, 5);
    layout->addWidget(m_perInfoLab);
    layout->addLayout(line);
    // Filling comes after the layout because it writes straight into the label and the button
    // created above.
    initData();
    connect(m_picBtn, &KQ_Common_Button::sigDoubleClicked, this, &KQ_History_WPicMsg::slotBigPictureShow);
}

void KQ_History_WPicMsg::initData()
{
    const XS_PresenceServiceSP presence = XS_PresenceFactory::getService();
    if (!presence)
        return;
    QString remark;
    if (const XS_PresContactPresenceSP object = presence->getPresence(historyData.account))
        remark = object->getData().remarkName;
    XS_ContactData record;
    // Set before the constructor applies the style sheet, so a selector on this property already
    // finds its value at the first styling.
    m_perInfoLab->setProperty("Type", historyData.isSend ? 1 : 0);
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        if (historyData.isSend)
            contacts->getMyContactData(record);
        else
            contacts->getContactInfo(historyData.account, record);
    }
    // A remark name wins over the name in the contact record.
    const QString name = remark.isEmpty() ? record.name : remark;
    // The two-argument form of arg fills both places in one pass, so a name that itself contains
    // "%2" is shown literally.
    m_perInfoLab->setText(QStringLiteral("%1 %2").arg(name, KQ_History_RowTime::fullTime(historyData.time)));
    initPictrue();
}

void KQ_History_WPicMsg::initPictrue()
{
    if (historyData.fileState == 6 || historyData.fileState == 7) {
        showBrokenPicture();
        return;
    }
    QPixmap picture;
    // The formats are tried by name, one after the other, until one loads, so the choice does not
    // hang on the file's extension.
    for (const char* format : {"JPG", "PNG", "BMP", "GIF"})
        if (picture.load(picturePath, format))
            break;
    if (picture.isNull()) {
        qDebug() << "KQ_History_WPicMsg::initPictrue" << "pixmap is null";
        return;
    }
    showThumbnail(picture);
}

void KQ_History_WPicMsg::showBrokenPicture()
{
    // The path is replaced as well as the thumbnail, so a double click then opens this replacement
    // image and not the stored file.
    picturePath = QStringLiteral(":/image/im/g-picture-sendwrong.png");
    showThumbnail(QPixmap(picturePath));
}

void KQ_History_WPicMsg::showThumbnail(const QPixmap& picture)
{
    // Each side is capped on its own and nothing is enlarged: 400 x 30 becomes 58 x 30, and 20 x
    // 20 stays as it is.
    const QSize size(qMin(picture.width(), MaxWidth), qMin(picture.height(), MaxHeight));
    m_picBtn->setIconSize(size);
    m_picBtn->setIcon(QIcon(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void KQ_History_WPicMsg::slotBigPictureShow()
{
    // Closes a viewer left from an earlier double click, so a row has at most one open.
    slotExit();
    auto* viewer = new KQ_Common_WPicture(picturePath);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        viewer->setGeometry(screen->availableGeometry());
    connect(viewer, &KQ_Common_WPicture::sigExit, this, &KQ_History_WPicMsg::slotExit);
    viewer->show();
    pictureViewer = viewer;
}

void KQ_History_WPicMsg::slotExit()
{
    if (!pictureViewer)
        return;
    // The viewer may be the one asking (its sigExit): it goes once that call has returned.
    pictureViewer->close();
    pictureViewer->deleteLater();
    // Deletion is deferred, so the guarded pointer would not clear itself yet; resetting it here
    // makes a further call return at once.
    pictureViewer = nullptr;
}
