/*
 * Shows the call's title or a held notice, and turns left-button drags into movement offsets. It
 * never moves or closes a window itself: sigVideoMove and sigCloseVideo leave that to whoever is
 * connected. setTitle remembers the name so that setHeld can bring the title back after a hold.
 * The three mouse handlers share the last pointer position, which also marks whether a drag is
 * under way.
 */
#include "kq_im_wtitlevideo.h"

#include "kq_common_functions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

KQ_IM_WTitleVideo::KQ_IM_WTitleVideo(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_closeBtn(new QPushButton(this))
{
    setObjectName(QStringLiteral("KQ_IM_WTitleVideo"));
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_titleLabel->setWordWrap(true);
    // The peer's name comes from outside.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_closeBtn->setObjectName(QStringLiteral("m_closeBtn"));
    auto* inner = new QHBoxLayout;
    inner->setContentsMargins(0, 0, 4, 3);
    inner->addWidget(m_closeBtn);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 4, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_titleLabel, 1);
    outer->addLayout(inner);
    connect(m_closeBtn, &QPushButton::clicked, this, &KQ_IM_WTitleVideo::sigCloseVideo);
}

KQ_IM_WTitleVideo::~KQ_IM_WTitleVideo() = default;

// Setting a title also ends the held look, so if the call is still on hold, setHeld(true) has to
// follow.
void KQ_IM_WTitleVideo::setTitle(QString name)
{
    m_name = name;
    m_held = false;
    const QString text = tr("你正在和%1视频通话").arg(name);
    // The label gets the shortened text, while the tooltip is built from the full one, so a long
    // name can still be read.
    m_titleLabel->setText(elideTitleText(text, 520));
    m_titleLabel->setToolTip(htmlToolTip(text));
}

void KQ_IM_WTitleVideo::setHeld(bool held)
{
    if (held == m_held)
        return;
    // Going through setTitle restores text and tooltip and clears m_held in one step.
    if (!held) {
        setTitle(m_name);
        return;
    }
    m_held = true;
    const QString text = tr("当前通话已被保持");
    m_titleLabel->setText(elideTitleText(text, 520));
    m_titleLabel->setToolTip(htmlToolTip(text));
}

void KQ_IM_WTitleVideo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Global coordinates are needed because the window moves under the pointer during the
        // drag; positions relative to the strip would shift along with it.
        const QPoint p = event->globalPosition().toPoint();
        m_dragX = p.x();
        m_dragY = p.y();
        event->accept();
    }
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_IM_WTitleVideo::mouseMoveEvent(QMouseEvent* event)
{
    // Drags only while the left button alone is held. Each offset counts from the previous event,
    // not from the press: from (500, 300) to (507, 298) emits (7, -2), and (507, 298) becomes the
    // new start. Receivers should add the offsets up.
    if (event->buttons() == Qt::LeftButton && (m_dragX != 0 || m_dragY != 0)) {
        const QPoint p = event->globalPosition().toPoint();
        emit sigVideoMove(QPoint(p.x() - m_dragX, p.y() - m_dragY));
        m_dragX = p.x();
        m_dragY = p.y();
        event->accept();
    }
    KQ_Common_QssWidget::mouseMoveEvent(event);
}

void KQ_IM_WTitleVideo::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of any button ends the drag, not just that of the left one.
    if (m_dragX != 0 || m_dragY != 0) {
        m_dragX = 0;
        m_dragY = 0;
        event->accept();
    }
    KQ_Common_QssWidget::mouseReleaseEvent(event);
}
