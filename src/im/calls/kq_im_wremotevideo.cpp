/*
 * Shows the peer's picture with a waiting text over it and switches its look through the dynamic
 * property "remotevideo". Each change of look sets the property first and then applies the style
 * sheet again, since Qt does not re-evaluate property selectors by itself. setMode and setWaiting
 * write the same property, so the later call decides the look.
 */
#include "kq_im_wremotevideo.h"

#include "kq_common_functions.h"

#include <QLabel>
#include <QResizeEvent>

namespace {

const char* const kRemoteVideoStyleSheet = ":/qss/kq_im_wremotevideo.qss";

} // namespace

KQ_IM_WRemoteVideo::KQ_IM_WRemoteVideo(QWidget* parent)
    : KQ_IM_WVideoPicture(1, parent)
    , m_showWaiting(new QLabel(this))
{
    setObjectName(QStringLiteral("KQ_IM_WRemoteVideo"));
    m_showWaiting->setObjectName(QStringLiteral("m_showWaiting"));
    m_showWaiting->setText(tr("正在等待对方接受..."));
    m_showWaiting->setAlignment(Qt::AlignCenter);
    setProperty("remotevideo", QStringLiteral("waiting"));
    applyQssFile(QString::fromLatin1(kRemoteVideoStyleSheet), this);
}

KQ_IM_WRemoteVideo::~KQ_IM_WRemoteVideo() = default;

// The mode is an index into the table, so 2 gives "full"; values outside 0 to 3 are ignored and
// the old look stays. The waiting label is left alone here.
void KQ_IM_WRemoteVideo::setMode(int mode)
{
    static const char* const looks[] = {"normal", "small", "full", "full-small"};
    if (mode < 0 || mode > 3)
        return;
    setProperty("remotevideo", QLatin1String(looks[mode]));
    applyQssFile(QString::fromLatin1(kRemoteVideoStyleSheet), this);
}

// Ending the wait always sets the look to "normal", whatever setMode chose before, so any other
// mode has to be set after this call.
void KQ_IM_WRemoteVideo::setWaiting(bool waiting)
{
    if (waiting)
        m_showWaiting->move(0, 135);
    setProperty("remotevideo", waiting ? QStringLiteral("waiting") : QStringLiteral("normal"));
    m_showWaiting->setVisible(waiting);
    applyQssFile(QString::fromLatin1(kRemoteVideoStyleSheet), this);
}

// Only the label's size follows the picture; its position comes from setWaiting. With the full
// width, the label's centre alignment puts the text in the middle.
void KQ_IM_WRemoteVideo::resizeEvent(QResizeEvent* event)
{
    KQ_IM_WVideoPicture::resizeEvent(event);
    // The waiting text is centred across the picture.
    m_showWaiting->resize(width(), m_showWaiting->sizeHint().height());
}
