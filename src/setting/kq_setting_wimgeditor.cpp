/*
 * Lets the user zoom, rotate and drag a picture under a fixed frame and emits the square cut out
 * of it. The untouched picture in m_source, the scale and the angle are the state, and the label's
 * position adds the drag. Zooming and rotating run slotUpdateImg, which redraws and centres the
 * label, and then slotCutImg, which reads the label's position and so must come second. A drag
 * moves the label and cuts without a redraw. Without a picture, nothing is emitted.
 */
#include "kq_setting_wimgeditor.h"

#include "kq_common_functions.h"
#include "kq_setting_functions.h"
#include "kq_setting_wimglabel.h"
#include "kq_setting_wimgslider.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

namespace {

// The frame's corner centres the square in the 370 x 240 editor: (370 - 128) / 2 = 121 and (240 -
// 128) / 2 = 56.
const int kFrameLeft = 121;
const int kFrameTop = 56;
const int kFrameRight = 249;
const int kFrameBottom = 184;
const int kSquare = 128;

// A factor that is not whole goes up to the next tenth: 0.55 -> 0.6, 0.3 -> 0.4, 2.0 stays.
double roundUpToTenth(double factor)
{
    if (qint64(factor * 10000) % 10000 == 0)
        return factor;
    // Adding 1 before the cut does the lifting: 0.37 becomes 4.7, is cut to 4 and gives 0.4.
    return double(qint64(factor * 10 + 1)) / 10;
}

// The slider's percent of a factor; the small lift keeps 0.7 + 0.1 at 80, not 79.
int percentOf(double factor)
{
    return int(factor * 100 + 1e-6);
}

} // namespace

KQ_Setting_WImgEditor::KQ_Setting_WImgEditor(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_Setting_WImgEditor"));
    setStyleSheet(readTextFile(QStringLiteral(":qss/wimgeditor.qss")));
    // The frame's coordinates assume this area; a picture loaded before the window is laid out is
    // centred in it all the same.
    setFixedSize(370, 240);

    m_imageLabel = new KQ_Setting_WImgLabel(this);
    m_mask = new KQ_Common_QssWidget(this);
    m_mask->setObjectName(QStringLiteral("m_maskWidget"));
    // Drags must pass through the mask to the label beneath it.
    m_mask->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_mask->move(0, 0);
    m_rotate = newButton(this, "m_Rotate");
    m_rotate->setToolTip(tr("旋转图片"));
    m_zoomIn = newButton(this, "m_zoomIn");
    m_zoomIn->setToolTip(tr("放大图片"));
    m_zoomOut = newButton(this, "m_zoomOut");
    m_zoomOut->setToolTip(tr("缩小图片"));
    m_slider = new KQ_Setting_wImgSlider(this);
    m_slider->setObjectName(QStringLiteral("m_ImgSlider"));

    auto* rotateRow = new QHBoxLayout;
    rotateRow->setContentsMargins(0, 4, 4, 0);
    rotateRow->addStretch(1);
    rotateRow->addWidget(m_rotate);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->setContentsMargins(4, 0, 4, 0);
    zoomRow->setSpacing(6);
    zoomRow->addWidget(m_zoomOut);
    zoomRow->addWidget(m_slider);
    zoomRow->addWidget(m_zoomIn);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addLayout(rotateRow);
    main->addStretch(1);
    main->addLayout(zoomRow);
    // The mask goes above the picture and the zoom controls, then the rotate button above the
    // mask; the reverse order could leave the button covered.
    m_mask->raise();
    m_rotate->raise();

    connect(m_imageLabel, &KQ_Setting_WImgLabel::sigMove, this, &KQ_Setting_WImgEditor::slotImgLbMove);
    connect(m_slider, &KQ_Setting_wImgSlider::sigPercentage, this, &KQ_Setting_WImgEditor::slotZoomChange);
    connect(m_zoomIn, &QPushButton::clicked, this, &KQ_Setting_WImgEditor::slotZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &KQ_Setting_WImgEditor::slotZoomOut);
    connect(m_rotate, &QPushButton::clicked, this, &KQ_Setting_WImgEditor::slotRotate);
}

KQ_Setting_WImgEditor::~KQ_Setting_WImgEditor() = default;

double KQ_Setting_WImgEditor::scale() const
{
    return m_scale;
}

double KQ_Setting_WImgEditor::minScale() const
{
    return m_minScale;
}

int KQ_Setting_WImgEditor::angle() const
{
    return m_angle;
}

QRect KQ_Setting_WImgEditor::frame()
{
    return QRect(QPoint(kFrameLeft, kFrameTop), QPoint(kFrameRight, kFrameBottom));
}

