/*
 * Shows the local picture with a text and a status image laid over it for the case that no camera
 * is there. A dynamic property names the current look, and the style sheet is applied again after
 * each change so that its selectors see the new value. setNoCamera() switches the text and starts
 * its placement.
 */
#include "kq_im_wlocalvideo.h"

#include "kq_common_functions.h"

#include <QLabel>

namespace {

const char* const kLocalVideoStyleSheet = ":/qss/kq_im_wlocalvideo.qss";

} // namespace

KQ_IM_WLocalVideo::KQ_IM_WLocalVideo(QWidget* parent)
    : KQ_IM_WVideoPicture(0, parent)
    , m_showUncheckVideo(new QLabel(this))
    , m_statusImage(new QLabel(this))
{
    setObjectName(QStringLiteral("KQ_IM_WLocalVideo"));
    m_showUncheckVideo->setObjectName(QStringLiteral("m_showUncheckVideo"));
    m_showUncheckVideo->setText(tr("未检测到视频设备"));
    m_showUncheckVideo->setAlignment(Qt::AlignCenter);
    m_showUncheckVideo->setWordWrap(true);
    m_showUncheckVideo->hide();
    m_statusImage->setObjectName(QStringLiteral("m_statusImage"));
    m_statusImage->hide();
    applyLook(QStringLiteral("normal-waitting"));
}

KQ_IM_WLocalVideo::~KQ_IM_WLocalVideo() = default;

void KQ_IM_WLocalVideo::applyLook(const QString& look)
{
    setProperty("loaclvideo", look);
    applyQssFile(QString::fromLatin1(kLocalVideoStyleSheet), this);
}

void KQ_IM_WLocalVideo::setMode(int mode)
{
    if (!m_showUncheckVideo->isVisible())
        return;
    const int w = width();
    const int h = height();
    // Both corners belong to the rectangle, so span(145, 174) gives a strip 30 pixels high over
    // the full width.
    const auto span = [this, w](int top, int bottom) {
        m_showUncheckVideo->setGeometry(QRect(QPoint(0, top), QPoint(w - 1, bottom)));
    };
    switch (mode) {
    case 0:
        span(145, 174);
        setProperty("loaclvideo", QStringLiteral("big"));
        break;
    case 1:
        span(66, 95);
        setProperty("loaclvideo", QStringLiteral("normal-novideo"));
        break;
    case 2: {
        // In a picture 800 by 600 the image goes to 376, 240. If it is 40 high, the text starts 10
        // pixels below it and fills rows 290 to 337.
        const int top = 4 * h / 10;
        m_statusImage->move(47 * w / 100, top);
        m_statusImage->show();
        const int t = top + m_statusImage->height() + 10;
        span(t, t + 47);
        setProperty("loaclvideo", QStringLiteral("full"));
        break;
    }
    case 3:
        span(160, 189);
        setProperty("loaclvideo", QStringLiteral("full-small"));
        break;
    default:
        break;
    }
    applyQssFile(QString::fromLatin1(kLocalVideoStyleSheet), this);
}

void KQ_IM_WLocalVideo::setNoCamera(bool noCamera)
{
    m_showUncheckVideo->setVisible(noCamera);
    if (noCamera) {
        setMode(1);
    } else {
        // Only mode 2 shows the image, and no other mode hides it.
        m_statusImage->hide();
        applyLook(QStringLiteral("normal-waitting"));
    }
}

void KQ_IM_WLocalVideo::setPreviewActive()
{
    // An empty look replaces the waiting one.
    applyLook(QString());
}
