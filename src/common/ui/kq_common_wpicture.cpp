#include "kq_common_wpicture.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>

#include "kq_common_functions.h"
#include "kq_common_movelabel.h"
#include "kq_common_wpictureshow.h"

namespace {

// The handle's drag distance not yet turned into zoom steps; one for the whole process.
int g_dragRemainder = 0;

QSize roundedSize(QSize size, double factor)
{
    return QSize(qRound(size.width() * factor), qRound(size.height() * factor));
}

} // namespace

KQ_Common_WPicture::KQ_Common_WPicture(QString path, QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
    , m_closeBtn(nullptr)
    , m_narrowBtn(nullptr)
    , m_largeBtn(nullptr)
    , m_leftLab(nullptr)
    , m_rightLab(nullptr)
    , m_progressLab(nullptr)
    , m_wBottom(nullptr)
    , m_wCenter(nullptr)
    , m_shownPicture(loadPicture(path))
    , m_loadedPicture(loadPicture(path))
    , m_screenArea()
    , m_zoomFactor(1.0)
    , m_bottomLayout(nullptr)
    , m_pictureShow(nullptr)
{
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_common_wpicture.qss")));
    initUi();
    fitToScreen();
}

KQ_Common_WPicture::~KQ_Common_WPicture() = default;

QPixmap KQ_Common_WPicture::loadPicture(QString path)
{
    QPixmap picture;
    for (const char* format : {"PNG", "JPG", "BMP"}) {
        if (picture.load(path, format))
            return picture;
    }
    return QPixmap();
}

void KQ_Common_WPicture::initUi()
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    m_pictureShow = new KQ_Common_WPictureShow(m_shownPicture, this);

    m_closeBtn = new QPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("m_closeBtn"));
    m_narrowBtn = new QPushButton;
    m_narrowBtn->setObjectName(QStringLiteral("m_narrowBtn"));
    m_largeBtn = new QPushButton;
    m_largeBtn->setObjectName(QStringLiteral("m_largeBtn"));
    for (QPushButton* button : {m_closeBtn, m_narrowBtn, m_largeBtn}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setFlat(true);
        button->setFixedSize(30, 30);
    }

    m_wCenter = new QWidget;
    m_wCenter->setObjectName(QStringLiteral("m_wCenter"));
    m_wCenter->setFixedSize(300, 30);
    m_progressLab = new KQ_Common_MoveLabel(m_wCenter);
    m_progressLab->setObjectName(QStringLiteral("m_progressLab"));
    m_progressLab->setAlignment(Qt::AlignCenter);
    m_progressLab->setFixedSize(53, 24);
    m_leftLab = new QLabel(m_wCenter);
    m_leftLab->setObjectName(QStringLiteral("m_leftLab"));
    m_rightLab = new QLabel(m_wCenter);
    m_rightLab->setObjectName(QStringLiteral("m_rightLab"));

    m_wBottom = new QWidget(this);
    m_wBottom->setObjectName(QStringLiteral("m_wBottom"));
    m_bottomLayout = new QHBoxLayout(m_wBottom);
    m_bottomLayout->addWidget(m_narrowBtn);
    m_bottomLayout->addSpacing(6);
    m_bottomLayout->addWidget(m_wCenter);
    m_bottomLayout->addSpacing(6);
    m_bottomLayout->addWidget(m_largeBtn);
    m_bottomLayout->setSpacing(0);
    m_bottomLayout->setContentsMargins(0, 0, 0, 0);
    m_wBottom->adjustSize();

    const QScreen* screen = QGuiApplication::primaryScreen();
    m_screenArea = screen ? screen->availableGeometry() : QRect();
    const int AW = m_screenArea.width();
    const int AH = m_screenArea.height();
    const int PW = m_shownPicture.width();
    const int PH = m_shownPicture.height();
    m_pictureShow->setGeometry(AW / 2 - PW / 2, AH / 2 - PH / 2, PW, PH);

    m_closeBtn->move(AW - 30, 0);
    m_wBottom->move(AW / 2 - 186, AH - 30);

    layoutScale(60);

    connect(m_narrowBtn, &QPushButton::clicked, this, &KQ_Common_WPicture::slotSmallEvent);
    connect(m_largeBtn, &QPushButton::clicked, this, &KQ_Common_WPicture::slotLargeEvent);
    connect(m_closeBtn, &QPushButton::clicked, this, &KQ_Common_WPicture::slotCloseEvent);
    connect(m_progressLab, &KQ_Common_MoveLabel::sigMove, this, &KQ_Common_WPicture::slotMove);

    resetZoomLabel();
}

void KQ_Common_WPicture::layoutScale(int position)
{
    m_leftLab->setGeometry(0, 15, position, 1);
    m_progressLab->move(position, 3);
    m_rightLab->setGeometry(position + 53, 15, 247 - position, 1);
}

void KQ_Common_WPicture::resetZoomLabel()
{
    m_progressLab->setText(QStringLiteral("100%"));
}

void KQ_Common_WPicture::fitToScreen()
{
    while (m_zoomFactor > 0.2
           && (m_shownPicture.width() > m_screenArea.width() || m_shownPicture.height() > m_screenArea.height()))
        slotSmallEvent();
}

void KQ_Common_WPicture::slotLargeEvent()
{
    if (m_zoomFactor < 4.0)
        zoomStep(true);
}

void KQ_Common_WPicture::slotSmallEvent()
{
    if (m_zoomFactor > 0.2)
        zoomStep(false);
}

void KQ_Common_WPicture::zoomStep(bool larger)
{
    m_zoomFactor += larger ? 0.1 : -0.1;
    m_shownPicture = m_loadedPicture.scaled(roundedSize(m_loadedPicture.size(), m_zoomFactor), Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
    const QSize d = roundedSize(m_loadedPicture.size(), 0.05);
    m_pictureShow->setPixmap(m_shownPicture);
    const QPoint topLeft = m_pictureShow->pos() + (larger ? QPoint(-d.width(), -d.height()) : QPoint(d.width(), d.height()));
    m_pictureShow->setGeometry(QRect(topLeft, m_shownPicture.size()));
    m_progressLab->setText(QStringLiteral("%1%").arg(int(m_zoomFactor * 100)));
    layoutScale(int(m_zoomFactor * 60));
}

void KQ_Common_WPicture::slotCloseEvent()
{
    emit sigExit();
}

void KQ_Common_WPicture::slotMove(QPoint moveDistance)
{
    g_dragRemainder += moveDistance.x();
    while (g_dragRemainder >= 6 || g_dragRemainder <= -6) {
        if (g_dragRemainder > 0) {
            slotLargeEvent();
            g_dragRemainder -= 6;
        } else {
            slotSmallEvent();
            g_dragRemainder += 6;
        }
    }
}

void KQ_Common_WPicture::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Only turns of the vertical wheel count.
    if (qAbs(delta.x()) > qAbs(delta.y()))
        return;
    if (delta.y() > 0)
        slotLargeEvent();
    else
        slotSmallEvent();
}

void KQ_Common_WPicture::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit sigExit();
}

void KQ_Common_WPicture::mousePressEvent(QMouseEvent* event)
{
    if (m_pictureShow->geometry().contains(event->position().toPoint()))
        KQ_Common_QssWidget::mousePressEvent(event);
    else
        emit sigExit();
}
