/*
 * Assembles the person header, the window buttons and their spacers into one bar and turns mouse
 * input into signals for the chat window. The maximise button's check mark and m_maximised are
 * opposites: checked means normal size. They start that way in initUi, a click flips both, and
 * setMaxState sets both when a caller reports the window's size state. Mode and member changes are
 * passed on to the person header.
 */
#include "kq_im_wtitlebar.h"

#include "kq_common_wspacer.h"
#include "kq_im_wpersoninfo.h"
#include "kq_model_uisetting.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

KQ_IM_WTitleBar::KQ_IM_WTitleBar(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    initUi();
}

KQ_IM_WTitleBar::~KQ_IM_WTitleBar() = default;

void KQ_IM_WTitleBar::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_WTitleBar"));
    m_personInfo = new KQ_IM_WPersonInfo(this);
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_mergeButton = button("m_mergeButton");
    m_mergeButton->setCheckable(true);
    m_mergeButton->setChecked(true);
    m_mergeButton->setFlat(true);
    m_lineButton = button("m_lineButton");
    m_lineButton->setFocusPolicy(Qt::NoFocus);
    m_minButton = button("m_minButton");
    m_minButton->setFlat(true);
    m_maxButton = button("m_maxButton");
    m_maxButton->setCheckable(true);
    m_maxButton->setChecked(true);
    m_maxButton->setFlat(true);
    m_closeButton = button("m_closeButton");
    m_closeButton->setFlat(true);

    m_barLayout = new QHBoxLayout(this);
    m_rightColumn = new QVBoxLayout;
    m_buttonRow = new QHBoxLayout;
    const auto spacer = [this](const char* name) {
        auto* s = new KQ_Common_WSpacer(this);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };
    m_hCenterSpacer = spacer("m_hCenterSpacer");
    m_vRightBottomSpacer = spacer("m_vRightBottomSpacer");
    m_hMinBtnLeftSpacer = spacer("m_hMinBtnLeftSpacer");
    m_hMergeBtnSpacer = spacer("m_hMergeBtnSpacer");
    m_hLineBtnSpacer = spacer("m_hLineBtnSpacer");
    m_hMinBtnSpacer = spacer("m_hMinBtnSpacer");
    m_hMaxBtnSpacer = spacer("m_hMaxBtnSpacer");
    m_hCloseBtnSpacer = spacer("m_hCloseBtnSpacer");
    // The casts give the list one element type; the layouts' own pointer types differ, so the list
    // type could not be deduced.
    for (QBoxLayout* l : {static_cast<QBoxLayout*>(m_barLayout), static_cast<QBoxLayout*>(m_rightColumn),
                          static_cast<QBoxLayout*>(m_buttonRow)}) {
        l->setSpacing(0);
        l->setContentsMargins(0, 0, 0, 0);
    }
    // The order of this list is the order in the row.
    for (QWidget* w : {static_cast<QWidget*>(m_hMinBtnLeftSpacer), static_cast<QWidget*>(m_mergeButton),
                       static_cast<QWidget*>(m_hMergeBtnSpacer), static_cast<QWidget*>(m_lineButton),
                       static_cast<QWidget*>(m_hLineBtnSpacer), static_cast<QWidget*>(m_minButton),
                       static_cast<QWidget*>(m_hMinBtnSpacer), static_cast<QWidget*>(m_maxButton),
                       static_cast<QWidget*>(m_hMaxBtnSpacer), static_cast<QWidget*>(m_closeButton),
                       static_cast<QWidget*>(m_hCloseBtnSpacer)})
        m_buttonRow->addWidget(w);
    m_rightColumn->addLayout(m_buttonRow);
    m_rightColumn->addWidget(m_vRightBottomSpacer);
    m_barLayout->addWidget(m_personInfo);
    m_barLayout->addWidget(m_hCenterSpacer);
    m_barLayout->addLayout(m_rightColumn);
    initConnections();
    retranslateUi();
}

void KQ_IM_WTitleBar::initConnections()
{
    // Connected to clicked, not toggled: setChecked() in the state setters below must not come
    // back as sigMerge or as a maximise request.
    connect(m_mergeButton, &QPushButton::clicked, this, &KQ_IM_WTitleBar::sigMerge);
    connect(m_minButton, &QPushButton::clicked, this, &KQ_IM_WTitleBar::sigMin);
    connect(m_maxButton, &QPushButton::clicked, this, &KQ_IM_WTitleBar::slotMaxOrNormal);
    connect(m_closeButton, &QPushButton::clicked, this, &KQ_IM_WTitleBar::sigClose);
}

void KQ_IM_WTitleBar::retranslateUi()
{
    m_mergeButton->setToolTip(tr("合并/拆分"));
    m_minButton->setToolTip(tr("最小化"));
    m_maxButton->setToolTip(tr("最大化"));
    m_closeButton->setToolTip(tr("关闭"));
}

void KQ_IM_WTitleBar::setMaxState(bool normal)
{
    m_maxButton->setChecked(normal);
    m_maximised = !normal;
}

bool KQ_IM_WTitleBar::isMergeChecked() const
{
    return m_mergeButton->isChecked();
}

void KQ_IM_WTitleBar::slotMaxOrNormal()
{
    // m_maximised changes before the signal goes out, so a receiver that asks isMaximised() gets
    // the new state. Starting from normal size, the first click sets true and emits sigMax; the
    // next sets false and emits sigNormal.
    if (m_maximised) {
        m_maximised = false;
        m_maxButton->setToolTip(tr("最大化"));
        emit sigNormal();
    } else {
        m_maximised = true;
        m_maxButton->setToolTip(tr("还原"));
        emit sigMax();
    }
}

void KQ_IM_WTitleBar::slotSetMergeBtnState()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Without a settings object the button ends up unchecked.
    m_mergeButton->setChecked(setting && setting->getMergeImWidget());
}

void KQ_IM_WTitleBar::slotSetMergeBtnState(bool merged)
{
    m_mergeButton->setChecked(merged);
}

void KQ_IM_WTitleBar::slotSetModeChange()
{
    if (m_personInfo)
        m_personInfo->refreshFromControlState();
}

void KQ_IM_WTitleBar::slotMembersUpdated(QStringList, QStringList)
{
    if (!m_personInfo)
        return;
    // The joined and left lists are not passed on; the header is refreshed before sigTitleChange
    // announces the change.
    m_personInfo->refreshMembers();
    emit sigTitleChange();
}

void KQ_IM_WTitleBar::mousePressEvent(QMouseEvent* event)
{
    // Global coordinates, since the bar moves along with the window during a drag and local ones
    // would shift under the pointer.
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->globalPosition().toPoint();
    KQ_Common_QssWidget::mousePressEvent(event);
}

void KQ_IM_WTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // Left alone: left with another button held is no drag.
    if (event->buttons() == Qt::LeftButton) {
        const QPoint at = event->globalPosition().toPoint();
        emit sigMove(at - m_pressPos);
        // Makes the next signal carry just the step since this one: pressed at (100, 100), moves
        // to (110, 105) and (112, 105) send (10, 5) and then (2, 0). Without it the distance
        // already sent would be sent again.
        m_pressPos = at;
    }
    QWidget::mouseMoveEvent(event);
}

void KQ_IM_WTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // click() goes through the button, so its check mark toggles and slotMaxOrNormal runs just as
    // for a real click; a disabled button ignores it.
    if (m_maxButton && event->buttons() == Qt::LeftButton)
        m_maxButton->click();
    QWidget::mouseDoubleClickEvent(event);
}