KQ_Setting_WImgLabel* KQ_Setting_WImgEditor::imageLabel() const
{
    return m_imageLabel;
}

KQ_Setting_wImgSlider* KQ_Setting_WImgEditor::slider() const
{
    return m_slider;
}

void KQ_Setting_WImgEditor::loadImage(QPixmap picture)
{
    m_source = picture;
    qDebug() << "avatar picture" << picture.width() << "x" << picture.height();
    // A null pixmap has size 0 and would divide by zero below; m_source is already replaced, so
    // the other slots now find no picture.
    if (picture.width() == 0 || picture.height() == 0)
        return;
    const double w = picture.width();
    const double h = picture.height();
    // For 1000 x 600, the smaller of 0.128 and 0.213 rounds up to a minimum of 0.2, and the
    // smaller of 0.4 and 0.37 to an opening scale of 0.4. The slider gets 20 and 40. The 1.0 limit
    // keeps small pictures from being enlarged on loading.
    m_minScale = roundUpToTenth(qMin(128 / w, 128 / h));
    m_scale = qBound(0.1, roundUpToTenth(qMin(240 / h, 370 / w)), 1.0);
    m_slider->setMinimum(percentOf(m_minScale));
    m_slider->setPercent(percentOf(m_scale));
    m_angle = 0;
    slotUpdateImg();
    slotCutImg();
}

QPixmap KQ_Setting_WImgEditor::transformed() const
{
    QTransform transform;
    transform.rotate(m_angle);
    transform.scale(m_scale, m_scale);
    // Starts from m_source each time, so the losses of repeated zooming do not add up.
    return m_source.transformed(transform, Qt::FastTransformation);
}

void KQ_Setting_WImgEditor::slotUpdateImg()
{
    if (m_source.isNull())
        return;
    const QPixmap shown = transformed();
    m_imageLabel->setPixmap(shown);
    m_imageLabel->setGeometry(shown.rect());
    // Centring drops any earlier drag. A 400 x 240 result lies at x = (370 - 400) / 2 = -15, y =
    // 0.
    m_imageLabel->move((width() - shown.width()) / 2, (height() - shown.height()) / 2);
}

void KQ_Setting_WImgEditor::slotCutImg()
{
    if (m_source.isNull())
        return;
    // The frame's corner in the label's coordinates: a label at (-15, 0) gives (136, 56).
    const QPoint offset(kFrameLeft - m_imageLabel->x(), kFrameTop - m_imageLabel->y());
    const QPixmap square = transformed().copy(QRect(offset, QSize(kSquare, kSquare)));
    qDebug() << "avatar crop at" << offset;
    emit sigShowImg(square);
}

void KQ_Setting_WImgEditor::slotImgLbMove(QPoint distance)
{
    const QPoint candidate = m_imageLabel->pos() + distance;
    // The label must cover the frame on all four sides: at 400 x 240 it may have x from -150 to
    // 121 and y from -55 to 56. A step beyond that is dropped whole, not shortened.
    const bool covers = candidate.y() <= kFrameTop && candidate.x() <= kFrameLeft
        && candidate.y() + m_imageLabel->height() - 1 >= kFrameBottom
        && candidate.x() + m_imageLabel->width() - 1 >= kFrameRight;
    if (!covers)
        return;
    m_imageLabel->move(candidate);
    slotCutImg();
}

void KQ_Setting_WImgEditor::slotZoomChange(int percent)
{
    m_scale = percent / 100.0;
    slotUpdateImg();
    slotCutImg();
}

void KQ_Setting_WImgEditor::slotZoomIn()
{
    if (m_source.isNull() || m_scale > 0.9)
        return;
    m_scale += 0.1;
    m_slider->setPercent(percentOf(m_scale));
    slotUpdateImg();
    slotCutImg();
}

void KQ_Setting_WImgEditor::slotZoomOut()
{
    if (m_source.isNull())
        return;
    if (m_minScale < 0.1)
        m_minScale = 0.1;
    // The factors move in tenths: a rounding error must not stop the last step.
    if (m_minScale + 0.1 > m_scale + 1e-9)
        return;
    // A step is taken whole or not at all: with a minimum of 0.2, 0.3 goes to 0.2, while 0.25
    // stays.
    m_scale -= 0.1;
    m_slider->setPercent(percentOf(m_scale));
    slotUpdateImg();
    slotCutImg();
}

void KQ_Setting_WImgEditor::slotRotate()
{
    if (m_source.isNull())
        return;
    // The angle stays one of 0, 90, 180 and 270; a quarter turn swaps the shown width and height,
    // so the label is centred anew.
    m_angle = m_angle == 270 ? 0 : m_angle + 90;
    slotUpdateImg();
    slotCutImg();
}
