/*
 * Lays a label with a centred animation over a table; start and stop show and hide it together
 * with the movie, and cover fits it to the table. start does not compute the geometry, so cover
 * has to be called beforehand and again whenever the table's size or scroll bars change.
 */
#include "kq_etpcontact_wloadinglabel.h"

#include <QAbstractScrollArea>
#include <QMovie>
#include <QScrollBar>

namespace {

constexpr int kAnimationSize = 36;

} // namespace

KQ_EtpContact_WLoadingLabel::KQ_EtpContact_WLoadingLabel(QWidget* parent)
    : QLabel(parent)
    , m_gifLabel(new QLabel(this))
    , m_movie(new QMovie(QStringLiteral(":/image/global/loading.gif"), QByteArray(), this))
{
    setObjectName(QStringLiteral("m_loadingLabel"));
    m_gifLabel->setObjectName(QStringLiteral("m_loadingGifLabel"));
    m_gifLabel->setMovie(m_movie);
    hide();
}

KQ_EtpContact_WLoadingLabel::~KQ_EtpContact_WLoadingLabel() = default;

void KQ_EtpContact_WLoadingLabel::start()
{
    show();
    // Raised above its siblings, or a widget stacked later could hide it.
    raise();
    m_movie->start();
}

void KQ_EtpContact_WLoadingLabel::stop()
{
    hide();
    // A movie left running would go on decoding frames behind a hidden label.
    m_movie->stop();
}

void KQ_EtpContact_WLoadingLabel::cover(const QAbstractScrollArea* view)
{
    // A scroll bar that is not shown takes no room.
    const QScrollBar* vertical = view->verticalScrollBar();
    const QScrollBar* horizontal = view->horizontalScrollBar();
    const int w = view->width() - (vertical->isVisible() ? vertical->width() : 0);
    const int h = view->height() - (horizontal->isVisible() ? horizontal->height() : 0);
    setGeometry(0, 0, w, h);
    // With a 700 x 436 area the animation sits at (332, 200).
    m_gifLabel->setGeometry((w - kAnimationSize) / 2, (h - kAnimationSize) / 2, kAnimationSize, kAnimationSize);
}
